/*
 * Draws a document's page into a memory image and reads back single pixels, to check where menus,
 * gaps and the selection outline land. Positions are given in page points at 96 dpi and scaled by
 * dpi / 96, so the same expectations serve both resolutions. Hit testing with MenuAt is checked on
 * the same layout.
 */
#include "window/page_picture.h"

#include <gtest/gtest.h>

#include <memory>

#include "hosting/menu_record.h"

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The page drawn at `dpi` into an image as large as the page.
Surface Picture(const CEditorDocument& document, std::optional<size_t> selected, int dpi) {
  const CPageSize page = PageExtent(document);
  const double scale = dpi / 96.0;
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(page.width * scale),
                                             static_cast<int>(page.height * scale)),
                  cairo_surface_destroy);
  cairo_t* cr = cairo_create(surface.get());
  cairo_scale(cr, scale, scale);
  // The outline colour has red in its low byte, so it reads back as 0xFF0000 from the image.
  DrawPage(cr, document, selected, 0x0000FF);
  cairo_destroy(cr);
  cairo_surface_flush(surface.get());
  return surface;
}

// The pixel at page point (x, y) as 0xRRGGBB.
uint32_t Pixel(cairo_surface_t* surface, double x, double y, int dpi) {
  // At 192 dpi page point 2 becomes pixel 4; fractions are cut off.
  const int px = static_cast<int>(x * dpi / 96), py = static_cast<int>(y * dpi / 96);
  const unsigned char* row = cairo_image_surface_get_data(surface) + py * cairo_image_surface_get_stride(surface);
  // The top byte of an RGB24 pixel is unused, so it is masked off before comparing.
  return reinterpret_cast<const uint32_t*>(row)[px] & 0xFFFFFF;
}

}  // namespace

TEST(PagePicture, EveryMenuIsDrawnAtItsPlaceAndTheSelectedOneOutlined) {
  const ExtensionModule module(TORRELUX_MODULE_PATH);
  CEditorDocument document(module);
  document.AddMenu();
  CMenuSettings record = ReadRecord(document.Object(1));
  record.m_MenuItems[0].m_clrBlock = 0x00336699;  // 0x00BBGGRR
  // In the image the bytes come out in the other order: 0x00336699 has red 0x99, green 0x66 and
  // blue 0x33, hence 0x996633.
  WriteRecord(document.Object(1), record);

  const CPageSize page = PageExtent(document);
  // The second menu starts at 224 and is 200 wide, which gives 424, plus the margin on both sides.
  EXPECT_EQ(page.width, 424 + 2 * kPageMargin);
  EXPECT_EQ(page.height, 350 + 2 * kPageMargin);
  const int m = kPageMargin;
  for (const int dpi : {96, 192}) {
    SCOPED_TRACE(dpi);
    const Surface surface = Picture(document, 1, dpi);
    EXPECT_EQ(Pixel(surface.get(), m + 224 + 190, m + 2, dpi), 0x996633u) << "the second menu's first band";
    EXPECT_EQ(Pixel(surface.get(), m + 210, m + 100, dpi), 0xFFFFFFu) << "the page between the menus";
    EXPECT_EQ(Pixel(surface.get(), m + 224 - 2, m + 100, dpi), 0xFF0000u) << "the outline of the selected menu";
    EXPECT_NE(Pixel(surface.get(), m - 2, m + 100, dpi), 0xFF0000u) << "no outline around the other";
  }

  EXPECT_EQ(MenuAt(document, m + 10, m + 10), std::optional<size_t>(0));
  // Row 349 is the last one inside a 350-pixel menu; row 350, tried below, is already outside.
  EXPECT_EQ(MenuAt(document, m + 230, m + 349), std::optional<size_t>(1));
  EXPECT_EQ(MenuAt(document, m + 210, m + 10), std::nullopt);
  EXPECT_EQ(MenuAt(document, m + 10, m + 350), std::nullopt);
}
