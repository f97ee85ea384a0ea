#pragma once

#include "engine/ui/scroll_view.h"

namespace starpath {

// The scroll positions of pages as wide as the view, side by side. There are always at least 0 and 1.
std::vector<float> PagePositions(int pages, float viewWidth, float contentWidth);

// Where a swipe that ends at `position` leads: towards the nearest page, but by one page at most.
int PageAfterSwipe(std::span<const float> positions, int currentPage, float position);

// Makes the horizontal scroll view on its object settle on whole pages.
class PageView : public Component, public PointerListener {
 public:
  static void Describe(Class<PageView>& c);

  std::function<void(int)> OnPageChanged;
  float smooting = 4;     // Settling takes 1 / smooting seconds.
  float sensitivity = 0;  // How many times its own length a swipe is carried on.

  // Measures the pages; to be called once they are in place.
  void BindingData();
  // Jumps there.
  void pageTo(int index);
  int CurrentPage() const { return currentPageIndex; }

  void OnBeginDrag();
  void OnEndDrag();

  bool Wants(PointerEventType type) const override;
  void OnPointer(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  void OnFrame() override;
  ScrollView& Scroll();
  void SetPageIndex(int index);

  Ref<ScrollView> rect;
  float targethorizontal = 0;
  bool isDrag = false;
  std::vector<float> posList;
  int currentPageIndex = 0;
  bool stopMove = true;
  float startTime = 0;
  float startDragHorizontal = 0;
};

}  // namespace starpath
