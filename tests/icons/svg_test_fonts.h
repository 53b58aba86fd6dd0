// Test helper: the icon fonts of the npm packages, and outlines taken from them.
#pragma once

#include <optional>
#include <string>

#include "framework/init_gdiplus.h"
#include "icons/glyph_path.h"
#include "svg_oracle.h"
#include "torrelux/text.h"

inline const std::u16string kFontAwesomeFolder =
    torrelux::Utf8ToUtf16(TORRELUX_SOURCE_DIR "/node_modules/font-awesome/fonts/");
inline const std::u16string kFontAwesomeTtf = kFontAwesomeFolder + u"fontawesome-webfont.ttf";
inline const std::u16string kMaterialTtf =
    torrelux::Utf8ToUtf16(TORRELUX_SOURCE_DIR "/node_modules/material-design-icons/iconfont/MaterialIcons-Regular.ttf");
// The icon-font library that the build assembles.
inline const std::u16string kIconLibrary = torrelux::Utf8ToUtf16(TORRELUX_BINARY_DIR "/share/torrelux/icon-fonts/");

// The outline engine of the tests' glyph caches, started at their first face.
inline CInitGDIPlus& TestEngine() {
  static CInitGDIPlus engine;
  return engine;
}

inline std::optional<CGlyphOutline> Outline(FT_Face face, char32_t codePoint, int emSize) {
  CGlyphOutline outline = {{1, 1, kPathStart}};  // replaced, never appended to
  if (!svg_oracle::GetGlyphPath(face, codePoint, emSize, outline)) {
    EXPECT_TRUE(outline.empty());
    return std::nullopt;
  }
  return outline;
}
