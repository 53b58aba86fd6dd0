// CCorvanoExtension: the menu object. The host drives it through IExtensionObject; its slots and
// the other public members are short calls into the subsystems (output/, icons/, preview/,
// model/), which work on the stored settings (CMenuSettings) and what the host gave
// (CHostContext).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/init_gdiplus.h"
#include "icons/icon_fonts.h"
#include "model/host_context.h"
#include "model/link_order.h"
#include "model/menu_item.h"
#include "model/menu_settings.h"
#include "parsers/xml_document.h"
#include "torrelux/extension.h"

// The stored settings (m_nID, m_MenuItems, m_strFont, ...) come from CMenuSettings, what the
// host gave (m_rect, m_PublishFolders, m_nBreakpoint, the font folders) from CHostContext.
class CCorvanoExtension final : public IExtensionObject, public CMenuSettings, public CHostContext {
 public:
  CCorvanoExtension();
  ~CCorvanoExtension() override;
  CCorvanoExtension(const CCorvanoExtension&) = delete;
  CCorvanoExtension& operator=(const CCorvanoExtension&) = delete;

  // --- host interface, in slot order ---
  int GetVersion() override;
  void Draw(cairo_t* dc, const RECT* rect) override;
  void Properties(void* parent) override;
  std::u16string GetHtml(const char16_t* unused) override;
  std::u16string GetBeginOfBodyHTML() override;
  int CopyFiles(const char16_t* publishFolder, const char16_t* unused) override;
  void Move(const RECT* rect) override;
  void Serialize(CArchive& ar) override;
  int UseDIV() override;
  void GetMinimumSize(int& width, int& height) override;
  std::u16string GetBkColor() override;
  std::u16string GetBkImage() override;
  std::u16string GetEndOfBodyHTML() override;
  void SetAssetFileName(int index, const char16_t* name) override;
  void SetSiteStructure(const char16_t* xml) override;
  void SetID(int id) override;
  int GetAssetCount() override;
  int GetURLCount() override;
  std::u16string GetURL(int index) override;
  void SetURL(int index, const char16_t* url) override;
  std::u16string GetHeaderHtml() override;
  int GetDisplayMode() override;
  std::u16string GetAssetFileName(int index) override;
  void SetRootFolder(const char16_t* folder) override;
  std::u16string GetDocumentReadyScript() override;
  void IncludeResource(std::vector<std::u16string>& resources) override;
  std::u16string GetTheme() override;
  void SetPublishFolders(std::vector<std::u16string>& folders) override;
  void SetSharedFolder(const char16_t* folder) override;
  void SetStyleSheet(const char16_t* css) override;
  void SetUniqueName(const char16_t* name) override;
  std::u16string GetStartofPageHTML() override;
  std::u16string GetUniqueName() override;
  std::u16string GetCSS() override;
  void IncludeFonts(std::vector<std::u16string>& fonts) override;
  int IncludePngFix() override;
  void LoadBreakpointData(int breakpoint, int unused) override;
  std::u16string GetBreakPointCSS(int a, int b, int c, int d) override;
  void SetFontLibraryFolder(const char16_t* library, const char16_t* fontAwesome) override;
  std::u16string GetFontLibrary() override;

  // --- settings and breakpoints ---
  // Resets every setting and appends the seven default items; called by construction.
  void SetDefaults();
  // Records the current font size under the current breakpoint's key.
  void StoreBreakpointData();

  // --- links (core/) ---
  // Links are numbered over the whole item tree in depth-first pre-order, and answered from an
  // index of their texts in that order (CLinkIndex), made when first asked for after the tree
  // changed.
  // The number of descendants of `item` (children, grandchildren, ...), not the item itself.
  int GetURLCountMenu(const CMenuItem& item);
  // The item with link index `index`, or null.
  CMenuItem* FindMenuItem(int index);
  // Call after changing the item tree or a link other than through SetURL (loading, the
  // editor's OK, a paste): the index is made again when next asked for.
  void ItemsChanged();
  // The published form of a link: from "file://" through the last "/" or "" becomes "./" (and
  // the file's publish sub-folder and "/"); every other link comes back unchanged.
  std::u16string GetRealURL(const std::u16string& link);

  // --- publishing of files (core/) ---
  // The publish sub-folder mapped to the extension of `path` (lower case), or empty text. The
  // last matching entry of m_PublishFolders wins; the entries are lower-cased in place.
  std::u16string GetPublishSubFolder(const std::u16string& path);
  // Creates publishFolder + sub-folder of `file` (every missing folder on the way) and returns
  // the sub-folder followed by "/", or empty text.
  std::u16string PrepareImagesFolder(const std::u16string& publishFolder, const std::u16string& file);
  // Copies the file linked by `item` and by its descendants into the publish folder or its
  // mapped sub-folder. The copy is named by the source's last path component; a link whose
  // name is empty, "." or ".." copies nothing. Failures are ignored.
  class CCopyTargets;
  void CopyLinkedFiles(CCopyTargets& targets, const CMenuItem& item);

  // --- markup, style sheet, script (output/) ---
  // The CSS timing function of m_nEasing (0 to 14), or empty text.
  std::u16string GetEasing();

  // --- icon fonts (icons/) ---
  // The family name under which the system's fonts know an icon font's display name.
  std::u16string GetFamilyName(const std::u16string& displayName);
  // Full path of a library font's TrueType file, or empty text.
  std::u16string GetIconFontFileName(const std::u16string& displayName);
  // The Font Awesome folder followed by "fontawesome-webfont.ttf".
  std::u16string GetFontAwesomeFileName();
  // Appends the font's glyph map entries ("name|code") to `map`.
  void GetIconFontMap(const std::u16string& displayName, std::vector<std::u16string>& map);
  // The glyph text of a library font's icon, or empty text; cached in m_glyphCache.
  std::u16string GetIconFontGlyph(const std::u16string& displayName, const std::u16string& iconName);
  // The style rules that size, colour and (for fonts other than Font Awesome) map the published
  // icons of `names` to their glyphs; empty text when `names` is empty. `pointSize` is the icon
  // size in points, `offset` a gap in pixels to the right (positive) or left of the icon.
  std::u16string GetIconCSS(const std::vector<std::u16string>& names, int pointSize, int offset);
  // The inline SVG element of an icon of the chosen icon font (five lines, CR LF each): one path,
  // the glyph's outline at ten times the text font's pixel size, centred in a square view box of
  // that size. The path data is empty when the font file, the glyph or its outline is missing.
  std::u16string GetIconSVG(const std::u16string& iconName, const std::u16string& className);
  // The "d" attribute of the icon's glyph in the Font Awesome folder's "fontawesome-webfont.svg"
  // (font units, y up), or empty text. The font's units per em and default advance are written
  // when the file has them; otherwise the arguments keep their values.
  std::u16string GetFontAwesomeSVG(const std::u16string& iconName, int& unitsPerEm, int& defaultAdvance);
  // The same from "Material Icons/MaterialIcons-Regular.svg" in the library folder, for names of
  // the Material Icons table; glyph names match with "_" read as a space, ignoring case.
  std::u16string GetMaterialIconSVG(const std::u16string& iconName, int& unitsPerEm, int& defaultAdvance);

  // --- site structure (parsers/, editor/) ---
  // The site's folders and pages as the host last gave them; see SetSiteStructure.
  CXmlDocument m_SiteStructure;

  // --- outline-font engine holder (framework/) ---
  static int InitGDIPlus();
  static void ReleaseGDIPlus();
  static CInitGDIPlus s_initGDIPlus;

  // --- fields that are not stored, besides those of CHostContext ---
  CGlyphCache m_glyphCache;

 private:
  // The index of links, made from the tree when there is none or the top-level array is not
  // the one it was made from.
  CLinkIndex& LinkIndex();
  std::optional<CLinkIndex> m_linkIndex;
};
