/*
 * Writes letters with a simulated finger, along centre-lines read from strokes.json. A letter is a
 * list of strokes, a stroke a list of segments, and a segment a list of points. WriteLetter maps
 * the points through the letter's place on the canvas, presses once for each stroke and lifts at
 * its end. WriteLetters wraps this in the rhythm of a scene: wait for a letter, write it, wait
 * until it has gone.
 */
#include "support/letter_writer.h"

#include <fstream>
#include <numbers>

#include "engine/base/folders.h"
#include "engine/base/json.h"
#include "engine/render/draw_order.h"
#include "letters/letter_table.h"

namespace starpath {
namespace {

constexpr float kWobble = 12;        // Design units either way of the centre-line.
constexpr float kWobbleLength = 90;  // From one side to the other and back.

using Points = std::vector<Vec2>;
using Strokes = std::vector<std::vector<Points>>;

Strokes CentreLinesOf(char letter) {
  std::ifstream file(Folders::Resources() / "Write/Common/strokes.json");
  const Json all = Json::parse(file);
  Strokes strokes;
  for (const Json& stroke : all.at(std::string(1, letter))) {
    auto& segments = strokes.emplace_back();
    for (const Json& segment : stroke) {
      auto& points = segments.emplace_back();
      for (const Json& p : segment) points.emplace_back(p.at(0).get<float>(), p.at(1).get<float>());
    }
  }
  return strokes;
}

float LengthOf(const Points& line) {
  float length = 0;
  for (size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i], line[i - 1]);
  return length;
}

// The points with a wobble across the line, which goes on from where the last segment left it.
Points Wobbled(const Points& line, float& travelled) {
  Points out;
  for (size_t i = 0; i < line.size(); ++i) {
    // The direction at a point runs from its neighbour before to its neighbour after, which
    // smooths corners; the first and last points make do with the one neighbour they have.
    const Vec2 ahead = line[std::min(i + 1, line.size() - 1)] - line[i > 0 ? i - 1 : 0];
    const float length = glm::length(ahead);
    const Vec2 across = length > 0 ? Vec2(-ahead.y, ahead.x) / length : Vec2(0);
    if (i > 0) travelled += glm::distance(line[i], line[i - 1]);
    out.push_back(line[i] +
                  across * kWobble * std::sin(travelled / kWobbleLength * 2 * std::numbers::pi_v<float>));
  }
  return out;
}

ObjectRef LetterPartOf(char letter) {
  const std::string root = *TemplateNameOf(letter);
  const std::string part = std::isupper(static_cast<unsigned char>(letter)) ? "Big" : "Lit";
  // The canvas is looked for under both spellings of its name, and the first one found wins.
  for (const ObjectRef& found :
       {SceneObject::Find("Canvas/" + root + "/" + part), SceneObject::Find("canvas/" + root + "/" + part)}) {
    if (found) return found;
  }
  throw std::runtime_error(fmt::format("There is no letter {} to write", letter));
}

}  // namespace

void WriteLetter(Player& player, char letter, WritingPace pace) {
  // Taken once for the whole letter, so the letter must stay where it is while it is being
  // written.
  const Affine toScreen = LocalToScreen(*LetterPartOf(letter));
  for (const auto& stroke : CentreLinesOf(letter)) {
    // The wobble runs on across the segments of a stroke and starts afresh with the next stroke.
    float travelled = 0;
    bool down = false;
    for (const Points& segment : stroke) {
      const Points path = Wobbled(segment, travelled);
      // At 160 units a second a segment of 320 takes 2 seconds, or 0.1 for each of 20 points. One
      // of 16 units would take 0.1 in all, and is held to the shortest time of 0.5.
      const float seconds = std::max(pace.shortest, LengthOf(segment) / pace.unitsPerSecond);
      const float perPoint = seconds / static_cast<float>(path.size());
      for (const Vec2& point : path) {
        // Only the first point of a stroke presses; later segments join on without a lift.
        if (down) {
          player.MoveTo(toScreen(point), perPoint);
        } else {
          player.Press(toScreen(point));
          down = true;
        }
      }
    }
    player.Lift();
    player.Wait(0.1f);
  }
}

void WriteLetters(Player& player, Stage& stage, const std::string& letters, WritingPace pace) {
  for (const char letter : letters) {
    const std::string root = *TemplateNameOf(letter);
    const auto find = [&] {
      const ObjectRef written = SceneObject::Find("Canvas/" + root);
      return written ? written : SceneObject::Find("canvas/" + root);
    };
    stage.WaitUntil([&] { return find() != nullptr; }, 10);
    // Held, since a word may make the same letter again as soon as this one is written.
    const ObjectRef shown = find();
    player.Wait(0.6f);  // Before the first stroke takes a touch.
    WriteLetter(player, letter, pace);
    // Said, and flown away.
    stage.WaitUntil([&] { return !shown || !shown->IsActive(); }, 6);
  }
}

}  // namespace starpath
