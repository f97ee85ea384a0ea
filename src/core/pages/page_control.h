#pragma once

#include "engine/ui/image.h"

namespace starpath {

// A row of dots, one for each page, of which the current one is lit.
class PageControl : public Component {
 public:
  static void Describe(Class<PageControl>& c);

  PicturePtr spritePageOn;
  PicturePtr spritePageOff;

  // Makes the dots afresh, lights the first, and sizes the object to the row.
  void BindingPage(int pages);
  void pageChanged(int index);

 private:
  Ref<Image> AddDot(int index, Vec2 size);

  std::vector<Ref<Image>> imgItemList;
  int totalPage = 1;
};

}  // namespace starpath
