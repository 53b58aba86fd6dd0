/*
 * Copies what drawing needs out of the settings into a scene, then has LookUpIcons complete it.
 */
#include "preview/preview_scene.h"

CPreviewScene PreviewSceneOf(const CMenuSettings& settings, const CHostContext& host, CGlyphCache& glyphs) {
  CPreviewScene scene;
  scene.font = settings.m_strFont;
  scene.fontSize = settings.m_nFontSize;
  scene.fontStyle = settings.m_nFontStyle;
  scene.alignment = settings.m_nAlignment;
  scene.blockHeight = settings.m_nBlockHeight;
  scene.iconOffset = settings.m_nIconOffset;
  scene.text = settings.m_clrText;
  for (const CMenuItem& item : settings.m_MenuItems)
    scene.items.push_back({item.m_strText, item.m_strIcon, {}, item.m_clrBlock});
  // Has to follow the loop, since it walks scene.items and fills the glyphs left empty there.
  LookUpIcons(settings.m_strIconFont, host, glyphs, scene);
  return scene;
}
