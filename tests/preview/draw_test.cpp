// The preview as pixels: a scene is drawn into an image surface and sampled.
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <climits>
#include <cstring>
#include <memory>
#include <vector>

#include "core/corvano_extension.h"
#include "preview/band_geometry.h"
#include "preview/preview_fonts.h"
#include "preview/preview_scene.h"
#include "preview/preview_text.h"

namespace {

// The page is slightly darker than the white used for text, so untouched pixels can be told from
// both text and blocks.
constexpr COLORREF kPage = RGB(250, 250, 250);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Cairo objects are reference counted and must be released by its own destroy functions, which
// these deleters let unique_ptr call.
struct CSurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

// An opaque image of the page colour with a context on it.
class CImage {
 public:
  CImage(int width, int height)
      : m_surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)), m_cr(cairo_create(m_surface.get())) {
    cairo_set_source_rgb(m_cr.get(), GetRValue(kPage) / 255.0, GetGValue(kPage) / 255.0, GetBValue(kPage) / 255.0);
    cairo_paint(m_cr.get());
  }
  cairo_t* cr() { return m_cr.get(); }
  int Width() { return cairo_image_surface_get_width(m_surface.get()); }
  int Height() { return cairo_image_surface_get_height(m_surface.get()); }
  // The flush makes cairo finish pending drawing before the pixel memory is read directly. Nothing
  // checks the coordinates, so x and y must lie within the image.
  COLORREF At(int x, int y) {
    cairo_surface_flush(m_surface.get());
    const unsigned char* row = cairo_image_surface_get_data(m_surface.get()) + y * cairo_image_surface_get_stride(m_surface.get());
    // Each RGB24 pixel is a 32-bit value in the machine's byte order with red in bits 16 to 23,
    // green in 8 to 15 and blue in 0 to 7. Copying it into an integer before shifting gives the
    // same colour on either byte order.
    uint32_t pixel;
    std::memcpy(&pixel, row + 4 * x, 4);
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
  }
  // The bounding box of the pixels in `area` that are not `color`; empty when there are none.
  CPreviewRect Differing(const CPreviewRect& area, COLORREF color) {
    // The box starts inside out, so the first differing pixel sets all four sides. Right and
    // bottom are exclusive: a single pixel at (3, 4) gives {3, 4, 4, 5}.
    CPreviewRect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int64_t y = area.top; y < area.bottom; ++y)
      for (int64_t x = area.left; x < area.right; ++x)
        if (At(static_cast<int>(x), static_cast<int>(y)) != color)
          box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
    // With no differing pixel the box is still inside out, and it is replaced by a plain zero
    // rectangle.
    return box.IsEmpty() ? CPreviewRect{} : box;
  }
  // Returns a copy, so a snapshot taken before drawing does not change with the image and can be
  // compared with a later one.
  std::vector<unsigned char> Bytes() {
    cairo_surface_flush(m_surface.get());
    const unsigned char* data = cairo_image_surface_get_data(m_surface.get());
    return {data, data + cairo_image_surface_get_stride(m_surface.get()) * Height()};
  }

 private:
  // The surface must be declared before the context, because the constructor creates the context
  // from it and members are initialised in declaration order.
  std::unique_ptr<cairo_surface_t, CSurfaceDeleter> m_surface;
  std::unique_ptr<cairo_t, CContextDeleter> m_cr;
};

// Leaves the icon font unset, so a test that wants a glyph drawn has to fill in iconFamily and
// iconFile itself. The block height of 50 and gap of 4 are repeated as numbers where tests call
// LayOutBand.
CPreviewScene Scene(int alignment, std::vector<CPreviewItem> items) {
  CPreviewScene scene;
  scene.font = u"Arial";
  scene.fontSize = 12;
  scene.alignment = alignment;
  scene.blockHeight = 50;
  scene.iconOffset = 4;
  scene.text = kWhite;
  scene.items = std::move(items);
  return scene;
}

struct CMeasured {
  int inset, width, height;
};

// What the preview measures for `text` in the scene's font on a 96-dpi image: the inset and the
// text's size.
CMeasured Measure(const CPreviewScene& scene, const std::u16string& text) {
  // The image is never drawn on; it only supplies a cairo context for measuring the text.
  CImage image(1, 1);
  const PreviewContext context = NewPreviewContext(image.cr());
  const FontDescription font = PreviewTextFont(scene.font, PreviewFontHeight(scene.fontSize, 96), scene.fontStyle);
  CPreviewText line(context.get(), font.get());
  // The inset comes from this fixed sample and not from the label, so all items of a scene share
  // it. Its height has to be read before the second SetText, which puts the label in the same line
  // object.
  line.SetText(u"XYxy");
  const int inset = PreviewInset(scene.blockHeight, line.Height());
  line.SetText(text);
  return {inset, line.Width(), line.Height()};
}

}  // namespace

TEST(Draw, DefaultMenuShowsSevenBandsWithIconsAndCentredLabels) {
  CCorvanoExtension menu;
  menu.SetFontLibraryFolder(u"", TORRELUX_SOURCE_DIR u"/node_modules/font-awesome/fonts/");
  CImage image(200, 400);
  const RECT rect{0, 0, 200, 350};
  menu.Draw(image.cr(), &rect);
  // The expected colours and labels are taken from the menu itself, so the test checks where
  // things are drawn without repeating the default items.
  const CPreviewScene scene = PreviewSceneOf(menu, menu, menu.m_glyphCache);
  ASSERT_EQ(scene.items.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    const COLORREF color = scene.items[i].block;
    // Samples the first, middle and last row of each band, for example 100, 125 and 149 for the
    // third, close to both side edges where the centred label does not reach. A band one row too
    // short or too high would show its neighbour's colour or the page.
    for (int y : {i * 50, i * 50 + 25, i * 50 + 49}) {
      EXPECT_EQ(image.At(2, y), color);
      EXPECT_EQ(image.At(197, y), color);
    }
    const CMeasured m = Measure(scene, scene.items[i].text);
    // Recomputes the layout from measured text, so the checks hold whatever font the system
    // provides. The last argument is true because every default item is expected to have an icon.
    const CBandGeometry g = LayOutBand({rect, 50, 1, 4, m.inset}, i, m.width, m.height, true);
    const CPreviewRect glyph = image.Differing(g.icon, color);
    EXPECT_GT(glyph.right - glyph.left, m.height / 2) << "a glyph fills its box";
    EXPECT_TRUE(image.Differing({g.icon.right, g.band.top, g.text.left, g.band.bottom}, color).IsEmpty())
        << "the gap is empty";
    EXPECT_FALSE(image.Differing({g.text.left, g.band.top, g.text.left + m.width, g.band.bottom}, color).IsEmpty());
  }
  // Seven bands of 50 fill the rectangle down to row 349, and the image goes on to 399, so row 350
  // would show an overrun.
  EXPECT_EQ(image.At(100, 350), kPage) << "nothing below the last band";
}

TEST(Draw, TextIsDrawnInItsBoxAndIconBoxesStayEmptyWithoutGlyphs) {
  // Left alignment: the text starts at the inset; the item with an icon name but no glyph keeps
  // its box free and starts its text after the box and the gap.
  const CPreviewScene scene = Scene(0, {{u"Home", u"", {}, RGB(0, 0, 128)}, {u"Home", u"home", {}, RGB(0, 0, 128)}});
  const CMeasured m = Measure(scene, u"Home");
  CImage image(200, 100);
  DrawPreview(image.cr(), {0, 0, 200, 100}, scene);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    // With text 18 pixels high the inset is (50 - 18) / 2 = 16, so the first text starts at 16 and
    // the second at 16 + 18 + 4 = 38. The box is as wide as the text is high.
    const int left = m.inset + (i ? m.height + scene.iconOffset : 0);
    const int top = i * 50 + (50 - m.height) / 2;
    // The whole band is searched, not just the text box, so anything drawn in the empty icon box
    // would move the left edge and fail the checks below.
    const CPreviewRect ink = image.Differing({0, i * 50, 200, i * 50 + 50}, RGB(0, 0, 128));
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_GE(ink.left, left);
    // The first letter may leave a little space before its ink, so the left edge has three pixels
    // of play, but it must not start early.
    EXPECT_LE(ink.left, left + 3);
    EXPECT_LE(ink.right, left + m.width + 1);
    EXPECT_GE(ink.top, top);
    EXPECT_LE(ink.bottom, top + m.height);
  }
}

TEST(Draw, NothingIsDrawnOutsideTheRectangleOrTheCallersClip) {
  // 30-pixel text in 10-pixel blocks: the inset is negative, so the icon starts left of the
  // rectangle, and the twelve bands go on below it. Short text leaves the band's right part bare.
  std::vector<CPreviewItem> items(12, {u"W", u"x", u"x", RGB(200, 0, 0)});
  CPreviewScene scene = Scene(0, items);
  scene.fontSize = 22;
  scene.blockHeight = 10;
  CImage image(200, 200);
  // The caller's clip ends at x = 150 while the rectangle runs to 180, so only 20 to 149 may be
  // painted across and 20 to 99 down. Twelve bands of 10 would reach y = 140 without clipping.
  cairo_rectangle(image.cr(), 0, 0, 150, 200);
  cairo_clip(image.cr());
  DrawPreview(image.cr(), {20, 20, 180, 100}, scene);
  EXPECT_EQ(image.At(100, 20), RGB(200, 0, 0));
  // This is the last pixel inside both the clip and the rectangle, so clipping too much fails here
  // just as clipping too little fails in the strips below.
  EXPECT_EQ(image.At(149, 99), RGB(200, 0, 0));
  EXPECT_FALSE(image.Differing({20, 20, 40, 30}, RGB(200, 0, 0)).IsEmpty()) << "the icon is cut at the left edge";
  // The four strips lie above, below, left and right of the allowed area; the right one begins at
  // the caller's clip and includes part of the rectangle.
  for (const CPreviewRect outside : {CPreviewRect{0, 0, 200, 20}, CPreviewRect{0, 100, 200, 200},
                                     CPreviewRect{0, 20, 20, 100}, CPreviewRect{150, 20, 200, 100}}) {
    SCOPED_TRACE(testing::Message() << outside.left << "," << outside.top);
    EXPECT_TRUE(image.Differing(outside, kPage).IsEmpty());
  }
}

TEST(Draw, AnIconGlyphIsDrawnInsideItsBox) {
  // U+F015 is the code the font's SVG file gives for its home glyph. It is set directly here, so
  // no name lookup is involved.
  CPreviewScene scene = Scene(1, {{u"Home", u"home", u"\uF015", RGB(0, 0, 128)}});
  scene.iconFamily = u"FontAwesome";
  scene.iconFile = TORRELUX_SOURCE_DIR u"/node_modules/font-awesome/fonts/fontawesome-webfont.ttf";
  const CMeasured m = Measure(scene, u"Home");
  const CBandGeometry g = LayOutBand({{0, 0, 200, 50}, 50, 1, 4, m.inset}, 0, m.width, m.height, true);
  CImage image(200, 50);
  DrawPreview(image.cr(), {0, 0, 200, 50}, scene);
  // Searches everything left of the text over the full height, which is wider than the icon box,
  // so ink that spills out of the box is found as well.
  const CPreviewRect glyph = image.Differing({0, 0, g.text.left, 50}, RGB(0, 0, 128));
  ASSERT_FALSE(glyph.IsEmpty());
  EXPECT_GE(glyph.left, g.icon.left);
  EXPECT_LE(glyph.right, g.icon.right);
  EXPECT_GE(glyph.top, g.icon.top);
  EXPECT_LE(glyph.bottom, g.icon.bottom);
  // The house is solid: its middle is the text colour.
  EXPECT_GT(glyph.right - glyph.left, m.height / 2);
}

TEST(Draw, HandsTheContextBackAsItCame) {
  for (const bool withItems : {true, false}) {
    SCOPED_TRACE(withItems ? "with items" : "without items");
    CImage image(200, 200);
    cairo_t* cr = image.cr();
    // The clip, colour, font options and open path are given unusual values, so a setting that
    // Draw resets to a default or leaves changed cannot pass for the caller's own.
    cairo_rectangle(cr, 5, 5, 150, 150);
    cairo_clip(cr);
    cairo_set_source_rgba(cr, 0.1, 0.2, 0.3, 0.4);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_set_font_options(cr, options);
    cairo_move_to(cr, 1, 2);
    cairo_line_to(cr, 7, 9);
    // Taken after the setup, which paints nothing, so any difference found later comes from Draw.
    const std::vector<unsigned char> before = image.Bytes();

    CCorvanoExtension menu;
    if (!withItems) menu.m_MenuItems.RemoveAll();
    const RECT rect{0, 0, 120, 350};
    menu.Draw(cr, &rect);

    ASSERT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    // The clip rectangle starts at 5 and is 150 wide, so it ends at 155. Had Draw's narrower
    // rectangle stayed in force, the right edge would be 120.
    EXPECT_EQ(x1, 5);
    EXPECT_EQ(y1, 5);
    EXPECT_EQ(x2, 155);
    EXPECT_EQ(y2, 155);
    double r, g, b, a;
    // The source pattern still belongs to the context and must not be destroyed here, unlike the
    // two font option objects, which the test created.
    ASSERT_EQ(cairo_pattern_get_rgba(cairo_get_source(cr), &r, &g, &b, &a), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(r, 0.1);
    EXPECT_EQ(g, 0.2);
    EXPECT_EQ(b, 0.3);
    EXPECT_EQ(a, 0.4);
    // cairo_get_font_options writes into an existing object, so one has to be created first.
    cairo_font_options_t* after = cairo_font_options_create();
    cairo_get_font_options(cr, after);
    EXPECT_TRUE(cairo_font_options_equal(after, options));
    cairo_font_options_destroy(after);
    cairo_font_options_destroy(options);
    double px, py;
    cairo_get_current_point(cr, &px, &py);
    EXPECT_EQ(px, 7);
    EXPECT_EQ(py, 9);
    double p1, q1, p2, q2;
    // The path is a single line from (1, 2) to (7, 9), and its bounding box begins at the first
    // point. Together with the current point checked above, this shows that both ends survived.
    cairo_path_extents(cr, &p1, &q1, &p2, &q2);
    EXPECT_EQ(p1, 1) << "the caller's path is kept";
    EXPECT_EQ(q1, 2);
    if (!withItems) {
      EXPECT_EQ(image.Bytes(), before) << "no items draw nothing";
    }
  }
}

TEST(Draw, BadArgumentsDrawNothing) {
  CCorvanoExtension menu;
  const RECT rect{0, 0, 200, 350};
  menu.Draw(nullptr, &rect);
  CImage image(20, 20);
  // One snapshot serves all the calls below, since each must leave the image untouched; a
  // difference at the end does not tell which of them drew.
  const std::vector<unsigned char> before = image.Bytes();
  menu.Draw(image.cr(), nullptr);
  // Blocks of zero or negative height and an inverted rectangle have no area to fill.
  menu.m_nBlockHeight = -50;
  menu.Draw(image.cr(), &rect);
  // The height is put back so that the inverted rectangle is the only reason left for the next
  // call to draw nothing.
  menu.m_nBlockHeight = 50;
  const RECT inverted{200, 350, 0, 0};
  menu.Draw(image.cr(), &inverted);
  EXPECT_EQ(image.Bytes(), before);
}

TEST(Draw, ExtremeSettingsDrawWithinTheRectangle) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; each changes only
    // the settings its case is about.
    void (*set)(CCorvanoExtension&);
  } cases[] = {
      {"huge font", [](CCorvanoExtension& m) { m.m_nFontSize = INT_MAX; }},
      {"most negative font", [](CCorvanoExtension& m) { m.m_nFontSize = -1610612736; }},
      {"huge blocks", [](CCorvanoExtension& m) { m.m_nBlockHeight = INT_MAX; }},
      {"most negative blocks", [](CCorvanoExtension& m) { m.m_nBlockHeight = INT_MIN; }},
      {"huge gap, centred", [](CCorvanoExtension& m) { m.m_nIconOffset = INT_MIN; }},
      {"huge gap, right", [](CCorvanoExtension& m) { m.m_nIconOffset = INT_MAX, m.m_nAlignment = 2; }},
      {"odd style and alignment", [](CCorvanoExtension& m) { m.m_nFontStyle = INT_MIN, m.m_nAlignment = INT_MAX; }},
      {"long text", [](CCorvanoExtension& m) { m.m_MenuItems[0].m_strText = std::u16string(100000, u'W'); }},
      {"control characters and a lone surrogate",
       [](CCorvanoExtension& m) { m.m_MenuItems[0].m_strText = u"a\r\nb\tc&d\0e\xD800"; }},
      {"unknown icon font", [](CCorvanoExtension& m) { m.m_strIconFont = u"../../etc"; }},
      {"a hundred thousand items", [](CCorvanoExtension& m) { m.m_MenuItems.SetSize(100000); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from a new menu, so an extreme value from one does not carry over into the
    // next.
    CCorvanoExtension menu;
    menu.SetFontLibraryFolder(u"", TORRELUX_SOURCE_DIR u"/node_modules/font-awesome/fonts/");
    c.set(menu);
    CImage image(100, 100);
    const RECT rect{20, 20, 80, 80};
    menu.Draw(image.cr(), &rect);
    // A cairo context keeps its first error and ignores later drawing, so checking once afterwards
    // catches a failure anywhere in Draw. Without this check, a context that had stopped drawing
    // would still pass the margin checks below.
    EXPECT_EQ(cairo_status(image.cr()), CAIRO_STATUS_SUCCESS);
    // The rectangle leaves a margin of 20 pixels on each side of the image, and the four strips
    // cover all of it.
    EXPECT_TRUE(image.Differing({0, 0, 100, 20}, kPage).IsEmpty());
    EXPECT_TRUE(image.Differing({0, 80, 100, 100}, kPage).IsEmpty());
    EXPECT_TRUE(image.Differing({0, 20, 20, 80}, kPage).IsEmpty());
    EXPECT_TRUE(image.Differing({80, 20, 100, 80}, kPage).IsEmpty());
  }
}
