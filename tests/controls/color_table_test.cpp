/*
 * Checks the colour table against an independent painter. The table's names become the fill
 * colours of a one-row SVG image, gdk-pixbuf renders it, and each pixel read back is compared with
 * the row of the same index. The row index is thus also the pixel's x, which keeps the two lists
 * in step. A second test checks the lookup from a colour value back to its row.
 */
#include "controls/color_table.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

// The CSS keyword of a display name: without blanks, in lower case.
std::string CssKeyword(const std::string& name) {
  std::string keyword;
  // The cast to unsigned char comes first because std::tolower is undefined for negative values
  // other than EOF, and char may be signed. "Dark Slate Gray" becomes "darkslategray".
  for (char c : name)
    if (c != ' ') keyword += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return keyword;
}

// What a CSS implementation (librsvg, through gdk-pixbuf's SVG loader) paints for each keyword:
// one pixel per table row.
std::vector<COLORREF> PaintedCssColors(std::span<const CColorTableEntry> table) {
  // crispEdges asks for no antialiasing, so neighbouring one-pixel rectangles do not blend into
  // each other.
  std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' shape-rendering='crispEdges' width='" +
                    std::to_string(table.size()) + "' height='1'>";
  for (size_t i = 0; i < table.size(); ++i)
    svg += "<rect x='" + std::to_string(i) + "' y='0' width='1' height='1' fill='" + CssKeyword(table[i].name) + "'/>";
  svg += "</svg>";
  std::unique_ptr<GdkPixbufLoader, decltype(&g_object_unref)> loader(gdk_pixbuf_loader_new_with_type("svg", nullptr),
                                                                     g_object_unref);
  if (!loader) return {};
  gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(svg.data()), svg.size(), nullptr);
  // Closing tells the loader that the data is complete, so the image is fetched only afterwards.
  // Errors of both calls are dropped; they show as an absent or wrongly sized pixbuf in the check
  // below.
  gdk_pixbuf_loader_close(loader.get(), nullptr);
  GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get());
  if (!pixbuf || gdk_pixbuf_get_width(pixbuf) != static_cast<int>(table.size())) return {};
  // The pixels belong to the loader's pixbuf, so the colours are copied out before the loader is
  // released on return.
  const guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  std::vector<COLORREF> colors;
  for (size_t i = 0; i < table.size(); ++i) {
    // The image has a single row, so no row stride is needed: with 4 channels, pixel 2 starts at
    // byte 8.
    const guchar* p = pixels + i * channels;
    colors.push_back(RGB(p[0], p[1], p[2]));
  }
  return colors;
}

TEST(ColorTable, CssNamedColoursButThreeRows) {
  const std::span<const CColorTableEntry> table = ColorTable();
  ASSERT_EQ(table.size(), 140u);
  const std::vector<COLORREF> css = PaintedCssColors(table);
  // Must stop the test: the loop below indexes css by table row.
  ASSERT_EQ(css.size(), table.size()) << "the SVG loader of gdk-pixbuf (librsvg2-common) is missing";
  const std::map<std::string, std::pair<COLORREF, COLORREF>> kExceptions = {
      // name: {ours, the CSS value}
      {"Dark Slate Gray", {RGB(0x4F, 0x4F, 0x4F), RGB(0x2F, 0x4F, 0x4F)}},
      {"Fuchsia", {RGB(0xFE, 0x00, 0xFE), RGB(0xFF, 0x00, 0xFF)}},
      {"Aqua", {RGB(0x00, 0xFE, 0xFE), RGB(0x00, 0xFF, 0xFF)}},
  };
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(table[i].name);
    if (auto exception = kExceptions.find(table[i].name); exception != kExceptions.end()) {
      EXPECT_EQ(css[i], exception->second.second);
      EXPECT_EQ(table[i].color, exception->second.first);
    } else {
      EXPECT_EQ(table[i].color, css[i]);
    }
  }
}

TEST(ColorTable, NamesAreUniqueAndLookupFindsTheFirstRow) {
  std::set<std::string> names;
  for (const CColorTableEntry& entry : ColorTable()) EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
  EXPECT_EQ(FindTableColor(RGB(255, 255, 255)), 126);
  EXPECT_STREQ(ColorTable()[126].name, "White");
  EXPECT_STREQ(ColorTable()[139].name, "Sea Shell");
  // Magenta and Cyan are found as themselves, not as Fuchsia and Aqua.
  EXPECT_STREQ(ColorTable()[*FindTableColor(RGB(255, 0, 255))].name, "Magenta");
  EXPECT_STREQ(ColorTable()[*FindTableColor(RGB(0, 255, 255))].name, "Cyan");
  EXPECT_EQ(FindTableColor(0x123456), std::nullopt);
  // The whole value counts: the low 24 bits here are those of RGB(0, 0, 0), but the set top byte
  // prevents a match.
  EXPECT_EQ(FindTableColor(0xFF000000), std::nullopt);
}

}  // namespace
