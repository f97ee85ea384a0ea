#pragma once

#include "engine/scene/component.h"

namespace starpath {

struct Padding {
  static void Describe(Record<Padding>& r);

  float left = 0, bottom = 0, right = 0, top = 0;

  bool operator==(const Padding&) const = default;
};

struct GridLayout {
  Vec2 cellSize{100};
  Vec2 spacing;
  Padding padding;
  // Cells fill row after row from the top left, with as many columns as there is room for unless `columns`
  // says how many. With `rows` instead, they fill column after column.
  int columns = 0;
  int rows = 0;
  Vec2 alignment{0, 1};  // Of the block of cells in the rectangle, in fractions as for a pivot.
  // Sizes the object to its cells; but not an axis that is stretched, or a width that decides the columns.
  bool fitsSize = false;

  bool operator==(const GridLayout&) const = default;
};

// Places and sizes the children that are switched on. It does so late in any frame in which they, the
// layout or its own size have changed.
class Grid : public Component, public GridLayout {
 public:
  static void Describe(Class<Grid>& c);

  // For code that needs the places at once.
  void Arrange();

 private:
  struct Inputs {
    GridLayout layout;
    Vec2 size;
    int childrenVersion;

    bool operator==(const Inputs&) const = default;
  };

  void OnLateFrame() override;
  Inputs CurrentInputs() const;
  glm::ivec2 ColumnsAndRows(int cells) const;
  void FitAround(Vec2 block);

  std::optional<Inputs> arrangedFor_;
};

}  // namespace starpath
