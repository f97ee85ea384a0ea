/*
 * Packs glyph images into pages, in rows from left to right, and remembers where each one went.
 * Only the newest page is filled. When a new page would exceed the texel budget, the oldest pages
 * go, along with their glyphs, which then have to be added again.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>

namespace starpath {
namespace {

// Clear texels round each glyph, which give it a smooth edge when it is scaled or turned.
constexpr int kMargin = 1;

int TexelsOf(const Picture& page) {
  return static_cast<int>(page.TexelSize().x * page.TexelSize().y);
}

}  // namespace

const Glyph* GlyphAtlas::Find(const GlyphKey& key) const {
  const auto found = glyphs_.find(key);
  return found == glyphs_.end() ? nullptr : &found->second;
}

const Glyph& GlyphAtlas::Add(const GlyphKey& key, const Bitmap& image, Vec2 corner) {
  // A glyph without an image, such as a space, still gets an entry, so that Find knows it next
  // time.
  if (image.texels.empty()) return glyphs_[key];

  const glm::ivec2 size = glm::ivec2(image.width, image.height) + 2 * kMargin;
  const glm::ivec2 place = Reserve(size);
  // Read only after Reserve, which may have added a page.
  const PicturePtr& page = pages_.back();
  Bitmap& texels = page->EditTexels();
  for (int y = 0; y < image.height; ++y) {
    std::copy_n(&image.At(0, y), image.width, &texels.At(place.x + kMargin, place.y + kMargin + y));
  }
  // The stored rectangle includes the margin, so its corner moves out by as much.
  corner -= kMargin;
  return glyphs_[key] = {page,
                         {corner, corner + Vec2(size)},
                         {Vec2(place) / page->TexelSize(), Vec2(place + size) / page->TexelSize()}};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
  const glm::ivec2 room = pages_.empty() ? Vec2() : pages_.back()->TexelSize();
  // Starts a new row above the tallest glyph so far: with a page 512 wide, a place at x 500 and a
  // width of 20, it goes on at x 0.
  if (next_.x + size.x > room.x) next_ = {0, rowTop_};
  // A glyph larger than a normal page gets a page of its own size.
  if (size.x > room.x || next_.y + size.y > room.y) AddPage(glm::max(size, kPageSize));
  rowTop_ = std::max(rowTop_, next_.y + size.y);
  return std::exchange(next_, {next_.x + size.x, next_.y});
}

void GlyphAtlas::AddPage(glm::ivec2 size) {
  texels_ += size.x * size.y;
  for (; texels_ > kTexelBudget && !pages_.empty(); pages_.pop_front()) {
    // Must precede the removal of the page, which is how its glyphs are recognised.
    std::erase_if(glyphs_, [&](const auto& entry) { return entry.second.page == pages_.front(); });
    texels_ -= TexelsOf(*pages_.front());
  }
  pages_.push_back(std::make_shared<Picture>(Bitmap(size.x, size.y)));
  next_ = {};
  rowTop_ = 0;
}

}  // namespace starpath
