#pragma once

#include "engine/ui/text/font.h"

namespace starpath {

enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

inline EnumNames NamesOf(TextAlignment) {
  return {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
          "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
}

// All that decides where the characters of a text go.
struct TextSetting {
  FontPtr font;
  Rect box;
  float fontSize = 0;
  TextAlignment alignment = TextAlignment::MiddleCenter;
  float lineSpacing = 1;
  bool wrap = false;
  bool shrinkToFit = false;

  bool operator==(const TextSetting&) const = default;
};

struct TextLayout {
  // In font sizes. They are the same for every font, so that mixed text keeps to one baseline.
  static constexpr float kLineHeight = 1.25f;
  static constexpr float kAscent = 0.98f;

  struct Placed {
    char32_t character;
    Vec2 pen;  // Its left end on the baseline.
  };

  // The pen before the character with this index, or after the last one.
  Vec2 PenAt(size_t index) const { return index < characters.size() ? characters[index].pen : end; }

  std::vector<Placed> characters;
  Vec2 end;
  Rect bounds;
  float fontSize = 0;  // After shrinking.
};

// A box without width neither wraps nor shrinks its text: it is only the point to align to.
TextLayout LayOutText(std::string_view text, const TextSetting& setting);

}  // namespace starpath
