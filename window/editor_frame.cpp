/*
 * The editor's main window, which turns menu, toolbar and canvas commands into calls on
 * CEditorDocument. A handler typically asks for what it needs in a dialog, calls the document,
 * shows an exception as an error box and ends in AfterChange, which brings the canvas, the title,
 * the menus and the live page up to date. Before New, Open, a recent project or an ordinary close
 * drops the project, KeepNoChangesUnasked offers to save it. A timer watches the file for changes
 * by other programs and offers a reload in a bar above the page. Folders, window size and recent
 * projects go through the settings store.
 */
#include "window/editor_frame.h"

#include <wx/aboutdlg.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/infobar.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/numdlg.h>
#include <wx/progdlg.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "framework/files.h"
#include "framework/help_document.h"
#include "framework/program.h"
#include "torrelux/text.h"
#include "window/live_page_pane.h"
#include "window/live_page_split.h"
#include "window/page_canvas.h"

namespace {

// The recent projects take one unbroken range of ids at the end, bound as a whole to OnRecent,
// which gets the list index by subtraction. New ids belong before kIdRecentFirst, or they would
// fall into that range.
enum {
  kIdWidth = wxID_HIGHEST + 1,
  kIdBreakpoint,
  kIdSiteStructure,
  kIdSiteFolder,
  kIdPublish,
  kIdPublishSite,
  kIdPreviewInBrowser,
  kIdAddMenu,
  kIdLivePage,
  kIdReload,
  kIdSubmenus,
  kIdRecentFirst,
  kIdRecentLast = kIdRecentFirst + static_cast<int>(CRecentProjects::kMaxProjects) - 1,
};

// How often the window looks whether another program changed its project.
constexpr int kDiskCheckMilliseconds = 500;

constexpr char kProjectFiles[] = "Torrelux projects (*.trlx)|*.trlx|All files|*";
constexpr char kSiteFiles[] = "Site structures (*.xml)|*.xml|All files|*";

// The document holds its text as UTF-8 and wxWidgets as wxString; this pair converts at the border
// between them.
wxString Wx(const std::string& utf8) { return wxString::FromUTF8(utf8); }
std::string Utf8(const wxString& text) { return text.utf8_string(); }

// The module's toolbar picture (a cairo image surface, which the caller owns) as a bitmap.
wxBitmap BitmapOf(cairo_surface_t* surface) {
  if (!surface) return wxBitmap();
  // Cairo may still hold back drawing; the flush makes the pixels in memory complete before they
  // are read.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  // Both formats keep a pixel in 32 bits with red, green and blue in the same places, so one loop
  // serves them. A surface in any other format gives an empty bitmap, and it is destroyed on this
  // way out too.
  if (width <= 0 || height <= 0 || (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32)) {
    cairo_surface_destroy(surface);
    return wxBitmap();
  }
  wxImage image(width, height);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint32_t pixel;
      // Rows are `stride` bytes apart, which can be more than width * 4. Cairo stores a pixel as a
      // 32-bit number in the machine's byte order, so it is read as one: 0xFF3366CC gives red
      // 0x33, green 0x66 and blue 0xCC, and the alpha is dropped.
      std::memcpy(&pixel, data + y * stride + x * 4, 4);
      image.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
  cairo_surface_destroy(surface);
  return wxBitmap(image);
}

std::string ListOf(const std::vector<std::string>& names) {
  std::string list;
  // The line break leads each name, so the list can follow a colon directly, and no names give an
  // empty text.
  for (const std::string& name : names) list += "\n" + name;
  return list;
}

}  // namespace

CEditorFrame::CEditorFrame(const ExtensionModule& module, torrelux::CSettingsStore* store, const std::string& path)
    : wxFrame(nullptr, wxID_ANY, "Torrelux"), m_document(module), m_recent(store), m_settings(store) {
  BuildMenuBar();
  BuildToolBar();
  CreateStatusBar();
  m_diskChange = new wxInfoBar(this);
  m_diskChange->AddButton(kIdReload, "&Reload");
  m_diskChange->Bind(wxEVT_BUTTON, &CEditorFrame::OnReload, this, kIdReload);
  m_livePage = new CLivePageSplit(this, m_document, store);
  auto* layout = new wxBoxSizer(wxVERTICAL);
  layout->Add(m_diskChange, wxSizerFlags().Expand());
  layout->Add(m_livePage, wxSizerFlags(1).Expand());
  SetSizer(layout);
  m_livePage->onStatus = [this](const std::string& text) { SetStatusText(Wx(text)); };
  // The split is the canvas's parent, so it is made first and is handed the canvas afterwards.
  m_canvas = new CPageCanvas(m_livePage, m_document);
  m_livePage->SetCanvas(m_canvas);
  // A new selection leaves the project as it is, so only what depends on the selection is updated:
  // the title and menus, and the menu on the live page.
  m_canvas->onSelectionChanged = [this] {
    UpdateTitleAndMenus();
    m_livePage->ShowMenu(MenuToActOn());
  };
  m_canvas->onOpenProperties = [this] {
    // OnProperties does not look at its event, so an empty one will do.
    wxCommandEvent event;
    OnProperties(event);
  };
  int width = 900, height = 640;
  m_settings.Size(width, height);
  // The size is kept in display-independent pixels; OnClose converts it back with ToDIP before
  // storing it.
  SetSize(FromDIP(wxSize(width, height)));
  Bind(wxEVT_CLOSE_WINDOW, &CEditorFrame::OnClose, this);
  m_diskCheck.Bind(wxEVT_TIMER, &CEditorFrame::OnDiskCheck, this);
  m_diskCheck.Start(kDiskCheckMilliseconds);
  // Opening selects a menu and refreshes the window, so it has to wait until the bars and the
  // canvas exist. If it fails, the window keeps the new project that the document started with.
  if (!path.empty()) OpenProject(path);
  AfterChange();
  m_canvas->SetFocus();
}

CEditorFrame::~CEditorFrame() {
  // With an error code remove_all reports a failure instead of throwing; an exception leaving a
  // destructor would end the program.
  std::error_code ignored;
  if (!m_previewFolder.empty()) std::filesystem::remove_all(m_previewFolder, ignored);
}

void CEditorFrame::BuildMenuBar() {
  auto* file = new wxMenu;
  file->Append(wxID_NEW, "&New\tCtrl+N");
  file->Append(wxID_OPEN, "&Open...\tCtrl+O");
  // Kept as a member because FillRecentMenu empties and refills it while the window lives.
  m_recentMenu = new wxMenu;
  file->AppendSubMenu(m_recentMenu, "Open &Recent");
  file->Append(wxID_SAVE, "&Save\tCtrl+S");
  file->Append(wxID_SAVEAS, "Save &As...\tCtrl+Shift+S");
  file->AppendSeparator();
  file->Append(wxID_EXIT, "&Quit\tCtrl+Q");

  auto* edit = new wxMenu;
  edit->Append(wxID_UNDO, "&Undo\tCtrl+Z");
  edit->Append(wxID_REDO, "&Redo\tCtrl+Shift+Z");

  auto* menu = new wxMenu;
  menu->Append(kIdAddMenu, "&Add Torrelux\tCtrl+Shift+N");
  menu->Append(wxID_PROPERTIES, "&Properties...\tAlt+Enter");
  menu->Append(kIdWidth, "&Width...\tCtrl+Shift+W");
  menu->Append(wxID_DELETE, "&Delete\tDel");
  menu->AppendSeparator();
  menu->Append(kIdBreakpoint, "&Breakpoint...\tCtrl+B");

  auto* site = new wxMenu;
  site->Append(kIdSiteStructure, "Site &Structure...\tCtrl+Shift+T");
  site->Append(kIdSiteFolder, "Site &Folder...\tCtrl+Shift+F");

  auto* view = new wxMenu;
  view->AppendCheckItem(kIdLivePage, "&Live page\tF11");

  auto* publish = new wxMenu;
  publish->Append(kIdPublish, "&Publish...\tCtrl+E");
  publish->Append(kIdPublishSite, "Publish into Site &Pages\tCtrl+Shift+E");
  publish->Append(kIdPreviewInBrowser, "Preview in &Browser\tF12");
  publish->AppendSeparator();
  publish->AppendCheckItem(kIdSubmenus, "&Sub-menus",
                           "Show the children of the top-level items as sub-menus on the page");

  auto* help = new wxMenu;
  help->Append(wxID_HELP_CONTENTS, "&Contents\tF1");
  help->Append(wxID_ABOUT, "&About Torrelux");

  auto* bar = new wxMenuBar;
  bar->Append(file, "&File");
  bar->Append(edit, "&Edit");
  bar->Append(menu, "&Menu");
  bar->Append(view, "&View");
  bar->Append(site, "&Site");
  bar->Append(publish, "&Publish");
  bar->Append(help, "&Help");
  SetMenuBar(bar);

  using Handler = void (CEditorFrame::*)(wxCommandEvent&);
  // Commands that only need a handler method are listed here; a new one needs its line here as
  // well as its menu item above, or choosing it does nothing.
  const std::pair<int, Handler> handlers[] = {
      {wxID_NEW, &CEditorFrame::OnNew},
      {wxID_OPEN, &CEditorFrame::OnOpen},
      {wxID_SAVE, &CEditorFrame::OnSave},
      {wxID_SAVEAS, &CEditorFrame::OnSaveAs},
      {wxID_EXIT, &CEditorFrame::OnQuit},
      {wxID_UNDO, &CEditorFrame::OnUndo},
      {wxID_REDO, &CEditorFrame::OnRedo},
      {kIdAddMenu, &CEditorFrame::OnAddMenu},
      {wxID_PROPERTIES, &CEditorFrame::OnProperties},
      {kIdWidth, &CEditorFrame::OnWidth},
      {wxID_DELETE, &CEditorFrame::OnDelete},
      {kIdBreakpoint, &CEditorFrame::OnBreakpoint},
      {wxID_HELP_CONTENTS, &CEditorFrame::OnHelpContents},
      {wxID_ABOUT, &CEditorFrame::OnAbout},
      {kIdSiteStructure, &CEditorFrame::OnSiteStructure},
      {kIdSiteFolder, &CEditorFrame::OnSiteFolder},
      {kIdPublishSite, &CEditorFrame::OnPublishSite},
      {kIdPublish, &CEditorFrame::OnPublish},
      {kIdPreviewInBrowser, &CEditorFrame::OnPreviewInBrowser},
  };
  for (const auto& [id, handler] : handlers) Bind(wxEVT_MENU, handler, this, id);
  Bind(wxEVT_MENU, &CEditorFrame::OnRecent, this, kIdRecentFirst, kIdRecentLast);
  // Showing the live page is a matter of the window, not of the project, so there is no undo step
  // and no AfterChange.
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_livePage->ShowLive(!m_livePage->IsLiveShown()); }, kIdLivePage);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Check(m_livePage->IsLiveShown()); }, kIdLivePage);
  Bind(
      wxEVT_MENU,
      [this](wxCommandEvent&) {
        m_document.SetSubmenus(!m_document.Submenus());
        AfterChange();
      },
      kIdSubmenus);
  // The tick is read from the document each time instead of being kept here, so it also follows an
  // undo, a redo or another project being opened.
  Bind(
      wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Check(m_document.Submenus()); }, kIdSubmenus);
}

void CEditorFrame::BuildToolBar() {
  wxToolBar* toolbar = CreateToolBar(wxTB_HORIZONTAL | wxTB_TEXT);
  const wxString text = Wx(torrelux::Utf16ToUtf8(m_document.Module().ToolbarText()));
  // BitmapOf takes over the surface and destroys it. A module without a usable picture yields an
  // empty bitmap, and the tool is added all the same.
  toolbar->AddTool(kIdAddMenu, text, BitmapOf(m_document.Module().ToolbarBitmap()), "Add a " + text + " menu to the page");
  toolbar->Realize();
}

void CEditorFrame::FillRecentMenu() {
  while (m_recentMenu->GetMenuItemCount() > 0) m_recentMenu->Destroy(m_recentMenu->FindItemByPosition(0));
  const std::vector<std::string>& paths = m_recent.Paths();
  for (size_t i = 0; i < paths.size(); ++i) {
    wxString label = Wx(paths[i]);
    // In a menu label a single "&" marks the access key, so "R&D.trlx" has to be written
    // "R&&D.trlx" to be shown as it is.
    label.Replace("&", "&&");
    // The first path gets kIdRecentFirst and the label "&1 ...". The list must not grow past
    // kMaxProjects, as further ids would lie outside the range bound to OnRecent.
    m_recentMenu->Append(kIdRecentFirst + static_cast<int>(i), wxString::Format("&%zu %s", i + 1, label));
  }
  if (paths.empty()) m_recentMenu->Append(wxID_ANY, "No recent projects")->Enable(false);
}

void CEditorFrame::UpdateTitleAndMenus() {
  SetTitle(Wx(m_document.Title()));
  wxMenuBar* bar = GetMenuBar();
  const CEditHistory& history = m_document.History();
  // SetLabel replaces the shortcut along with the text, so it is added again each time. After a
  // change of width the label is "&Undo Width" with Ctrl+Z.
  bar->SetLabel(wxID_UNDO, Wx(history.CanUndo() ? "&Undo " + history.UndoName() : "&Undo") + "\tCtrl+Z");
  bar->SetLabel(wxID_REDO, Wx(history.CanRedo() ? "&Redo " + history.RedoName() : "&Redo") + "\tCtrl+Shift+Z");
  bar->Enable(wxID_UNDO, history.CanUndo());
  bar->Enable(wxID_REDO, history.CanRedo());
  // Tests whether there is a selection, not its number, so the menu at index 0 counts as selected.
  const bool selected = m_canvas && m_canvas->Selection();
  for (const int id : {int(wxID_PROPERTIES), int(kIdWidth), int(wxID_DELETE)}) bar->Enable(id, selected);
  const bool any = m_document.MenuCount() > 0;
  bar->Enable(kIdPublish, any);
  bar->Enable(kIdPreviewInBrowser, any);
  bar->Enable(kIdPublishSite, any && !m_document.SiteFolder().empty());
  // With a menu selected and breakpoint 480 this reads "Menu 1: 7 items, 200 pixels wide;
  // breakpoint 480"; at the default of -1 the last part is left out.
  std::string status = selected ? m_document.Describe(*m_canvas->Selection()) : "No menu selected";
  if (m_document.Breakpoint() != -1) status += "; breakpoint " + std::to_string(m_document.Breakpoint());
  SetStatusText(Wx(status));
  FillRecentMenu();
}

// The document does not tell the window about changes, so a command that changes it has to call
// this. A new selection is set beforehand, as the menus and the live page go by it. The
// constructor can get here by way of OpenProject.
void CEditorFrame::AfterChange() {
  // What the bar offered is past once the project is opened, saved or started anew.
  if (m_diskChange && !m_document.ChangedOnDisk()) m_diskChange->Dismiss();
  if (m_canvas) m_canvas->Refresh();
  UpdateTitleAndMenus();
  if (m_canvas) m_livePage->ShowMenu(MenuToActOn());
}

void CEditorFrame::ShowError(const std::string& message) {
  wxMessageDialog dialog(this, Wx(message), "Torrelux", wxOK | wxICON_ERROR);
  dialog.ShowModal();
}

// A single menu needs no selection to be published or shown live; with two or more and none
// selected there is no answer, and the caller has to deal with that. Uses m_canvas untested, so it
// must exist.
std::optional<size_t> CEditorFrame::MenuToActOn() {
  if (m_canvas->Selection()) return m_canvas->Selection();
  if (m_document.MenuCount() == 1) return 0;
  return std::nullopt;
}

// True means that the caller may drop the project: it had no changes, they were saved, or the user
// discarded them.
bool CEditorFrame::KeepNoChangesUnasked() {
  if (!m_document.IsModified()) return true;
  wxMessageDialog ask(this, Wx("Save the changes to \"" + m_document.Name() + "\"?"), "Torrelux",
                      wxYES_NO | wxCANCEL | wxICON_QUESTION);
  ask.SetExtendedMessage("Discarded changes are lost.");
  ask.SetYesNoCancelLabels("&Save", "&Discard", "&Cancel");
  switch (ask.ShowModal()) {
    // A save that fails, or whose file chooser is cancelled, gives false and so stops the command
    // that asked.
    case wxID_YES: return SaveProject();
    case wxID_NO: return true;
    default: return false;
  }
}

bool CEditorFrame::OpenProject(const std::string& path) {
  try {
    m_document.Open(path);
  } catch (const std::exception& e) {
    ShowError("The project could not be opened.\n" + std::string(e.what()));
    // A listed project that no longer opens is taken off the recent list. The AfterChange below
    // then rebuilds the menu, although the document itself has not changed.
    if (std::find(m_recent.Paths().begin(), m_recent.Paths().end(), path) != m_recent.Paths().end()) m_recent.Remove(path);
    AfterChange();
    return false;
  }
  m_recent.Add(path);
  m_settings.SetFolder(EFolder::kProject, std::filesystem::path(path).parent_path().string());
  // An index selected in the former project means nothing in this one, so the selection starts at
  // the first menu, or at none when the project is empty.
  m_canvas->Select(m_document.MenuCount() > 0 ? std::optional<size_t>(0) : std::nullopt);
  AfterChange();
  // An unreadable site does not undo the opening: the user is told, and the result is still true.
  if (!m_document.SiteProblem().empty())
    ShowError("The site structure kept with the project could not be read, so no pages are offered.\n" +
              m_document.SiteProblem());
  return true;
}

bool CEditorFrame::SaveProject() {
  if (m_document.Path().empty()) return SaveProjectAs();
  // Looked at once, and the answer is passed to Save. If it was false and another program writes
  // the file after this, Save looks again under its lock and throws, so that change is not
  // overwritten without a question.
  const bool changedOnDisk = m_document.ChangedOnDisk();
  if (changedOnDisk) {
    wxMessageDialog ask(this, Wx("\"" + m_document.Name() + "\" was changed by another program since it was opened."),
                        "Torrelux", wxYES_NO | wxICON_WARNING);
    ask.SetExtendedMessage("Saving replaces that program's changes with this window's project.");
    ask.SetYesNoLabels("&Save Over It", "&Cancel");
    if (ask.ShowModal() != wxID_YES) return false;
  }
  try {
    m_document.Save(changedOnDisk);
  } catch (const std::exception& e) {
    ShowError("The project could not be saved; the file on disk is as it was.\n" + std::string(e.what()));
    return false;
  }
  m_recent.Add(m_document.Path());
  AfterChange();
  return true;
}

bool CEditorFrame::SaveProjectAs() {
  std::filesystem::path path = Choose(EChooser::kSaveProject, m_settings.Folder(EFolder::kProject), m_document.Name());
  if (path.empty()) return false;
  if (!path.has_extension()) path += ".trlx";
  try {
    m_document.SaveAs(path.string());
  } catch (const std::exception& e) {
    ShowError("The project could not be saved; the file on disk is as it was.\n" + std::string(e.what()));
    return false;
  }
  m_recent.Add(path.string());
  m_settings.SetFolder(EFolder::kProject, path.parent_path().string());
  AfterChange();
  return true;
}

std::string CEditorFrame::Choose(EChooser kind, const std::string& folder, const std::string& name) {
  if (kind == EChooser::kPublishFolder || kind == EChooser::kSiteFolder) {
    // The folder to publish to may be a new one, but the site folder is read at once and so must
    // exist. An empty result means that the user cancelled, here and below.
    wxDirDialog chooser(this, kind == EChooser::kPublishFolder ? "Publish To Folder" : "Site Folder", Wx(folder),
                        wxDD_DEFAULT_STYLE | (kind == EChooser::kSiteFolder ? wxDD_DIR_MUST_EXIST : 0));
    return chooser.ShowModal() == wxID_OK ? Utf8(chooser.GetPath()) : std::string();
  }
  struct Form {
    const char* title;
    const char* files;
    long style;
  };
  static const std::map<EChooser, Form> forms = {
      {EChooser::kOpenProject, {"Open Project", kProjectFiles, wxFD_OPEN | wxFD_FILE_MUST_EXIST}},
      {EChooser::kSaveProject, {"Save Project As", kProjectFiles, wxFD_SAVE | wxFD_OVERWRITE_PROMPT}},
      {EChooser::kSiteStructure, {"Site Structure", kSiteFiles, wxFD_OPEN | wxFD_FILE_MUST_EXIST}},
  };
  // at() throws for a kind without an entry, so a new kind of file chooser needs its line in the
  // table above.
  const Form& form = forms.at(kind);
  wxFileDialog chooser(this, form.title, Wx(folder), Wx(name), form.files, form.style);
  return chooser.ShowModal() == wxID_OK ? Utf8(chooser.GetPath()) : std::string();
}

void CEditorFrame::OnNew(wxCommandEvent&) {
  if (!KeepNoChangesUnasked()) return;
  m_document.New();
  // New makes a project with one menu, so index 0 exists.
  m_canvas->Select(0);
  AfterChange();
}

void CEditorFrame::OnOpen(wxCommandEvent&) {
  if (!KeepNoChangesUnasked()) return;
  const std::string path = Choose(EChooser::kOpenProject, m_settings.Folder(EFolder::kProject), {});
  if (!path.empty()) OpenProject(path);
}

void CEditorFrame::OnRecent(wxCommandEvent& event) {
  // The third entry has the id kIdRecentFirst + 2 and so the index 2.
  const size_t index = static_cast<size_t>(event.GetId() - kIdRecentFirst);
  if (index >= m_recent.Paths().size() || !KeepNoChangesUnasked()) return;
  // A copy, because OpenProject adds to or removes from the list that Paths() refers to.
  const std::string path = m_recent.Paths()[index];
  OpenProject(path);
}

void CEditorFrame::OnSave(wxCommandEvent&) { SaveProject(); }

void CEditorFrame::OnSaveAs(wxCommandEvent&) { SaveProjectAs(); }

// Sends a close event, so quitting passes through the same question in OnClose as closing the
// window.
void CEditorFrame::OnQuit(wxCommandEvent&) { Close(); }

void CEditorFrame::OnClose(wxCloseEvent& event) {
  // A forced close cannot be vetoed, so the user is not asked.
  if (event.CanVeto() && !KeepNoChangesUnasked()) {
    event.Veto();
    return;
  }
  const wxSize size = ToDIP(GetSize());
  m_settings.SetSize(size.x, size.y);
  if (CLivePagePane* pane = m_livePage->Pane()) {
    pane->Close();
    // Closed while the live page waits for a script's answer: the window goes once the wait is
    // over, because the wait returns into the pane.
    if (pane->WaitingForScript()) {
      // The forced close comes back into OnClose from the event loop, and as it cannot be vetoed
      // the question is not put a second time.
      CallAfter([this] { Close(true); });
      return;
    }
  }
  // wxWidgets deletes a frame only after its pending events are handled, so this is fine within
  // its own handler.
  Destroy();
}

void CEditorFrame::OnDiskCheck(wxTimerEvent&) {
  // True once for each new form of the file; otherwise the bar would be shown again at every tick
  // of the timer.
  if (!m_document.DiskChangeToOffer()) return;
  const bool gone = !std::filesystem::exists(m_document.Path());
  m_diskChange->ShowMessage(
      Wx("\"" + m_document.Name() + "\" was " + (gone ? "removed" : "changed") + " by another program." +
         (gone ? "" : " Reload it to see that program's changes; this window's unsaved changes are then lost.")),
      wxICON_WARNING);
}

void CEditorFrame::OnReload(wxCommandEvent&) {
  // An info bar closes by itself on a button only when the event is left to it; this handler
  // consumes the event, so it closes the bar.
  m_diskChange->Dismiss();
  // Goes without KeepNoChangesUnasked, as the message for a changed file has said that unsaved
  // changes are lost. A reload that succeeds also clears the undo history; one that fails leaves
  // the project as it is.
  OpenProject(m_document.Path());
}

void CEditorFrame::OnUndo(wxCommandEvent&) {
  if (m_document.Undo()) AfterChange();
}

void CEditorFrame::OnRedo(wxCommandEvent&) {
  if (m_document.Redo()) AfterChange();
}

void CEditorFrame::OnAddMenu(wxCommandEvent&) {
  const size_t index = m_document.AddMenu();
  // Selects the added menu, so that Properties, Width and Delete act on it next.
  m_canvas->Select(index);
  AfterChange();
}

void CEditorFrame::OnProperties(wxCommandEvent&) {
  const std::optional<size_t> index = m_canvas->Selection();
  if (!index) return;
  // A sheet that is cancelled, or left with nothing changed, records no step and needs no refresh.
  if (m_document.EditProperties(*index, this)) AfterChange();
  m_canvas->SetFocus();
}

void CEditorFrame::OnWidth(wxCommandEvent&) {
  const std::optional<size_t> index = m_canvas->Selection();
  if (!index) return;
  const RECT& rect = m_document.Menu(*index).rect;
  // A menu from 24 to 224 offers 200. The left edge stays and the right one moves, and entering
  // the same width again records no step.
  wxNumberEntryDialog ask(this, "The menu's width on the page, in pixels.", "&Width:", "Menu Width",
                          rect.right - rect.left, 16, 10000);
  if (ask.ShowModal() != wxID_OK) return;
  m_document.SetWidth(*index, static_cast<int>(ask.GetValue()));
  AfterChange();
}

void CEditorFrame::OnDelete(wxCommandEvent&) {
  const std::optional<size_t> index = m_canvas->Selection();
  if (!index) return;
  // There is no question beforehand, as the deletion is one undo step that holds the whole record.
  m_document.DeleteMenu(*index);
  AfterChange();
}

void CEditorFrame::OnBreakpoint(wxCommandEvent&) {
  wxNumberEntryDialog ask(this,
                          "The screen width whose font size the menus show and the property sheet edits;\n"
                          "-1 is the size for every screen without one of its own.",
                          "&Breakpoint:", "Responsive Breakpoint", m_document.Breakpoint(), -1, 32767);
  if (ask.ShowModal() != wxID_OK) return;
  // Applies to all the menus at once but is no change of the project: it cannot be undone and puts
  // no "*" in the title.
  m_document.SetBreakpoint(static_cast<int>(ask.GetValue()));
  AfterChange();
}

void CEditorFrame::OnSiteStructure(wxCommandEvent&) {
  ChooseSite(EChooser::kSiteStructure, "The site structure could not be read.");
}

void CEditorFrame::OnSiteFolder(wxCommandEvent&) {
  ChooseSite(EChooser::kSiteFolder, "The site folder could not be read.");
}

void CEditorFrame::ChooseSite(EChooser kind, const std::string& failure) {
  const std::string path = Choose(kind, m_settings.Folder(EFolder::kSite), {});
  if (path.empty()) return;
  const bool folder = kind == EChooser::kSiteFolder;
  try {
    if (folder)
      m_document.SetSiteFolder(path);
    else
      m_document.SetSiteFile(path);
  } catch (const std::exception& e) {
    // An unreadable file or folder throws before the document changes, so there is nothing to take
    // back or refresh.
    ShowError(failure + "\n" + e.what());
    return;
  }
  // Remembers the folder to start in next time: a chosen folder itself, or for "/s/map.xml" its
  // parent "/s".
  m_settings.SetFolder(EFolder::kSite, folder ? path : std::filesystem::path(path).parent_path().string());
  AfterChange();
}

void CEditorFrame::OnPublishSite(wxCommandEvent&) {
  // A site of many pages shows how far the publish is; a small one is done before a bar would show.
  constexpr size_t kPagesForProgress = 50;
  std::unique_ptr<wxProgressDialog> progress;
  // Called after each page. With 49 pages no bar is made; with 50 the first call makes it, and it
  // then counts on as "1 of 50 pages". It has no cancel button, so the result of Update is not
  // needed.
  const auto advance = [&](size_t done, size_t total) {
    if (!progress && total >= kPagesForProgress)
      progress = std::make_unique<wxProgressDialog>("Publish into Site Pages", "Putting the menus into the pages...",
                                                    static_cast<int>(total), this, wxPD_APP_MODAL | wxPD_AUTO_HIDE);
    if (progress)
      progress->Update(static_cast<int>(done), Wx(std::to_string(done) + " of " + std::to_string(total) + " pages"));
  };
  IntoResult result;
  try {
    result = m_document.PublishSite(advance);
  } catch (const std::exception& e) {
    // The bar is modal for the whole program and would block the message box, so it has to go
    // first, here and after a success.
    progress.reset();
    ShowError("Nothing was published.\n" + std::string(e.what()));
    return;
  }
  progress.reset();
  const std::string summary = IntoSummary(result);
  SetStatusText(Wx(m_document.SiteFolder() + ": " + summary));
  std::string details;
  // Skipped pages and missing linked files do not fail the publish; each gets a line in the
  // details, and having any turns the message into a warning.
  for (const auto& [page, reason] : result.skipped) details += page + ": " + reason + "\n";
  for (const std::string& file : result.missingLinkedFiles) details += file + ": the linked file does not exist\n";
  wxMessageDialog dialog(this, Wx("The menus were published into " + m_document.SiteFolder() + ": " + summary + "."),
                         "Torrelux", wxOK | (details.empty() ? wxICON_INFORMATION : wxICON_WARNING));
  if (!details.empty()) dialog.SetExtendedMessage(Wx(details));
  dialog.ShowModal();
}

// Returns the published page, or an empty path once the user has been told why there is none, so
// callers just return on an empty one. Missing linked files are reported too but still give the
// page.
std::filesystem::path CEditorFrame::PublishInto(const std::filesystem::path& folder) {
  const std::optional<size_t> index = MenuToActOn();
  if (!index) {
    ShowError("Select the menu to publish: a page holds one menu at a time.");
    return {};
  }
  PublishResult result;
  try {
    result = m_document.Publish(*index, folder);
  } catch (const std::exception& e) {
    ShowError("Nothing was published.\n" + std::string(e.what()));
    return {};
  }
  if (!result.missingLinkedFiles.empty())
    ShowError("The menu was published, but these linked files do not exist and were left out:" +
              ListOf(result.missingLinkedFiles));
  return result.page;
}

void CEditorFrame::OnPublish(wxCommandEvent&) {
  const std::filesystem::path folder = Choose(EChooser::kPublishFolder, m_settings.Folder(EFolder::kPublish), {});
  if (folder.empty()) return;
  const std::filesystem::path page = PublishInto(folder);
  if (page.empty()) return;
  // Remembered only after a publish that worked, so a folder that failed is not offered next time.
  m_settings.SetFolder(EFolder::kPublish, folder.string());
  SetStatusText(Wx("Published " + page.string()));
}

void CEditorFrame::OnPreviewInBrowser(wxCommandEvent&) {
  // One temporary folder serves all previews of this window, and the destructor removes it.
  if (m_previewFolder.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "torrelux-preview-XXXXXX").string();
    // mkdtemp writes the folder's real name over the six X in `pattern`. The member is set only on
    // success, so after a failure the next preview tries again.
    if (!mkdtemp(pattern.data())) {
      ShowError("No folder for the preview could be made in " + std::filesystem::temp_directory_path().string() + ".");
      return;
    }
    m_previewFolder = pattern;
  }
  const std::filesystem::path page = PublishInto(m_previewFolder / "site");
  if (page.empty()) return;
  if (!torrelux::OpenWithDefaultApplication(page.string()))
    ShowError("The browser could not be started; the preview is " + page.string() + ".");
  else
    SetStatusText(Wx("Opened " + page.string() + " in the browser"));
}

void CEditorFrame::OnHelpContents(wxCommandEvent&) {
  // The module's own help document, the one its property sheet's Help opens.
  const std::string help =
      torrelux::Utf16ToUtf8(torrelux::HelpFileName(torrelux::Utf8ToUtf16(m_document.Module().Path())));
  // Looks for the document first, so that a missing one and a missing program to open it get
  // different messages.
  if (!torrelux::PathExists(help))
    ShowError("The help document " + help + " is not there; it is built and installed with Torrelux.");
  else if (!torrelux::OpenWithDefaultApplication(help))
    ShowError("No program to open the help document " + help + " could be started.");
}

void CEditorFrame::OnAbout(wxCommandEvent&) {
  wxAboutDialogInfo about;
  about.SetName("Torrelux");
  about.SetVersion(TORRELUX_VERSION);
  // The path tells which module file the window is working with.
  about.SetDescription(
      Wx(torrelux::Utf16ToUtf8(m_document.Module().Description()) + "\nModule: " + m_document.Module().Path()));
  wxAboutBox(about, this);
}
