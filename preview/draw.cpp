/*
 * Gathers the extension's settings and menu items into a scene, icons last, and hands that to
 * DrawPreview. Each Draw builds a new scene; a null context, a null rectangle or an empty menu
 * draws nothing.
 */
#include "core/corvano_extension.h"
#include "preview/preview_scene.h"

CPreviewScene PreviewSceneOf(CCorvanoExtension& object) {
  CPreviewScene scene;
  scene.font = object.m_strFont;
  scene.fontSize = object.m_nFontSize;
  scene.fontStyle = object.m_nFontStyle;
  scene.alignment = object.m_nAlignment;
  scene.blockHeight = object.m_nBlockHeight;
  scene.iconOffset = object.m_nIconOffset;
  scene.text = object.m_clrText;
  for (const CMenuItem& item : object.m_MenuItems)
    scene.items.push_back({item.m_strText, item.m_strIcon, {}, item.m_clrBlock});
  LookUpIcons(object, scene);
  return scene;
}

void CCorvanoExtension::Draw(cairo_t* dc, const RECT* rect) {
  if (!dc || !rect || m_MenuItems.IsEmpty()) return;
  DrawPreview(dc, *rect, PreviewSceneOf(*this));
}
