/*
 * Turns free horizontal scrolling into paging. BindingData stores a scroll position for each page,
 * OnEndDrag picks the target page from these, and OnFrame moves the view there. isDrag and
 * stopMove hold OnFrame back during a drag and after arrival, while pageTo skips the movement
 * altogether.
 */
#include "core/pages/page_view.h"

#include "engine/log/log.h"

namespace starpath {
namespace {

// Distances that differ by less than this are equal but for rounding.
constexpr float kTie = 1e-5f;

}  // namespace

std::vector<float> PagePositions(int pages, float viewWidth, float contentWidth) {
  const float travel = contentWidth - viewWidth;
  std::vector<float> positions{0};
  // Positions are shares of the scrollable distance: four pages 100 wide have 300 to travel and
  // lie at 0, 1/3, 2/3 and 1. Content no wider than the view would mean dividing by zero or less.
  for (int i = 1; i < pages - 1; ++i) positions.push_back(travel > 0 ? viewWidth * i / travel : 0);
  positions.push_back(1);
  return positions;
}

int PageAfterSwipe(std::span<const float> positions, int currentPage, float position) {
  const int last = static_cast<int>(positions.size()) - 1;
  const auto distance = [&](int page) { return std::abs(positions[page] - position); };
  int nearest = 0;
  for (int page = 1; page <= last; ++page) {
    // The margin lets the lower page win a tie, whichever way rounding falls.
    if (distance(page) < distance(nearest) - kTie) nearest = page;
  }
  // From page 0, a nearest page of 3 gives 1. The outer min matters when pages were removed: with
  // current page 5 and last page 2, the clamp gives 4 and the min 2.
  return std::min(std::clamp(nearest, currentPage - 1, currentPage + 1), last);
}

STARPATH_REGISTER(PageView);

void PageView::Describe(Class<PageView>& c) {
  c.Field("OnPageChanged", &PageView::OnPageChanged);
  c.Field("smooting", &PageView::smooting).Field("sensitivity", &PageView::sensitivity);
  c.Property("currentPageIndex", &PageView::CurrentPage);
  c.Operation("BindingData", &PageView::BindingData).Operation("pageTo", &PageView::pageTo);
}

// Found on demand, since a page view may be filled while it is still switched off.
ScrollView& PageView::Scroll() {
  if (!rect) rect = Object()->Get<ScrollView>();
  return *rect;
}

void PageView::OnCreate() {
  Scroll().wheelStep = 0;  // The wheel would leave it between two pages.
}

void PageView::BindingData() {
  const SceneObject& content = *Scroll().content;
  posList = PagePositions(content.ChildCount(), Object()->Size().x, content.Size().x);
}

void PageView::pageTo(int index) {
  if (index < 0 || index >= std::ssize(posList)) {
    Log::Warning("页码不存在");
    return;
  }
  // Ends any settling, which would otherwise pull the view back to the old target.
  stopMove = true;
  Scroll().SetHorizontalPosition(posList[index]);
  SetPageIndex(index);
}

void PageView::SetPageIndex(int index) {
  // The index is stored before the callback runs, so CurrentPage already gives the new page there.
  // Choosing the same page again calls nothing.
  if (std::exchange(currentPageIndex, index) != index && OnPageChanged) OnPageChanged(index);
}

bool PageView::Wants(PointerEventType type) const {
  return type == PointerEventType::BeginDrag || type == PointerEventType::EndDrag;
}

void PageView::OnPointer(const PointerEvent& event) {
  event.type == PointerEventType::BeginDrag ? OnBeginDrag() : OnEndDrag();
}

void PageView::OnBeginDrag() {
  isDrag = true;
  startDragHorizontal = Scroll().HorizontalPosition();
}

void PageView::OnEndDrag() {
  // Covers a drag before BindingData was called; PageAfterSwipe needs at least one position.
  if (posList.empty()) BindingData();
  const float position = Scroll().HorizontalPosition();
  // With a sensitivity of 2, a swipe from 0.2 to 0.3 is carried on to 0.5.
  const float carried = std::clamp(position + (position - startDragHorizontal) * sensitivity, 0.0f, 1.0f);
  const int index = PageAfterSwipe(posList, currentPageIndex, carried);
  Log::Info("index={}", index);
  targethorizontal = posList[index];
  isDrag = stopMove = false;
  startTime = 0;
  SetPageIndex(index);
}

void PageView::OnFrame() {
  if (isDrag || stopMove) return;
  startTime += Time::kStep;
  const float blend = std::min(startTime * smooting, 1.0f);
  // Each step starts from the present position with a growing blend, so at the default speed the
  // view lands exactly on the target after 0.25 seconds, when the blend is 1.
  Scroll().SetHorizontalPosition(glm::mix(Scroll().HorizontalPosition(), targethorizontal, blend));
  stopMove = blend == 1;
}

}  // namespace starpath
