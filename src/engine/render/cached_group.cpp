/*
 * Registers the group's `liveFrom` and finds or makes the page for a camera, dropping pages whose
 * camera is gone.
 */
#include "engine/render/cached_group.h"

#include <algorithm>

#include "engine/paint/render_texture.h"

namespace starpath {

STARPATH_REGISTER(CachedGroup);

void CachedGroup::Describe(Class<CachedGroup>& c) {
  c.Extends<DrawGroup>().Field("liveFrom", &CachedGroup::liveFrom);
}

CachedGroup::Page& CachedGroup::PageFor(const Camera& camera) {
  // Pages of cameras that are gone go with them.
  std::erase_if(pages_, [](const Page& page) { return !page.camera; });
  const auto own = std::ranges::find(pages_, &camera, [](const Page& page) { return page.camera.Get(); });
  if (own != pages_.end()) return *own;
  // A new page is stale and has no texture yet; PaintPage makes one before painting.
  return pages_.emplace_back(Page{.camera = &camera});
}

}  // namespace starpath
