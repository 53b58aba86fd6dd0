/*
 * Settles each item's glyph before drawing: the icon font's name picks one of two fixed lookups or
 * the one that goes through the glyph cache, and the family and file are filled in to match.
 */
#include "icons/icon_fonts.h"
#include "icons/icon_tables.h"
#include "preview/preview_scene.h"

void LookUpIcons(const std::u16string& font, const CHostContext& host, CGlyphCache& glyphs, CPreviewScene& scene) {
  const bool fontAwesome = IsFontAwesome(font);
  const bool materialIcons = IsMaterialIcons(font);
  bool anyIcon = false;
  for (CPreviewItem& item : scene.items) {
    if (!item.HasIcon()) continue;
    anyIcon = true;
    item.glyph = fontAwesome     ? GetFontAwesomeGlyph(item.icon)
                 : materialIcons ? GetMaterialIconGlyph(item.icon)
                                 : IconFontGlyph(host, glyphs, font, item.icon);
  }
  // Without icons the family and file stay as they were, so no icon font is searched for.
  if (!anyIcon) return;
  scene.iconFamily = IconFontFamilyName(host, font);
  scene.iconFile = fontAwesome ? FontAwesomeFileName(host) : IconFontFileName(host, font);
}
