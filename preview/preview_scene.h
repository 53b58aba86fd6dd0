// What the preview draws: the settings it reads and, per top-level item, the text, the colour
// and the icon glyph already looked up. DrawPreview draws a scene into a cairo context.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "icons/icon_fonts.h"
#include "model/host_context.h"
#include "model/menu_settings.h"
#include "torrelux/types.h"

struct CPreviewItem {
  std::u16string text;
  std::u16string icon;    // the icon's name; an item that names one has its box even without a glyph
  std::u16string glyph;   // the glyph text to draw in the box; may be empty
  COLORREF block = 0;

  bool HasIcon() const { return !icon.empty(); }
};

struct CPreviewScene {
  std::u16string font;
  int fontSize = 0;
  int fontStyle = 0;
  int alignment = 0;
  int blockHeight = 0;
  int iconOffset = 0;
  COLORREF text = 0;
  std::u16string iconFamily;  // the family the icon glyphs are drawn with
  std::u16string iconFile;    // the icon font's TrueType file, made known to fontconfig; may be empty
  std::vector<CPreviewItem> items;
};

// The settings and top-level items, with the icon lookups done (library fonts' glyphs kept in
// `glyphs`).
CPreviewScene PreviewSceneOf(const CMenuSettings& settings, const CHostContext& host, CGlyphCache& glyphs);
// Fills the icon family, the icon font file and every item's glyph of the icon font `font`.
void LookUpIcons(const std::u16string& font, const CHostContext& host, CGlyphCache& glyphs, CPreviewScene& scene);

// Draws one band per item from the top of `rect` down, each filled with the item's colour and
// showing its icon glyph and text in the scene's text colour, clipped to `rect`. The device's
// pixels per inch are 96 times the target surface's vertical device scale. `cr` is handed back
// as it came: state (clip, source, font options) and path with its current point. A context in
// an error state is left alone.
void DrawPreview(cairo_t* cr, const RECT& rect, const CPreviewScene& scene);
