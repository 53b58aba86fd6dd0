// The editor window: the page with its menus, and every command in the menu bar with its
// accelerator. The commands are bound to the document's operations; the window adds only the
// choosers, the questions and the messages.
#pragma once

#include <wx/frame.h>
#include <wx/timer.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/settings_store.h"
#include "window/editor_document.h"
#include "window/recent_projects.h"
#include "window/window_settings.h"

class CLivePageSplit;
class CPageCanvas;
class wxInfoBar;
class wxMenu;

class CEditorFrame : public wxFrame {
 public:
  // A window over a new project, or the project at `path` when it is not empty (a project that
  // cannot be opened is reported and the new project stays). `store` keeps the window's size,
  // the recent projects and the last folders; it may be null.
  CEditorFrame(const ExtensionModule& module, torrelux::CSettingsStore* store, const std::string& path);
  ~CEditorFrame() override;

  CEditorDocument& Document() { return m_document; }
  CPageCanvas* Canvas() const { return m_canvas; }
  // The page canvas with the "Live page" pane beside it.
  CLivePageSplit* LivePage() const { return m_livePage; }
  // The folder Preview in Browser publishes into; empty before the first preview.
  const std::filesystem::path& PreviewFolder() const { return m_previewFolder; }

  // The commands, as the menu bar runs them; each answers whether it was carried out.
  bool OpenProject(const std::string& path);
  bool SaveProject();
  bool SaveProjectAs();
  // Asks about unsaved changes (Save, Discard, Cancel); false when the user cancelled or the
  // save failed, so the project must stay.
  bool KeepNoChangesUnasked();

  // The file or folder choosers the commands open.
  enum class EChooser { kOpenProject, kSaveProject, kSiteStructure, kSiteFolder, kPublishFolder };

 protected:
  // Asks for a file or folder of `kind`, starting in `folder` with the name `name` offered;
  // the path chosen, or empty text when the user cancelled. Tests answer in place of the user.
  virtual std::string Choose(EChooser kind, const std::string& folder, const std::string& name);

 private:
  void BuildMenuBar();
  void BuildToolBar();
  void UpdateTitleAndMenus();
  void FillRecentMenu();
  void AfterChange();
  void ShowError(const std::string& message);
  std::optional<size_t> MenuToActOn();

  void OnNew(wxCommandEvent&);
  void OnOpen(wxCommandEvent&);
  void OnRecent(wxCommandEvent& event);
  void OnSave(wxCommandEvent&);
  void OnSaveAs(wxCommandEvent&);
  void OnQuit(wxCommandEvent&);
  void OnClose(wxCloseEvent& event);
  void OnUndo(wxCommandEvent&);
  void OnRedo(wxCommandEvent&);
  void OnAddMenu(wxCommandEvent&);
  void OnProperties(wxCommandEvent&);
  void OnWidth(wxCommandEvent&);
  void OnDelete(wxCommandEvent&);
  void OnBreakpoint(wxCommandEvent&);
  void OnSiteStructure(wxCommandEvent&);
  void OnSiteFolder(wxCommandEvent&);
  // Opens the chooser of a site file or folder and hands the site to the document; `failure`
  // opens the message when it cannot be read.
  void ChooseSite(EChooser kind, const std::string& failure);
  void OnPublish(wxCommandEvent&);
  void OnPublishSite(wxCommandEvent&);
  void OnPreviewInBrowser(wxCommandEvent&);
  void OnHelpContents(wxCommandEvent&);
  void OnAbout(wxCommandEvent&);
  // Offers, in a bar above the page, to reload a project that another program changed on disk,
  // once for each change, as soon as the next look (twice a second) sees it.
  void OnDiskCheck(wxTimerEvent&);
  void OnReload(wxCommandEvent&);
  // Publishes the menu to act on into `folder`; the page's path, or empty after a message.
  std::filesystem::path PublishInto(const std::filesystem::path& folder);

  CEditorDocument m_document;
  CRecentProjects m_recent;
  CWindowSettings m_settings;
  CLivePageSplit* m_livePage = nullptr;
  CPageCanvas* m_canvas = nullptr;
  wxMenu* m_recentMenu = nullptr;
  wxInfoBar* m_diskChange = nullptr;
  wxTimer m_diskCheck;
  std::filesystem::path m_previewFolder;
};
