/*
 * Builds a modal sheet whose two pages share one data object, and leaves it to each page's
 * TransferDataFromWindow whether the user may move on. A page change asks the page being left; OK
 * asks every page in turn until one refuses, so a page can be read several times.
 */
#include "editor/property_sheet.h"

#include <wx/bookctrl.h>
#include <wx/button.h>

#include "editor/style_page.h"

CPropertySheet::CPropertySheet(wxWindow* parent, CPropertySheetData& data, int dpi, std::function<void()> openHelp,
                               MenuItemEditor editItem)
    : wxPropertySheetDialog(parent, wxID_ANY, "Torrelux"), m_openHelp(std::move(openHelp)) {
  wxBookCtrlBase* book = GetBookCtrl();
  book->AddPage(new CPropertiesDlg(book, data, dpi, std::move(editItem)), "General", true);
  book->AddPage(new CStylePage(book, data), "Style");
  CreateButtons(wxOK | wxCANCEL | wxHELP);
  LayoutDialog();

  // Leaving a page reads it; a page that refuses keeps the user there.
  book->Bind(wxEVT_BOOKCTRL_PAGE_CHANGING, [book](wxBookCtrlEvent& event) {
    const int old = event.GetOldSelection();
    if (old != wxNOT_FOUND && !book->GetPage(static_cast<size_t>(old))->TransferDataFromWindow()) event.Veto();
  });
  Bind(
      wxEVT_BUTTON,
      [this](wxCommandEvent&) {
        // The event is not skipped, so wxDialog's own OK handling does not run and a refusal
        // leaves the sheet open.
        if (ReadPages()) EndModal(wxID_OK);
      },
      wxID_OK);
  Bind(
      wxEVT_BUTTON,
      [this](wxCommandEvent&) {
        if (m_openHelp) m_openHelp();
      },
      wxID_HELP);
}

bool CPropertySheet::ReadPages() {
  wxBookCtrlBase* book = GetBookCtrl();
  // The page shown first, as the user sees it; then the others.
  const int shown = book->GetSelection();
  if (shown != wxNOT_FOUND && !book->GetPage(static_cast<size_t>(shown))->TransferDataFromWindow()) return false;
  for (size_t i = 0; i < book->GetPageCount(); ++i) {
    if (static_cast<int>(i) == shown || book->GetPage(i)->TransferDataFromWindow()) continue;
    // With page 0 shown and page 1 refusing, page 0 is read above, skipped at i = 0, and page 1 is
    // brought up here.
    book->SetSelection(i);
    return false;
  }
  return true;
}
