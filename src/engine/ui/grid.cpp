/*
 * Lays out an object's children in cells of one size. Late in a frame the current layout, size and
 * children version are compared with those of the last arrangement, and a difference starts a new
 * one. That counts columns and rows, resizes the object if asked to, and then places each cell
 * from the top left corner.
 */
#include "engine/ui/grid.h"

namespace starpath {
namespace {

constexpr Vec2 kTopLeft{0, 1};
// So that rounding does not cost a column that fits exactly.
constexpr float kTolerance = 0.01f;

Rect Inside(const Rect& rect, const Padding& padding) {
  return {rect.min + Vec2(padding.left, padding.bottom), rect.max - Vec2(padding.right, padding.top)};
}

}  // namespace

STARPATH_REGISTER(Grid);

void Padding::Describe(Record<Padding>& r) {
  r.Field("left", &Padding::left).Field("bottom", &Padding::bottom);
  r.Field("right", &Padding::right).Field("top", &Padding::top);
}

void Grid::Describe(Class<Grid>& c) {
  c.Field("cellSize", &Grid::cellSize).Field("spacing", &Grid::spacing).Field("padding", &Grid::padding);
  c.Field("columns", &Grid::columns).Field("rows", &Grid::rows).Field("alignment", &Grid::alignment);
  c.Field("fitsSize", &Grid::fitsSize).Operation("Arrange", &Grid::Arrange);
}

Grid::Inputs Grid::CurrentInputs() const {
  return {*this, Object()->Size(), Object()->ChildrenVersion()};
}

void Grid::OnLateFrame() {
  // Nothing is stored before the first arrangement, so the first late frame arranges.
  if (arrangedFor_ != CurrentInputs()) Arrange();
}

glm::ivec2 Grid::ColumnsAndRows(int cells) const {
  if (cells == 0) return {0, 0};
  // Division rounded up: 7 cells in lines of 3 make (7 - 1) / 3 + 1 = 3 lines.
  const auto linesOf = [cells](int length) { return (cells - 1) / length + 1; };
  if (rows > 0) return {linesOf(rows), std::min(rows, cells)};

  // The last column needs no spacing after it, so one spacing is added to the room: 320 wide with
  // cells of 100 and a spacing of 10 gives 330 / 110 = 3 columns.
  const float room = Inside(Object()->LocalRect(), padding).Size().x + spacing.x + kTolerance;
  const int fitting = static_cast<int>(room / std::max(cellSize.x + spacing.x, 1.0f));
  const int across = std::clamp(columns > 0 ? columns : fitting, 1, cells);
  return {across, linesOf(across)};
}

void Grid::FitAround(Vec2 block) {
  SceneObject& object = *Object();
  const Vec2 wanted = block + Vec2(padding.left + padding.right, padding.bottom + padding.top);
  const Vec2 stretch = object.AnchorMax() - object.AnchorMin();
  Vec2 size = object.MarginSize();
  if (stretch.x == 0 && (rows > 0 || columns > 0)) size.x = wanted.x;
  if (stretch.y == 0) size.y = wanted.y;
  object.SetMarginSize(size);
}

void Grid::Arrange() {
  std::vector<ObjectRef> cells = Object()->Children();
  std::erase_if(cells, [](const ObjectRef& cell) { return !cell->IsSwitchedOn() || cell->IsDoomed(); });
  const glm::ivec2 count = ColumnsAndRows(static_cast<int>(cells.size()));
  const Vec2 pitch = cellSize + spacing;
  // Takes off the spacing after the last cell. Without cells that would be negative, hence the
  // limit.
  const Vec2 block = glm::max(Vec2(count) * pitch - spacing, 0.0f);
  // Must come before the size is read below, since it may change it.
  if (fitsSize) FitAround(block);

  // From the object's top left corner, where the cells are anchored.
  const Rect room = Inside(Rect::Around(Object()->Size(), kTopLeft), padding);
  const Vec2 start = room.At(alignment) + block * (kTopLeft - alignment);
  for (int i = 0; const ObjectRef& cell : cells) {
    // Rows count downwards, so y is negative. With 3 rows, cell 4 lands in column 1, row 1.
    const Vec2 place = rows > 0 ? Vec2(i / count.y, -(i % count.y)) : Vec2(i % count.x, -(i / count.x));
    cell->SetAnchors(kTopLeft, kTopLeft);
    cell->SetSize(cellSize);
    cell->SetAnchoredPosition(start + place * pitch + cellSize * (cell->Pivot() - kTopLeft));
    ++i;
  }
  // Read after the work, so that a size set by this pass does not count as a change.
  arrangedFor_ = CurrentInputs();
}

}  // namespace starpath
