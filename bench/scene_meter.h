#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/stage.h"

namespace starpath::bench {

// What a kind of scene cost, as its own process measured it.
struct Row {
  std::string kind;
  double median = 0;      // Of the frames, step and drawing, in milliseconds.
  double percentile = 0;  // The 99th.
  double step = 0;        // The median step before drawing: the game, its sorting and batching.
  double peak = 0;        // The most memory that the process held, in MiB.
  int frames = 0;

  // One line of text, which Parse reads back.
  std::string Line() const;
  static std::optional<Row> Parse(const std::string& line);
};

// While it lives, every step that the stage takes is timed, and each frame drawn and timed: the frame is
// the step and its drawing, and the step before drawing is the step with the renderer's sorting and
// batching of what it shows.
class Meter {
 public:
  explicit Meter(Stage& stage);
  Meter(const Meter&) = delete;
  ~Meter();

  // The frames so far, as a row of the kind.
  Row Take(std::string kind) const;
  int Frames() const { return static_cast<int>(frames_.size()); }

 private:
  Stage& stage_;
  std::vector<double> frames_;
  std::vector<double> steps_;
};

// Each step drawn, untimed: what a screen would have shown.
class Drawing {
 public:
  explicit Drawing(Stage& stage);
  Drawing(const Drawing&) = delete;
  ~Drawing();

 private:
  Stage& stage_;
};

}  // namespace starpath::bench
