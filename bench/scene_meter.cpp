/*
 * Times a stage's steps and drawings through its `aroundStep` hook, and carries the figures
 * between processes as a line of text. Meter and Drawing both set that one hook and empty it when
 * destroyed, so their lifetimes on a stage must not overlap.
 */
#include "scene_meter.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/render/renderer.h"
#include "measure.h"

namespace starpath::bench {

std::string Row::Line() const {
  return fmt::format("Row\t{}\t{}\t{}\t{}\t{}\t{}", kind, median, percentile, step, peak, frames);
}

std::optional<Row> Row::Parse(const std::string& line) {
  // Other output gives nullopt, so a caller can try every line a process prints.
  if (!line.starts_with("Row\t")) return std::nullopt;
  std::istringstream fields(line.substr(4));
  Row row;
  // Read up to the tab, since a kind's name may hold spaces.
  std::getline(fields, row.kind, '\t');
  fields >> row.median >> row.percentile >> row.step >> row.peak >> row.frames;
  if (!fields) return std::nullopt;
  return row;
}

Meter::Meter(Stage& stage) : stage_(stage) {
  stage_.aroundStep = [this](const std::function<void()>& step) {
    const double stepping = MillisecondsOf(step);
    frames_.push_back(stepping + MillisecondsOf([&] { stage_.Draw(); }));
    // Read after Draw, so that the painting time added is this frame's.
    steps_.push_back(stepping + stage_.TheRenderer().LastPaintingMilliseconds());
  };
}

Meter::~Meter() {
  stage_.aroundStep = {};
}

Row Meter::Take(std::string kind) const {
  if (frames_.empty()) throw std::runtime_error("No frame was measured in " + kind);
  return {.kind = std::move(kind),
          .median = Median(frames_),
          .percentile = Percentile(frames_, 0.99),
          .step = Median(steps_),
          .peak = PeakMebibytes(),
          .frames = static_cast<int>(frames_.size())};
}

Drawing::Drawing(Stage& stage) : stage_(stage) {
  stage_.aroundStep = [this](const std::function<void()>& step) {
    step();
    stage_.Draw();
  };
}

Drawing::~Drawing() {
  stage_.aroundStep = {};
}

}  // namespace starpath::bench
