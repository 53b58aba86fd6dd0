// CIconComboBox: the icon list of the Menu item dialog, a native read-only drop-down list whose
// entries show the icon's glyph in the chosen icon font and the icon's name. The dialog names
// the icon font and the folders (SetIconFont) and then fills the list: first "(none)", which
// shows no glyph, then the icon names. Each glyph is drawn once per font and size for the whole
// process. A font file that is missing or broken, or a name the font lacks, leaves the glyph out
// and shows the name.
#pragma once

#include <wx/bmpcbox.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/icon_item_geometry.h"
#include "icons/icon_fonts.h"
#include "model/host_context.h"

class CGlyphRenderer;

class CIconComboBox : public wxBitmapComboBox {
 public:
  CIconComboBox(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);
  ~CIconComboBox() override;

  // The icon font by its catalogue name, and the host's folders of the icon-font library and of
  // Font Awesome, for the entries added afterwards.
  void SetIconFont(const std::u16string& iconFont, const CHostContext& host);
  const std::u16string& GetIconFont() const { return m_strIconFont; }

  // Appends entries; the list's first entry shows no glyph.
  void AppendIcons(const std::vector<std::u16string>& names);
  int AppendIcon(const std::u16string& name);

  const CIconItemGeometry& Geometry() const { return m_geometry; }
  // The glyph text the entry's name is drawn with (empty for none).
  std::u16string GlyphOf(const std::u16string& name);

 private:
  wxBitmapBundle EntryBitmap(int index, const std::u16string& name);

  CIconItemGeometry m_geometry;
  std::u16string m_strIconFont;
  CHostContext m_host;
  std::string m_fontFile;
  std::unique_ptr<CGlyphRenderer> m_renderer;
  CGlyphCache m_glyphCache;
};
