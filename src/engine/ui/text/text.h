#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/text/text_layout.h"

namespace starpath {

// UTF-8 text in its object's rectangle, which it may overflow unless it shrinks to fit. Sizes are in the
// rectangle's units. Any field may be changed at any time; it is laid out again only when one has been.
class Text : public Drawable {
 public:
  static void Describe(Class<Text>& c);

  // What an input field adds, by the indices of characters.
  struct EditMarks {
    size_t caret;
    bool caretLit;
    size_t underlinedFrom;  // Up to the caret.
  };

  std::string text;
  FontPtr font;  // The Chinese one when there is none.
  float fontSize = 32;
  TextAlignment alignment = TextAlignment::MiddleCenter;
  float lineSpacing = 1;
  bool wrap = true;
  bool shrinkToFit = false;
  float outline = 0;  // Its width.
  Color outlineColor{0, 0, 0};
  std::optional<EditMarks> editMarks;

  // What the text needs at its full font size: the width without wrapping, and the height at the width
  // that the rectangle has now.
  Vec2 PreferredSize() const;
  const TextLayout& Layout() const;
  const FontPtr& FontInUse() const;

  void Draw(Painter& painter) override;

 private:
  TextSetting Setting() const;
  void DrawEditMarks(Painter& painter) const;

  mutable FontPtr defaultFont_;
  // The layout, and what it was made from.
  mutable TextLayout layout_;
  mutable std::string laidOutText_;
  mutable TextSetting laidOutSetting_;
  std::optional<Affine> lastDrawnAt_;
  float lastPixelSize_ = 0;
};

}  // namespace starpath
