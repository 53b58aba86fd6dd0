#include "core/corvano_extension.h"
#include "core/helpers.h"
#include "preview/preview_scene.h"

void LookUpIcons(CCorvanoExtension& object, CPreviewScene& scene) {
  const std::u16string& font = object.m_strIconFont;
  const bool fontAwesome = IsFontAwesome(font);
  const bool materialIcons = IsMaterialIcons(font);
  bool anyIcon = false;
  for (CPreviewItem& item : scene.items) {
    if (!item.HasIcon()) continue;
    anyIcon = true;
    item.glyph = fontAwesome     ? GetFontAwesomeGlyph(item.icon)
                 : materialIcons ? GetMaterialIconGlyph(item.icon)
                                 : object.GetIconFontGlyph(font, item.icon);
  }
  if (!anyIcon) return;
  scene.iconFamily = object.GetFamilyName(font);
  scene.iconFile = fontAwesome ? object.GetFontAwesomeFileName() : object.GetIconFontFileName(font);
}
