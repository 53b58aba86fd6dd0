#include "controls/icon_combobox.h"

#include <gtk/gtk.h>
#include <wx/image.h>
#include <wx/settings.h>

#include <map>
#include <optional>

#include "controls/glyph_image.h"
#include "controls/window_dpi.h"
#include "icons/icon_tables.h"
#include "torrelux/text.h"

namespace {

// Glyphs drawn so far, for the whole process, by font file, em height, box size and code point.
struct CGlyphKey {
  std::string file;
  int em, width, height;
  char32_t code;
  auto operator<=>(const CGlyphKey&) const = default;
};

const CGlyphImage* CachedGlyph(CGlyphRenderer& renderer, const CGlyphKey& key) {
  static std::map<CGlyphKey, std::optional<CGlyphImage>> drawn;
  auto found = drawn.find(key);
  if (found == drawn.end())
    found = drawn.emplace(key, renderer.Render(key.code, key.em, key.width, key.height)).first;
  return found->second ? &*found->second : nullptr;
}

// A bitmap that is shown as it is at every scale. GTK's bitmap combo box draws each bitmap pixel
// as one logical pixel; a bundle of one bitmap would be enlarged for a window scale of 2 and then
// shown twice as large as the entry.
class CUnscaledBitmap : public wxBitmapBundleImpl {
 public:
  explicit CUnscaledBitmap(const wxBitmap& bitmap) : m_bitmap(bitmap) {}
  wxSize GetDefaultSize() const override { return m_bitmap.GetSize(); }
  wxSize GetPreferredBitmapSizeAtScale(double) const override { return m_bitmap.GetSize(); }
  wxBitmap GetBitmap(const wxSize&) override { return m_bitmap; }

 private:
  wxBitmap m_bitmap;
};

}  // namespace

CIconComboBox::CIconComboBox(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxBitmapComboBox(parent, id, wxString(), pos, size, 0, nullptr, wxCB_READONLY),
      m_geometry(IconItemGeometry(WindowDpi(parent))) {
  // Long names are cut with an ellipsis: otherwise GTK lays a row out wider than the box and
  // shifts the glyph out of sight to the left, and measuring every name's full width makes a
  // list of 932 icons open slowly.
  GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(GetHandle()));
  for (GList* cell = cells; cell; cell = cell->next)
    if (GTK_IS_CELL_RENDERER_TEXT(cell->data)) g_object_set(cell->data, "ellipsize", PANGO_ELLIPSIZE_END, nullptr);
  g_list_free(cells);
  // The entries drop down as a scrolled list rather than a menu: GTK makes a menu item per entry
  // each time the list changes, which takes a noticeable while for 932 icons; the list opens at
  // once, and screen readers read its rows.
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, "combobox { -GtkComboBox-appears-as-list: true; }", -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(GetHandle()), GTK_STYLE_PROVIDER(provider),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(provider);
}

CIconComboBox::~CIconComboBox() = default;

void CIconComboBox::SetIconFont(const std::u16string& iconFont, const CHostContext& host) {
  m_strIconFont = iconFont;
  m_host = host;
  m_glyphCache.clear();
  const std::u16string file = IsFontAwesome(iconFont) ? FontAwesomeFileName(host) : IconFontFileName(host, iconFont);
  m_fontFile = torrelux::Utf16ToUtf8(file);
  m_renderer = m_fontFile.empty() ? nullptr : std::make_unique<CGlyphRenderer>(m_fontFile);
}

std::u16string CIconComboBox::GlyphOf(const std::u16string& name) {
  if (IsFontAwesome(m_strIconFont)) return GetFontAwesomeGlyph(name);
  if (IsMaterialIcons(m_strIconFont)) return GetMaterialIconGlyph(name);
  return IconFontGlyph(m_host, m_glyphCache, m_strIconFont, name);
}

void CIconComboBox::AppendIcons(const std::vector<std::u16string>& names) {
  Freeze();
  for (const std::u16string& name : names) AppendIcon(name);
  Thaw();
}

int CIconComboBox::AppendIcon(const std::u16string& name) {
  const int index = static_cast<int>(GetCount());
  return Append(wxString(torrelux::Utf16ToUtf8(name).c_str(), wxConvUTF8), EntryBitmap(index, name));
}

wxBitmapBundle CIconComboBox::EntryBitmap(int index, const std::u16string& name) {
  // The bitmap spans the item's height and reaches the name, which the toolkit draws after it;
  // the glyph sits in its box inside, in the text colour on a transparent ground. It has the
  // window's logical pixels.
  const CIconItemGeometry& g = m_geometry;
  const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
  wxImage image(g.textLeft, g.itemHeight);
  image.SetRGB(wxRect(0, 0, g.textLeft, g.itemHeight), text.Red(), text.Green(), text.Blue());
  image.InitAlpha();
  unsigned char* alpha = image.GetAlpha();
  std::fill_n(alpha, static_cast<size_t>(g.textLeft) * g.itemHeight, 0);
  const char32_t code = index > 0 && m_renderer ? FirstCodePoint(GlyphOf(name)) : 0;
  const CGlyphImage* glyph =
      code ? CachedGlyph(*m_renderer, {m_fontFile, g.glyphEm, g.glyphWidth, g.itemHeight, code}) : nullptr;
  if (glyph) {
    for (int y = 0; y < glyph->height; ++y)
      for (int x = 0; x < glyph->width && g.glyphLeft + x < g.textLeft; ++x)
        alpha[static_cast<size_t>(y) * g.textLeft + g.glyphLeft + x] = glyph->coverage[static_cast<size_t>(y) * glyph->width + x];
  }
  return wxBitmapBundle::FromImpl(new CUnscaledBitmap(wxBitmap(image)));
}
