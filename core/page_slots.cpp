// The slots that make the published page's parts and the design-time picture.
#include "core/corvano_extension.h"
#include "core/preview_part.h"
#include "output/generators.h"
#include "preview/preview_scene.h"

// The object goes in twice, since it is both the stored settings and the host context.
std::u16string CCorvanoExtension::GetHtml(const char16_t*) { return MenuHtml(*this, *this, s_initGDIPlus); }

std::u16string CCorvanoExtension::GetCSS() { return MenuCSS(*this, *this); }

std::u16string CCorvanoExtension::GetDocumentReadyScript() { return DocumentReadyScript(); }

std::u16string CCorvanoExtension::GetEasing() { return EasingFunction(m_nEasing); }

void CCorvanoExtension::Draw(cairo_t* dc, const RECT* rect) {
  // An empty menu returns before the preview part is even asked for.
  if (!dc || !rect || m_MenuItems.IsEmpty()) return;
  // Without the part nothing is drawn and no scene is built.
  if (const CPreviewEntries* preview = ModulePreviewPart())
    preview->draw(dc, *rect, PreviewSceneOf(*this, *this, m_glyphCache));
}
