// The site structure of the dialogs' GUI tests, and steps they share.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "editor/select_page_dlg.h"
#include "tests/editor/dialog_driver.h"

namespace gui_site {

// About lies two folders deep and has two bookmarks, Home is the current page, and the last page
// has accented letters and no bookmark.
inline constexpr const char16_t* kSite =
    u"<site>"
    u"<page name=\"Home\" url=\"./index.html\" current_page=\"true\"><bookmark name=\"top\"/></page>"
    u"<folder name=\"Docs\"><folder name=\"Guides\">"
    u"<page name=\"About\" url=\"./docs/guides/about.html\"><bookmark name=\"team\"/><bookmark name=\"History\"/></page>"
    u"</folder></folder>"
    u"<page name=\"Caf\u00e9 \u00e0 la carte\" url=\"./cafe.html\"/>"
    u"</site>";

template <typename T>
T* Control(wxWindow* dialog, int id) {
  // Null both for an unknown id and for a control of another type, so test the result before using
  // it.
  return dynamic_cast<T*>(dialog->FindWindow(id));
}

inline void Click(wxWindow* control, bool twice = false, wxPoint at = wxDefaultPosition) {
  wxUIActionSimulator mouse;
  // `at` is in screen coordinates. The pause lets the move arrive before the button goes down.
  mouse.MouseMove(at == wxDefaultPosition ? gui_test::ScreenCentre(control) : at);
  gui_test::Pump(60);
  if (twice)
    mouse.MouseDblClick();
  else
    mouse.MouseClick();
  gui_test::Pump(120);
}

// Double-clicks the picker's row labelled `label`.
inline void DoubleClickRow(CSelectPageDlg* picker, std::u16string_view label) {
  const int node = picker->State().Tree().FindByLabel(label);
  ASSERT_GE(node, 0);
  const wxDataViewItem item = picker->ItemOfNode(node);
  // The row must be in view before its rectangle is asked for, hence the scroll and the pause
  // first.
  picker->Tree()->EnsureVisible(item);
  gui_test::Pump(100);
  const wxRect row = picker->Tree()->GetItemRect(item);
  ASSERT_FALSE(row.IsEmpty());
  wxWindow* rows = picker->Tree()->GetMainWindow();
  // Aims a third of the way across and halfway down: a 300 by 20 row at (0, 0) is clicked at (100,
  // 10), converted to screen coordinates.
  Click(rows, true, rows->ClientToScreen(wxPoint(row.x + row.width / 3, row.y + row.height / 2)));
}

}  // namespace gui_site
