// `torrelux preview` as a user runs it: the PNG it writes, its messages and exit statuses.
#include <cairo.h>
#include <gtest/gtest.h>

#include "hosting/readable_colours.h"

#include <filesystem>

#include "hosting/menu_record.h"
#include "hosting/module_loader.h"
#include "hosting/project.h"
#include "tests/host/host_run.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A PNG read back: its size and the colour (0x00BBGGRR) of one pixel.
class Png {
 public:
  // Cairo returns a surface object even if the file cannot be read; its width and height are then
  // 0, which the size checks in the tests catch.
  explicit Png(const fs::path& path) : m_surface(cairo_image_surface_create_from_png(path.c_str())) {}
  ~Png() { cairo_surface_destroy(m_surface); }
  // The destructor releases the surface, so a copy would release it a second time.
  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;
  int Width() const { return cairo_image_surface_get_width(m_surface); }
  int Height() const { return cairo_image_surface_get_height(m_surface); }
  // The caller keeps x and y inside the image; nothing here checks them.
  COLORREF At(int x, int y) const {
    // Rows are a stride apart, which may be more than 4 * width bytes, so the row offset comes
    // from cairo and only the column is counted in 4-byte pixels.
    const unsigned char* p = cairo_image_surface_get_data(m_surface) + y * cairo_image_surface_get_stride(m_surface) + 4 * x;
    // The bytes 9C BC 1A give RGB(0x1A, 0xBC, 0x9C), which is 0x9CBC1A, the first of the default
    // colours below. Alpha is ignored.
    return RGB(p[2], p[1], p[0]);  // little-endian B, G, R, A
  }

 private:
  cairo_surface_t* m_surface;
};

// From the top band to the bottom one, as 0x00BBGGRR.
constexpr COLORREF kDefaultColours[] = {0x9CBC1A, 0x71CC2E, 0xDB9834, 0xB6599B, 0x0FC4F1, 0x227EE6, 0x3C4CE7};

}  // namespace

TEST(Preview, DefaultMenuDrawsItsSevenBandsWithIcons) {
  TempFolder temp;
  const fs::path png = temp.Path() / "menu.png";
  // Without a project the command draws the default menu.
  const HostRun run = Host("preview -o " + Quoted(png));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "wrote " + png.string() + " (200 x 350 pixels)\n");
  const Png image(png);
  ASSERT_EQ(image.Width(), 200);
  ASSERT_EQ(image.Height(), 350);
  // The bands are 50 pixels high, so 50 * i + 25 is the middle of band i, up to 325 for the last.
  // Column 3 lies left of the icons and labels, where the plain block colour shows.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(image.At(3, 50 * i + 25), kDefaultColours[i]) << i;

  // The icons' font comes from the data folder beside the program: without it the house left of
  // "Home" (x 69 to 87) is drawn in another font, while the label (from x 91) stays the same.
  const fs::path bare = temp.Path() / "bare.png";
  ASSERT_EQ(Host("preview -o " + Quoted(bare), "TORRELUX_DATA_DIR=" + Quoted(temp.Path())).status, 0);
  const Png fallback(bare);
  // Only the first band is compared. Column 89 lies in the gap between the icon's end at 87 and
  // the label's start at 91, so a difference left of it counts for the icon and one right of it
  // for the label.
  int iconDiffers = 0, labelDiffers = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 60; x < 140; ++x) (x < 89 ? iconDiffers : labelDiffers) += image.At(x, y) != fallback.At(x, y);
  // A loose lower limit, because the number of changed pixels depends on the font that stands in.
  // The label must match exactly.
  EXPECT_GT(iconDiffers, 20);
  EXPECT_EQ(labelDiffers, 0);
}

TEST(Preview, AProjectAtAWidthAndResolution) {
  TempFolder temp;
  const fs::path project = temp.Path() / "menu.trlx", png = temp.Path() / "menu@2x.png";
  ASSERT_EQ(Host("new " + Quoted(project)).status, 0);
  // 192 dpi is twice 96, so a menu 150 wide and 350 high becomes 300 x 700 pixels.
  const HostRun run = Host("preview " + Quoted(project) + " --width 150 --dpi 192 -o " + Quoted(png));
  ASSERT_EQ(run.status, 0) << run.err;
  const Png image(png);
  EXPECT_EQ(image.Width(), 300);
  EXPECT_EQ(image.Height(), 700);
  // At twice the size the last band covers rows 600 to 699. A project made by `new` has the
  // readable palette, not the colours of the default menu drawn without a project.
  EXPECT_EQ(image.At(5, 650), ReadablePalette().blocks[6]) << "the last band at twice the pixels";
}

TEST(Preview, WrongArgumentsAndFailures) {
  struct Case {
    // The last two cases exceed different limits. 32767 at 192 dpi is 65534 pixels wide, over the
    // limit for one side. 2000 at 960 dpi is 20000 x 3500: both sides fit, but the 70000000 pixels
    // in all are more than 67108864.
    const char* args;
    const char* err;
  } cases[] = {
      {"preview", "torrelux preview: name the image to write with -o FILE.png; try 'torrelux preview --help'\n"},
      {"preview -o", "torrelux preview: -o needs a value; try 'torrelux preview --help'\n"},
      {"preview -o x.png --width 0",
       "torrelux preview: --width needs a whole number from 1 to 32767, not '0'; try 'torrelux preview --help'\n"},
      {"preview -o x.png --dpi 96dpi",
       "torrelux preview: --dpi needs a whole number from 24 to 960, not '96dpi'; try 'torrelux preview --help'\n"},
      {"preview -o x.png --zoom 2", "torrelux preview: unknown option '--zoom'; try 'torrelux preview --help'\n"},
      {"preview a b -o x.png", "torrelux preview: one project file at a time; try 'torrelux preview --help'\n"},
      {"preview /nonexistent.trlx -o x.png", "torrelux preview: /nonexistent.trlx: No such file or directory\n"},
      {"preview -o /nonexistent/x.png", "torrelux preview: /nonexistent/x.png: No such file or directory\n"},
      {"preview -o x.png --font-library /nonexistent",
       "torrelux preview: --font-library needs an existing folder, not '/nonexistent'; try 'torrelux preview "
       "--help'\n"},
      {"preview --width 32767 --dpi 192 -o x.png",
       "torrelux preview: the image would be 65534 x 700 pixels; at most 32767 either way and 67108864 in all\n"},
      {"preview --width 2000 --dpi 960 -o x.png",
       "torrelux preview: the image would be 20000 x 3500 pixels; at most 32767 either way and 67108864 in all\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const HostRun run = Host(c.args);
    EXPECT_EQ(run.err, c.err);
    // The expected status is worked out from the printed message, so the table needs no column for
    // it.
    EXPECT_EQ(run.status, StatusFor(run.err));
  }
  // None of the failed runs may leave an image behind. The name is relative, so this looks in the
  // folder the tests run in.
  EXPECT_FALSE(fs::exists("x.png"));
  const HostRun help = Host("preview --help");
  EXPECT_EQ(help.status, 0);
  // rfind with position 0 can match at the start only, so this tests how the help begins.
  EXPECT_EQ(help.out.rfind("Usage: torrelux preview [PROJECT] -o FILE.png", 0),
            0u);
}

// A project whose menu has the given items and icon font, saved through the module.
void SaveMenu(const fs::path& project, const std::u16string& iconFont, const CMenuItemArray* items) {
  const ExtensionModule module(TORRELUX_MODULE_PATH);
  const ExtensionModule::Object object = module.CreateObject();
  // Starts from the module's default record, so all but the icon font and the items keep their
  // defaults.
  CMenuSettings record = ReadRecord(*object);
  record.m_strIconFont = iconFont;
  // Null stands for a menu without items.
  record.m_MenuItems = items ? *items : CMenuItemArray();
  WriteRecord(*object, record);
  SaveProject(project.string(), NewProject(*object));
}

TEST(Preview, AnEmptyMenuHasNothingToDraw) {
  TempFolder temp;
  const fs::path project = temp.Path() / "empty.trlx";
  SaveMenu(project, u"Font Awesome", nullptr);
  const HostRun run = Host("preview " + Quoted(project) + " -o x.png");
  // The arguments are right and the project is readable, so this is a failed run (1), not wrong
  // usage (2). Without bands the height is 0.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "torrelux preview: nothing to draw: the menu is 200 x 0 pixels\n");
}

TEST(Preview, LibraryFontsComeFromTheNamedLibrary) {
  // An Ionicons menu draws its icon from the data folder's library; a library without that font
  // leaves the icon box empty, so only the icon's pixels change.
  TempFolder temp;
  const fs::path project = temp.Path() / "ionicons.trlx", drawn = temp.Path() / "drawn.png",
                 bare = temp.Path() / "bare.png";
  CMenuItemArray items;
  CMenuItem item;
  item.m_strText = u"Alert";
  item.m_strIcon = u"alert";
  items.Add(item);
  SaveMenu(project, u"Ionicons", &items);
  ASSERT_EQ(Host("preview " + Quoted(project) + " -o " + Quoted(drawn)).status, 0);
  // The temporary folder serves as the library; it holds this test's project and image but no
  // fonts.
  ASSERT_EQ(Host("preview " + Quoted(project) + " -o " + Quoted(bare) + " --font-library " + Quoted(temp.Path())).status, 0);
  const Png withFont(drawn), without(bare);
  int differ = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 200; ++x) differ += withFont.At(x, y) != without.At(x, y);
  // A lower limit rather than an exact count, as the pixels at a glyph's edges depend on how it is
  // smoothed.
  EXPECT_GT(differ, 20);
  // Counts pure white pixels in the image without the icon font. Some must remain, or the whole
  // item would have vanished along with its icon.
  int glyph = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 200; ++x) glyph += without.At(x, y) == RGB(255, 255, 255);
  EXPECT_GT(glyph, 0) << "the label is still drawn";
}
