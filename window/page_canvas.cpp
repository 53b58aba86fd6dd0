/*
 * Shows the menu page in a scrolling window and turns mouse and key input into a selection. Clicks
 * and keys go through Select, which stores the index, calls Refresh and then tells the listener.
 * Refresh brings selection, scroll range and accessible text in line with the document and queues
 * a repaint, so it has to be called after the document changes. Painting and hit testing convert
 * between window and page coordinates with the same scroll offset and Scale.
 */
#include "window/page_canvas.h"

#include <gtk/gtk.h>
#include <wx/dcclient.h>
#include <wx/graphics.h>
#include <wx/settings.h>

#include <cmath>

#include "window/page_picture.h"
#include "window/screen_dpi.h"

// The document is held by reference and must outlive the canvas. wxWANTS_CHARS lets arrow keys and
// Enter reach OnKey instead of serving dialog navigation.
CPageCanvas::CPageCanvas(wxWindow* parent, const CEditorDocument& document)
    : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL | wxWANTS_CHARS),
      m_document(document) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetScrollRate(10, 10);
  SetCanFocus(true);
  Bind(wxEVT_PAINT, &CPageCanvas::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CPageCanvas::OnLeftDown, this);
  Bind(wxEVT_LEFT_DCLICK, &CPageCanvas::OnLeftDouble, this);
  Bind(wxEVT_KEY_DOWN, &CPageCanvas::OnKey, this);
  if (document.MenuCount() > 0) m_selected = 0;
  Refresh();
}

double CPageCanvas::Scale() const { return ScreenDpi(this) / 96.0; }

void CPageCanvas::Select(std::optional<size_t> index) {
  // An index out of range clears the selection here, whereas Refresh moves a stale one to the last
  // menu.
  if (index && *index >= m_document.MenuCount()) index.reset();
  m_selected = index;
  Refresh();
  if (onSelectionChanged) onSelectionChanged();
}

void CPageCanvas::Refresh(bool eraseBackground, const wxRect* rect) {
  // After the document shrinks from 5 menus to 3, a selection of 4 becomes 2; with no menus left
  // it becomes none. The listener is not called for this correction.
  if (m_selected && *m_selected >= m_document.MenuCount())
    m_selected = m_document.MenuCount() > 0 ? std::optional<size_t>(m_document.MenuCount() - 1) : std::nullopt;
  const CPageSize page = PageExtent(m_document);
  // Rounding up keeps the last partial pixel reachable: 217 page pixels at scale 1.25 are 271.25,
  // so 272.
  SetVirtualSize(static_cast<int>(std::ceil(page.width * Scale())), static_cast<int>(std::ceil(page.height * Scale())));
  UpdateAccessibleText();
  wxScrolledCanvas::Refresh(eraseBackground, rect);
}

void CPageCanvas::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  // On GTK 3 a window's paint context is a cairo context: the objects draw straight into it.
  wxGraphicsContext* graphics = dc.GetGraphicsContext();
  auto* cr = graphics ? static_cast<cairo_t*>(graphics->GetNativeContext()) : nullptr;
  if (!cr) return;
  cairo_save(cr);
  const wxPoint origin = CalcScrolledPosition(wxPoint(0, 0));
  // The origin is in device pixels, so it is applied before the scale; the other order would
  // multiply the scroll offset.
  cairo_translate(cr, origin.x, origin.y);
  cairo_scale(cr, Scale(), Scale());
  const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
  DrawPage(cr, m_document, m_selected, highlight.GetRGB());
  // Drops the translation and scale, so the focus line below has to add the origin and scale by
  // itself.
  cairo_restore(cr);
  if (HasFocus() && m_selected) {
    // The keyboard focus: a dotted line around the selected menu's outline.
    const RECT& rect = m_document.Menu(*m_selected).rect;
    const double scale = Scale();
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // Five page pixels out, the line clears the selection outline of DrawPage. For a menu at left
    // 0 and scale 2 it starts at (0 + 16 - 5) * 2 = 22 from the origin.
    dc.DrawRectangle(origin.x + static_cast<int>((rect.left + kPageMargin - 5) * scale),
                     origin.y + static_cast<int>((rect.top + kPageMargin - 5) * scale),
                     static_cast<int>((rect.right - rect.left + 10) * scale),
                     static_cast<int>((rect.bottom - rect.top + 10) * scale));
  }
}

std::optional<size_t> CPageCanvas::MenuUnder(const wxPoint& point) const {
  const wxPoint page = CalcUnscrolledPosition(point);
  // Scrolled down by 100 at scale 2, a click at y 60 is page point (60 + 100) / 2 = 80; MenuAt
  // takes off the margin.
  return MenuAt(m_document, page.x / Scale(), page.y / Scale());
}

void CPageCanvas::OnLeftDown(wxMouseEvent& event) {
  SetFocus();
  Select(MenuUnder(event.GetPosition()));
  event.Skip();
}

void CPageCanvas::OnLeftDouble(wxMouseEvent& event) {
  Select(MenuUnder(event.GetPosition()));
  if (m_selected && onOpenProperties) onOpenProperties();
}

void CPageCanvas::OnKey(wxKeyEvent& event) {
  const size_t count = m_document.MenuCount();
  // Returning early also keeps count - 1 below from wrapping around.
  if (count == 0) return event.Skip();
  const size_t current = m_selected.value_or(0);
  switch (event.GetKeyCode()) {
    case WXK_LEFT:
    case WXK_UP:
      Select(m_selected && current > 0 ? current - 1 : 0);
      break;
    case WXK_RIGHT:
    case WXK_DOWN:
      // Stops at the last menu rather than cycling; without a selection, either direction picks
      // the first.
      Select(m_selected ? std::min(current + 1, count - 1) : 0);
      break;
    case WXK_HOME:
      Select(0);
      break;
    case WXK_END:
      Select(count - 1);
      break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
      if (event.GetModifiers() == wxMOD_NONE && m_selected && onOpenProperties) {
        onOpenProperties();
        break;
      }
      [[fallthrough]];
    default:
      event.Skip();
  }
}

void CPageCanvas::UpdateAccessibleText() {
  // The widget that takes the focus is the one assistive technologies announce.
  GtkWidget* widget = GetConnectWidget() ? GetConnectWidget() : GetHandle();
  if (!widget) return;
  AtkObject* accessible = gtk_widget_get_accessible(widget);
  const std::string name = m_selected ? m_document.Describe(*m_selected) : std::string("Page without a selected menu");
  const size_t count = m_document.MenuCount();
  const std::string description = "Page with " + std::to_string(count) + (count == 1 ? " menu" : " menus") +
                                  "; the arrow keys choose a menu, Enter opens its properties";
  atk_object_set_name(accessible, name.c_str());
  atk_object_set_description(accessible, (name + ". " + description).c_str());
}
