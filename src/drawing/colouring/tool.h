#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/render/gradient.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"

namespace starpath {

enum class ToolFeature { Line, Fill, Stamp, Hand };

inline EnumNames NamesOf(ToolFeature) {
  return {"Line", "Fill", "Stamp", "Hand"};
}

// A content of a tool: a colour, or a picture that a stamp drops or a stroke repeats. Its button's own
// image shows its picture, which is also the cursor's.
class ToolContent : public Component {
 public:
  static void Describe(Class<ToolContent>& c);

  Gradient gradientColor;   // Its first colour is the content's.
  PicturePtr sprite;        // Repeated along the strokes of a tool that repeats a picture.
  bool applyColor = false;  // Strokes and stamps take the content's colour.

  Color Colour() const { return gradientColor.First(); }
  // The picture of its button.
  PicturePtr Picture() const;
  // Shows that it is chosen, through its animator's "RunScale".
  void EnableSelection();
  void DisableSelection();
};

// A button of the tool bar: what the finger does while it is chosen, and with what.
class Tool : public Component {
 public:
  static void Describe(Class<Tool>& c);

  ToolFeature feature = ToolFeature::Line;
  bool useAsCursor = false;
  bool useAsToolContent = false;
  bool createPaintLines = false;
  bool roundedEdges = true;
  bool enableContentsShadow = true;
  bool repeatedTexture = false;
  PicturePtr drawMaterial;  // The picture of its strokes.
  float lineThicknessFactor = 1;
  LineTextureMode lineTextureMode = LineTextureMode::Stretch;
  Vec2 sliderContentsCellSize{90, 115};
  Vec2 sliderContentsSpacing{0, 10};
  int selectedContentIndex = 0;
  float contentRotation = 135;
  float cursorRotation = 50;
  std::vector<ObjectRef> contents;
  AudioClipPtr audioClip;  // Heard when a fill or a stamp is made.

  void EnableSelection();
  void DisableSelection();
};

// A thickness button of the line tools.
class ThicknessSize : public Component {
 public:
  static void Describe(Class<ThicknessSize>& c);

  float value = 0.025f;

  // Its image at half, or whole, opacity.
  void EnableSelection() { SetAlpha(0.5f); }
  void DisableSelection() { SetAlpha(1); }

 private:
  void SetAlpha(float alpha);
};

}  // namespace starpath
