/*
 * Turns the SVG text of a recipe into the bytes of a PNG. Noto icons are expanded in the text
 * first, then librsvg draws it onto a cairo surface, and cairo encodes that into memory. Each call
 * makes its own drawing, surface and canvas, which are released on every way out.
 */
#include "bake/picture/picture.h"

#include <cairo.h>
#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <memory>

#include "bake/picture/noto.h"

namespace starpath::bake {
namespace {

// The longest side of a texture that the graphics drivers can be relied on to take.
constexpr int kMaxSide = 4096;

template <typename T, auto kRelease>
using Owned = std::unique_ptr<T, decltype([](T* object) { kRelease(object); })>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

// Takes over the error and frees it as the exception leaves. That is soon enough, for the message
// has been copied into the exception's text by then.
[[noreturn]] void Fail(GError* error) {
  const Owned<GError, g_error_free> owned(error);
  throw std::runtime_error(fmt::format("the drawing is faulty: {}", g_strchomp(error->message)));
}

Surface Paint(const std::string& svg, int width, int height) {
  GError* error = nullptr;
  const Owned<RsvgHandle, g_object_unref> drawing(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!drawing) Fail(error);

  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
  // The drawing is scaled to fit this rectangle, whatever size it gives itself.
  const RsvgRectangle whole{0, 0, static_cast<double>(width), static_cast<double>(height)};
  if (!rsvg_handle_render_document(drawing.get(), canvas.get(), &whole, &error)) Fail(error);
  return surface;
}

Bytes EncodePng(const Surface& surface) {
  // Cairo hands over the PNG piece by piece, so each call adds to the end. It captures nothing, as
  // it must turn into a plain C function pointer.
  const auto append = [](void* bytes, const unsigned char* data, unsigned length) {
    static_cast<Bytes*>(bytes)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  Bytes png;
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), append, &png);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  return png;
}

}  // namespace

Bytes MakePicture(const Recipe& recipe) {
  const int width = recipe.details.at("width");
  const int height = recipe.details.at("height");
  // A picture of 4096x1 passes, while 4097x1 and 0x10 throw.
  if (std::min(width, height) < 1 || std::max(width, height) > kMaxSide) {
    throw std::runtime_error(
        fmt::format("would be {}x{} pixels, but a side must have 1 to {}", width, height, kMaxSide));
  }
  return EncodePng(Paint(ExpandNotoIcons(recipe.details.at("svg").get<std::string>()), width, height));
}

}  // namespace starpath::bake
