// The toolbar artwork, kept as an XPM image in resources/ and decoded into a cairo surface.
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>

#include "core/toolbar_bitmap.h"

#include "resources/toolbar.xpm"

namespace {

constexpr int kSize = 16;

// Colour table of an XPM with one character per pixel: "<char> c #RRGGBB".
std::map<char, uint32_t> ReadPalette(const char* const* xpm, int colours) {
  std::map<char, uint32_t> palette;
  for (int i = 0; i < colours; ++i) {
    // Entry 0 of the XPM is its header, so colour i stands at 1 + i.
    const char* line = xpm[1 + i];
    const char* hash = std::strchr(line, '#');
    unsigned rgb = 0;
    // The hex digits already have the 0xRRGGBB layout of an RGB24 pixel; a colour without them,
    // such as "None", gets no entry and is drawn black.
    if (hash && std::sscanf(hash + 1, "%6x", &rgb) == 1) palette[line[0]] = rgb;
  }
  return palette;
}

}  // namespace

cairo_surface_t* CreateToolbarBitmap() {
  int width = 0, height = 0, colours = 0, perPixel = 0;
  if (std::sscanf(toolbar_xpm[0], "%d %d %d %d", &width, &height, &colours, &perPixel) != 4 || width != kSize ||
      height != kSize || perPixel != 1)
    return nullptr;
  const std::map<char, uint32_t> palette = ReadPalette(toolbar_xpm, colours);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSize, kSize);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    // Cairo returns an error surface rather than null, and that too has to be released.
    cairo_surface_destroy(surface);
    return nullptr;
  }
  // Cairo requires a flush before its pixels are written directly, and the mark-dirty call after.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < kSize; ++y) {
    // Pixel rows follow the header and the colours: with 5 colours, row 0 is entry 6.
    const char* row = toolbar_xpm[1 + colours + y];
    const size_t length = std::strlen(row);
    auto* pixels = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < kSize; ++x) {
      // A row shorter than 16 characters is read as if padded with spaces.
      const auto colour = palette.find(static_cast<size_t>(x) < length ? row[x] : ' ');
      pixels[x] = colour != palette.end() ? colour->second : 0;
    }
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}
