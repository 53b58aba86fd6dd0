#include "controls/font_list.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <strings.h>

#include <algorithm>
#include <memory>

namespace {

struct CConfigDeleter {
  void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
using Config = std::unique_ptr<FcConfig, CConfigDeleter>;

// A configuration that knows only the fixture's `files` (added one by one: a folder would need
// a cache folder).
Config FontsOf(std::initializer_list<const char*> files) {
  Config config(FcConfigCreate());
  for (const char* file : files) {
    const std::string path = std::string(TEST_FONTS_DIR) + "/" + file;
    EXPECT_TRUE(FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(path.c_str()))) << path;
  }
  return config;
}

// The fixture's fonts: TrueType, TrueType with only the symbol character map, CFF outlines.
TEST(FontList, OnlyTrueTypeFontsThatAreNotSymbolFonts) {
  const Config config = FontsOf({"TorreluxPlainTest.ttf", "TorreluxSymbolTest.ttf", "TorreluxCffTest.otf"});
  EXPECT_EQ(TrueTypeFontFamilies(config.get()), std::vector<std::string>{"Torrelux Plain Test"});
}

TEST(FontList, NoFontsGiveAnEmptyList) {
  const Config config = FontsOf({});
  EXPECT_TRUE(TrueTypeFontFamilies(config.get()).empty());
  EXPECT_TRUE(TrueTypeFontFamilies(nullptr).empty());
}

TEST(FontList, InstalledFontsAreSortedOnceAndKept) {
  const std::vector<std::string>& fonts = InstalledTrueTypeFonts();
  // The set-up installs Liberation fonts, which are TrueType.
  EXPECT_NE(std::find(fonts.begin(), fonts.end(), "Liberation Sans"), fonts.end());
  for (size_t i = 1; i < fonts.size(); ++i) EXPECT_LT(strcasecmp(fonts[i - 1].c_str(), fonts[i].c_str()), 0) << fonts[i];
  EXPECT_EQ(&InstalledTrueTypeFonts(), &fonts);
}

}  // namespace
