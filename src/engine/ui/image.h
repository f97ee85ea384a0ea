#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/fill.h"

namespace starpath {

// A picture stretched over its object's rectangle. A picture's border does not stretch; it shrinks only
// where the rectangle has no room for it. The whole rectangle catches the pointer, whatever is drawn.
//
// A fill amount below 1 cuts part of the picture away. A straight fill shortens a bordered picture
// instead, so that a bar keeps its round ends.
class Image : public Drawable {
 public:
  static void Describe(Class<Image>& c);

  Image() { catchesPointer = true; }

  PicturePtr sprite;
  bool solid = false;  // Without a sprite, plain colour rather than nothing.
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // See FillMethod.
  bool fillClockwise = true;

  float FillAmount() const { return fillAmount_; }
  // Keeps it between 0 and 1.
  void SetFillAmount(float amount);
  // Gives the object the size of the picture, if there is one.
  void SetNativeSize();

  void Draw(Painter& painter) override;

 private:
  Rect AreaFor(const Picture& picture) const;

  float fillAmount_ = 1;
};

}  // namespace starpath
