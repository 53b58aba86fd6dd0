/*
 * Renders an extension object onto a white in-memory cairo surface and returns the picture as PNG
 * bytes, with both cairo handles held by smart pointers so that a throwing Draw releases them too.
 */
#include "hosting/preview_image.h"

#include <cairo.h>

#include <memory>
#include <stdexcept>

namespace {

struct CSurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

}  // namespace

std::string DrawPreviewPng(IExtensionObject& object, const RECT& rect, int pixelWidth, int pixelHeight, int dpi) {
  std::unique_ptr<cairo_surface_t, CSurfaceDeleter> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight));
  // Drawing uses units of 1/96 inch: at 192 dpi the scale is 2, so a rectangle 200 units wide
  // covers 400 device pixels.
  cairo_surface_set_device_scale(surface.get(), dpi / 96.0, dpi / 96.0);
  {
    // The inner block destroys the context before the surface is encoded.
    std::unique_ptr<cairo_t, CContextDeleter> cr(cairo_create(surface.get()));
    cairo_set_source_rgb(cr.get(), 1, 1, 1);  // the page under the object
    cairo_paint(cr.get());
    object.Draw(cr.get(), &rect);
  }
  std::string png;
  const cairo_status_t status = cairo_surface_write_to_png_stream(
      surface.get(),
      [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &png);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  return png;
}
