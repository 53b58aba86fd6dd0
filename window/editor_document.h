// The project that the editor window edits: its menu objects, made by the module and driven
// only through their interface, the file it was opened from, the undo history and the
// breakpoint being edited. No display is needed; the window binds its commands to these.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "hosting/module_loader.h"
#include "hosting/project.h"
#include "hosting/publish_into.h"
#include "hosting/publish_menu.h"
#include "window/edit_history.h"
#include "window/file_stamp.h"

class CEditorDocument {
 public:
  // A new, unsaved project with one default menu.
  explicit CEditorDocument(const ExtensionModule& module);

  // Replaces the project with a new one of one default menu.
  void New();
  // Replaces the project with the one at `path`. A missing, foreign or damaged project throws
  // ProjectError and leaves everything as it was. A site file the project keeps that cannot be
  // read does not stop the opening: SiteProblem() names it.
  void Open(const std::string& path);
  // Saves the project atomically to Path(), or to `path` (which becomes Path()), holding the
  // file's lock (LockProject) while it looks at it and writes it. ProjectError, and the old file
  // intact, when it cannot be written, when another writer holds it, or when Save finds it
  // changed on disk (ChangedOnDisk) unless `overChangesOnDisk`.
  void Save(bool overChangesOnDisk = false);
  void SaveAs(const std::string& path);
  // Whether the file at Path() is no longer the one this project was opened from or saved as:
  // another program changed, replaced or removed it.
  bool ChangedOnDisk() const;
  // Whether the file on disk has changed since it was opened or saved, in a form not offered
  // for reloading yet: true once for each new form, so that the window asks once per change.
  bool DiskChangeToOffer();

  const ExtensionModule& Module() const { return m_module; }
  const std::string& Path() const { return m_path; }
  // The file name of Path(), or "Untitled".
  std::string Name() const;
  // The window title: the name, marked with "*" while there are unsaved changes.
  std::string Title() const;
  bool IsModified() const { return m_history.IsModified(); }
  const CEditHistory& History() const { return m_history; }

  size_t MenuCount() const { return m_objects.size(); }
  IExtensionObject& Object(size_t index) const { return *m_objects[index]; }
  // The menu as it would be saved now: its id, its place on the page, as high as the object
  // asks, and its record.
  const ProjectMenu& Menu(size_t index) const { return m_project.menus[index]; }
  // "Menu 1: 7 items, 200 pixels wide".
  std::string Describe(size_t index) const;

  // The changes, each one undo step. AddMenu places a default menu right of the others and
  // returns its index.
  size_t AddMenu();
  void DeleteMenu(size_t index);
  void SetWidth(size_t index, int width);
  // Opens the object's property sheet over `parent` (a wxWindow*); whether OK changed anything.
  bool EditProperties(size_t index, void* parent);
  // Runs `change` on menu `index`'s object as the undo step `name`, as the property sheet does;
  // whether it changed the menu.
  bool ChangeMenu(size_t index, const std::string& name, const std::function<void()>& change);
  // Hands the site structure at `path` to every menu and keeps its name with the project, in
  // place of a site folder.
  // std::runtime_error naming the file, and nothing changed, when it cannot be read.
  void SetSiteFile(const std::string& path);
  const std::string& SiteFile() const { return m_project.siteFile; }
  // Hands the structure of the pages below the folder `path` to every menu and keeps the folder
  // with the project, for PublishSite, in place of a site file. std::runtime_error naming the folder, and nothing
  // changed, when it cannot be listed.
  void SetSiteFolder(const std::string& path);
  // The site folder kept with the project, as a path; empty when none.
  std::string SiteFolder() const { return SiteFolderOf(m_project, m_path); }
  // The reason the site file or folder kept with the opened project could not be read; empty if
  // none.
  const std::string& SiteProblem() const { return m_siteProblem; }

  // Whether the published page shows the children of the top-level items as sub-menus; kept
  // with the project, an undo step.
  bool Submenus() const { return m_project.page.submenus; }
  void SetSubmenus(bool shown);

  bool Undo();
  bool Redo();

  // The responsive breakpoint the menus are drawn and edited at; -1 the default one. Changing
  // it is no change of the project: saved records always hold the default breakpoint's state.
  int Breakpoint() const { return m_breakpoint; }
  void SetBreakpoint(int breakpoint);

  // The project as it would be saved now, each menu as high as its object asks. Kept up to date
  // change by change: each change stores only the menus it changed.
  const Project& Snapshot() const { return m_project; }
  // What `torrelux publish` of the saved `project` (a Snapshot) takes, but for the site folder.
  PublishRequest PublishRequestOf(const Project& project) const;
  // Publishes the menu as `torrelux publish` publishes the saved project with --menu.
  PublishResult Publish(size_t index, const std::filesystem::path& folder) const;
  // Puts every menu into the pages of the site folder, as `torrelux publish PROJECT --into
  // FOLDER` does; `progress` is told after each page.
  IntoResult PublishSite(const std::function<void(size_t done, size_t total)>& progress) const;

 private:
  using Objects = std::vector<ExtensionModule::Object>;
  // Objects loaded from `project`'s records and handed what the host gives them.
  Objects MakeObjects(const Project& project, const std::string& path) const;
  // Saves the project to `path` and makes it the project's file.
  void Write(const std::string& path);
  ExtensionModule::Object MakeObject(const ProjectMenu& menu, const std::string& path) const;
  // Takes `step` forward (Redo) or back (Undo): only the menus it changed are loaded again.
  void Apply(const EditStep& step, bool forward);
  // The undo step `change`: `text` is the site structure every menu gets, kept as the site
  // file `file` or the site folder `folder`.
  void SetSite(const std::string& change, std::u16string text, const std::string& file, const std::string& folder);
  // Runs `change` of the project's own settings (site, page) as the undo step `name`; whether
  // it changed them.
  bool ChangeSettings(const std::string& name, const std::function<void()>& change);
  // Makes menu `index` as high as its object asks.
  void FitHeight(size_t index);
  // Makes menu `index` as high as its object asks and stores its record (at the default
  // breakpoint, which saved records hold) in the project.
  void Sync(size_t index);
  void SyncAll();

  const ExtensionModule& m_module;
  Project m_project;
  Objects m_objects;
  std::u16string m_siteText;
  std::string m_siteProblem;
  std::string m_path;
  CFileStamp m_stamp;
  CFileStamp m_offered;  // the form of the file on disk last offered for reloading
  CEditHistory m_history;
  int m_breakpoint = -1;
};
