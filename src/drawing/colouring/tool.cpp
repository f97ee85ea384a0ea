/*
 * Holds the data of the tool bar's buttons and shows which are chosen. Tools and their contents
 * share one helper that sets a flag on the button's animator, while thickness buttons change their
 * image's opacity instead. Nothing here deselects the previous button, so the caller has to do
 * that.
 */
#include "drawing/colouring/tool.h"

#include "engine/animator/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/ui/image.h"

namespace starpath {
namespace {

constexpr auto kSelected = "RunScale";

void Select(const Component& button, bool chosen) {
  // A button without an animator is left as it is. The flag's name has to match the parameter in
  // the animator.
  if (const Ref<Animator> animator = button.Object()->Get<Animator>()) animator->SetBool(kSelected, chosen);
}

}  // namespace

STARPATH_REGISTER(ToolContent);
STARPATH_REGISTER(Tool);
STARPATH_REGISTER(ThicknessSize);

void ToolContent::Describe(Class<ToolContent>& c) {
  c.Field("gradientColor", &ToolContent::gradientColor).Field("sprite", &ToolContent::sprite);
  c.Field("applyColor", &ToolContent::applyColor);
}

PicturePtr ToolContent::Picture() const {
  const Ref<Image> image = Object()->Get<Image>();
  // Null without an Image, so callers have to check. This is not the `sprite` field, which strokes
  // repeat.
  return image ? image->sprite : nullptr;
}

void ToolContent::EnableSelection() {
  Select(*this, true);
}

void ToolContent::DisableSelection() {
  Select(*this, false);
}

void Tool::Describe(Class<Tool>& c) {
  c.Field("feature", &Tool::feature).Field("useAsCursor", &Tool::useAsCursor);
  c.Field("useAsToolContent", &Tool::useAsToolContent).Field("createPaintLines", &Tool::createPaintLines);
  c.Field("roundedEdges", &Tool::roundedEdges).Field("enableContentsShadow", &Tool::enableContentsShadow);
  c.Field("repeatedTexture", &Tool::repeatedTexture).Field("drawMaterial", &Tool::drawMaterial);
  c.Field("lineThicknessFactor", &Tool::lineThicknessFactor).Field("lineTextureMode", &Tool::lineTextureMode);
  c.Field("sliderContentsCellSize", &Tool::sliderContentsCellSize);
  c.Field("sliderContentsSpacing", &Tool::sliderContentsSpacing);
  c.Field("selectedContentIndex", &Tool::selectedContentIndex)
      .Field("contentRotation", &Tool::contentRotation);
  c.Field("cursorRotation", &Tool::cursorRotation).Field("contents", &Tool::contents);
  c.Field("audioClip", &Tool::audioClip);
}

void Tool::EnableSelection() {
  Select(*this, true);
}

void Tool::DisableSelection() {
  Select(*this, false);
}

void ThicknessSize::Describe(Class<ThicknessSize>& c) {
  c.Field("value", &ThicknessSize::value);
}

void ThicknessSize::SetAlpha(float alpha) {
  // Only the opacity changes, so the button keeps its tint.
  if (const Ref<Image> image = Object()->Get<Image>()) image->color.a = alpha;
}

}  // namespace starpath
