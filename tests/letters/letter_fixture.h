#pragma once

#include <fmt/core.h>

#include <cstring>

#include "engine/render/draw_order.h"
#include "engine/ui/image.h"
#include "support/player.h"

namespace starpath::letter_fixture {

// A clip of silence, so that the sounds that letters play are there. Clips are told apart by content.
inline std::string SilentWave(float seconds) {
  constexpr int kRate = 8000;
  const auto samples = static_cast<uint32_t>(seconds * kRate);
  std::string wave = "RIFF....WAVEfmt ";
  const auto put = [&](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) wave.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  put(16, 4), put(1, 2), put(1, 2), put(kRate, 4), put(kRate * 2, 4), put(2, 2), put(16, 2);
  wave += "data";
  put(samples * 2, 4);
  wave.append(samples * 2, '\0');
  const auto riff = static_cast<uint32_t>(wave.size() - 8);
  std::memcpy(wave.data() + 4, &riff, 4);
  return wave;
}

inline void AddClip(Stage& stage, const std::string& path, float seconds = 0.5f) {
  stage.AddAsset(path + ".ogg", SilentWave(seconds));
}

// A segment: horizontal from the left (method 0), or vertical from the top (method 1, origin 1).
inline std::string Segment(const char* name, int x, int y, int w, int h, int method, int origin = 0) {
  return fmt::format(R"({{"name": "{}", "position": [{}, {}], "size": [{}, {}],
    "components": [{{"class": "Image", "sprite": "ink", "fillMethod": {}, "fillOrigin": {}, "fillAmount": 0}},
                   {{"class": "BoxCollider", "size": [{}, {}]}}]}})",
                     name, x, y, w, h, method, origin, w, h + 40);
}

// Strokes under a part: a bar of `barSegments` from left to right, then a stem from top to bottom.
inline std::string Strokes(const char* tracer, int barSegments) {
  std::string bar;
  for (int i = 1; i <= barSegments; ++i) {
    const int width = 400 / barSegments;
    if (i > 1) bar += ",";
    bar += Segment(std::to_string(i).c_str(), -200 + width / 2 + width * (i - 1), 100, width, 60, 0);
  }
  return fmt::format(R"({{"name": "bishun_1", "components": [{{"class": "{0}"}}], "children": [{1}]}},
                        {{"name": "bishun_2", "components": [{{"class": "{0}"}}], "children": [{2}]}})",
                     tracer, bar, Segment("1", 0, -80, 60, 300, 1, 1));
}

// A letter's root with its controller, its two parts and its finished picture; `scale` as in a template.
inline std::string Letter(const std::string& root, bool capital, int barSegments = 1, float scale = 1) {
  const char* part = capital ? "Big" : "Lit";
  return fmt::format(R"({{"name": "{0}", "scale": {5},
     "components": [{{"class": "{1}", "{2}Letter": "{2}", "Teach{2}": "Teach{2}", "Show{2}Letter": "done"}}],
     "children": [
       {{"name": "done", "active": false}},
       {{"name": "{2}", "active": false, "position": [190, 0], "children": [{3}]}},
       {{"name": "Teach{2}", "active": false, "position": [-330, 0], "scale": 0.5, "children": [{4}]}}]}})",
                     root, capital ? "GameBigLetterControl" : "GameLitLetterControl", part,
                     Strokes("GameBiShunControl", barSegments), Strokes("GameAutoBiShunControl", barSegments),
                     scale);
}

inline std::string Template(const std::string& object) {
  return R"({"objects": [)" + object + "]}";
}

// A point of a segment, from 0 at its start to 1 at its end, along its fill.
inline Vec2 Along(const std::string& segment, float way) {
  const ObjectRef object = Named(segment);
  const Rect box = object->LocalRect();
  const bool down = object->Get<Image>()->fillMethod == FillMethod::Vertical;
  const Vec2 local = down ? Vec2(box.Center().x, box.max.y - way * box.Size().y)
                          : Vec2(box.min.x + way * box.Size().x, box.Center().y);
  return LocalToScreen(*object)(local);
}

// Follows a segment from `from` to `to` of its length, a little at a time.
inline void Follow(Player& player, const std::string& segment, float from, float to, float seconds = 0.5f) {
  constexpr int kSteps = 10;
  for (int i = 1; i <= kSteps; ++i) {
    player.MoveTo(Along(segment, from + (to - from) * static_cast<float>(i) / kSteps), seconds / kSteps);
  }
}

// Writes each stroke of the letter part at `part`, segment after segment, as a child follows them.
inline void Write(Player& player, const std::string& part, int strokes, int barSegments = 1) {
  for (int stroke = 1; stroke <= strokes; ++stroke) {
    const std::string prefix = part + "/bishun_" + std::to_string(stroke) + "/";
    const int segments = stroke == 1 ? barSegments : 1;
    player.Press(Along(prefix + "1", 0.02f));
    for (int s = 1; s <= segments; ++s) Follow(player, prefix + std::to_string(s), s == 1 ? 0.02f : 0, 1);
    player.Lift();
    player.Wait(0.1f);
  }
}

}  // namespace starpath::letter_fixture
