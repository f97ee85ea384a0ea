/*
 * Builds a row of page dots and swaps their sprites. BindingPage replaces the old dots with new
 * ones from AddDot and calls pageChanged to light the first; later calls of pageChanged only
 * change sprites.
 */
#include "core/pages/page_control.h"

#include <fmt/core.h>

#include "engine/scene/scenes.h"

namespace starpath {
namespace {

constexpr float kGap = 8;
constexpr Vec2 kTopLeft{0, 1};

}  // namespace

STARPATH_REGISTER(PageControl);

void PageControl::Describe(Class<PageControl>& c) {
  c.Field("spritePageOn", &PageControl::spritePageOn).Field("spritePageOff", &PageControl::spritePageOff);
  c.Operation("BindingPage", &PageControl::BindingPage).Operation("pageChanged", &PageControl::pageChanged);
}

void PageControl::BindingPage(int pages) {
  // Checked before the old dots are destroyed, so a failed call leaves the row intact.
  if (!spritePageOff) throw ValueError("page dots need spritePageOff");
  for (const Ref<Image>& dot : std::exchange(imgItemList, {})) {
    if (dot) dot->Object()->Destroy();
  }
  totalPage = pages;
  const Vec2 size = spritePageOff->Size();
  // The last dot has no gap after it: three dots 10 wide take 3 * 18 - 8 = 46. Zero pages would
  // give -8, hence the max.
  Object()->SetSize({std::max(0.0f, totalPage * (size.x + kGap) - kGap), size.y});
  for (int i = 0; i < totalPage; ++i) imgItemList.push_back(AddDot(i, size));
  pageChanged(0);
}

Ref<Image> PageControl::AddDot(int index, Vec2 size) {
  const ObjectRef dot = SceneObject::Create(fmt::format("pageControl{}", index), Object());
  const float inset = index * (size.x + kGap);
  dot->SetAnchors(kTopLeft, kTopLeft);
  // Offsets count from the top left corner, with y upwards: at width 10, dot 2 spans 36 to 46.
  dot->SetOffsets({inset, -size.y}, {inset + size.x, 0});
  if (Scenes::ActiveName().find("StudyProgressScene") != std::string::npos) dot->SetLocalScale({1, 1, 0});
  // A swipe that starts on a dot belongs to the pages behind it.
  return dot->Add<Image>([](Image& image) { image.catchesPointer = false; });
}

void PageControl::pageChanged(int index) {
  if (index > totalPage) return;
  for (int i = 0; i < std::ssize(imgItemList); ++i) {
    imgItemList[i]->sprite = i == index ? spritePageOn : spritePageOff;
  }
}

}  // namespace starpath
