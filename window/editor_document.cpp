/*
 * Holds a project twice, as stored records and as live menu objects, and keeps the two lists
 * parallel: m_objects[i] is the object of m_project.menus[i]. A change to a menu runs on its
 * object or its rect, Sync writes the result back into the record, and the records before and
 * after go to the history as one step. Undo and Redo take a step from the history and let Apply
 * rebuild the menus it names from their records. Saving and publishing read the records alone, so
 * a change that is not stored there is not written out.
 */
#include "window/editor_document.h"

#include <algorithm>
#include <stdexcept>

#include "torrelux/text.h"

#include "framework/files.h"
#include "hosting/data_folder.h"
#include "hosting/menu_record.h"
#include "hosting/site_file.h"
#include "hosting/site_structure.h"

namespace {

constexpr int kDefaultBreakpoint = -1;
// The gap between a new menu and the one right of which it is placed.
constexpr int kMenuGap = 24;

std::string Plural(int count, const std::string& word) {
  return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

// The structure of the site folder's pages as XML text.
std::u16string FolderSiteText(const std::string& folder) {
  if (!torrelux::IsFolder(folder)) throw std::runtime_error(folder + ": not a folder");
  return torrelux::Utf8ToUtf16(SiteStructureXml(folder));
}

// The site structure that `project` (at `path`) keeps: its site folder's, else its site file's;
// or empty text and the reason it could not be read in `problem`.
std::u16string KeptSiteText(const Project& project, const std::string& path, std::string& problem) {
  problem.clear();
  const std::string folder = SiteFolderOf(project, path);
  const std::string site = SiteFileOf(project, path);
  // A project that keeps no site is no failure: the text and the problem are both empty.
  if (folder.empty() && site.empty()) return {};
  try {
    // The folder goes before the file should a project name both.
    return folder.empty() ? ReadSiteFile(site) : FolderSiteText(folder);
  } catch (const std::exception& e) {
    problem = e.what();
    return {};
  }
}

}  // namespace

CEditorDocument::CEditorDocument(const ExtensionModule& module) : m_module(module) { New(); }

void CEditorDocument::New() {
  const ExtensionModule::Object object = m_module.CreateObject();
  Project project = NewReadableProject(*object);
  Objects objects = MakeObjects(project, {});
  m_project = std::move(project);
  m_objects = std::move(objects);
  m_siteText.clear();
  m_siteProblem.clear();
  m_path.clear();
  m_stamp = m_offered = {};
  m_history.Clear();
  SyncAll();
}

void CEditorDocument::Open(const std::string& path) {
  Project project = ReadProject(path);
  const CFileStamp stamp = StampOf(path);
  std::string siteProblem;
  std::u16string siteText = KeptSiteText(project, path, siteProblem);
  // MakeObject hands out m_siteText, so the new text has to be in place before the objects are
  // made. If one of them fails to load, the old text is swapped back and the open project stays as
  // it was.
  std::swap(m_siteText, siteText);
  Objects objects;
  try {
    objects = MakeObjects(project, path);
  } catch (...) {
    std::swap(m_siteText, siteText);
    throw;
  }
  m_project = std::move(project);
  m_objects = std::move(objects);
  m_siteProblem = std::move(siteProblem);
  m_path = path;
  m_stamp = m_offered = stamp;
  m_history.Clear();
  // Syncing may change the heights and records just read, but it records no step, so the opened
  // project still counts as unmodified.
  SyncAll();
}

void CEditorDocument::Save(bool overChangesOnDisk) {
  // The look at the file and the write are one step for other writers, which wait meanwhile.
  const torrelux::CWriteLock lock = LockProject(m_path);
  if (!overChangesOnDisk && ChangedOnDisk())
    throw ProjectError(m_path + ": changed by another program since it was opened; nothing was saved");
  Write(m_path);
}

void CEditorDocument::SaveAs(const std::string& path) {
  const torrelux::CWriteLock lock = LockProject(path);
  Write(path);
}

void CEditorDocument::Write(const std::string& path) {
  // A failed save throws here, before the path, the stamp and the saved mark move on, so the
  // project keeps its old file and its "*".
  SaveProject(path, Snapshot());
  m_path = path;
  m_stamp = m_offered = StampOf(path);
  m_history.MarkSaved();
}

bool CEditorDocument::ChangedOnDisk() const { return !m_path.empty() && StampOf(m_path) != m_stamp; }

bool CEditorDocument::DiskChangeToOffer() {
  if (m_path.empty()) return false;
  const CFileStamp now = StampOf(m_path);
  // When the file goes from form A, as opened, to B, the first look returns true and the next ones
  // false, as B is now m_offered. A later form C is offered again, while a return to A is not.
  if (now == m_stamp || now == m_offered) return false;
  m_offered = now;
  return true;
}

std::string CEditorDocument::Name() const {
  return m_path.empty() ? "Untitled" : std::filesystem::path(m_path).filename().string();
}

std::string CEditorDocument::Title() const { return (IsModified() ? "*" : "") + Name() + " - Torrelux"; }

std::string CEditorDocument::Describe(size_t index) const {
  const ProjectMenu& menu = m_project.menus[index];
  const int items = ReadRecord(*m_objects[index]).m_MenuItems.GetSize();
  return "Menu " + std::to_string(menu.id) + ": " + Plural(items, "item") + ", " +
         std::to_string(menu.rect.right - menu.rect.left) + " pixels wide";
}

ExtensionModule::Object CEditorDocument::MakeObject(const ProjectMenu& menu, const std::string& path) const {
  ExtensionModule::Object object = m_module.CreateObject();
  LoadMenu(menu, *object, path);
  // The id and the place come after the load, so that the project's values hold over any that the
  // load has set.
  object->SetID(menu.id);
  RECT rect = menu.rect;
  object->Move(&rect);
  SetFontFolders(*object, DataFolder(), {});
  if (!m_siteText.empty()) object->SetSiteStructure(m_siteText.c_str());
  // Objects are also made anew by Open, Undo and Redo while another breakpoint is being edited, so
  // each one is brought to it here.
  if (m_breakpoint != kDefaultBreakpoint) object->LoadBreakpointData(m_breakpoint, 0);
  return object;
}

CEditorDocument::Objects CEditorDocument::MakeObjects(const Project& project, const std::string& path) const {
  // Collected apart from m_objects: if one menu fails to load, the exception leaves the caller's
  // objects untouched.
  Objects objects;
  for (const ProjectMenu& menu : project.menus) objects.push_back(MakeObject(menu, path));
  return objects;
}

void CEditorDocument::Apply(const EditStep& step, bool forward) {
  const ProjectSettings& settings = forward ? step.after : step.before;
  const bool siteChanged = settings.siteFile != m_project.siteFile || settings.siteFolder != m_project.siteFolder;
  settings.ApplyTo(m_project);
  // Going back swaps the two sides. An "Add Menu" step has no `before`, so undoing it finds `from`
  // set and `to` empty and erases the menu. Both lists change at the same index to stay parallel.
  auto apply = [&](const MenuChange& change) {
    const std::optional<ProjectMenu>& from = forward ? change.before : change.after;
    const std::optional<ProjectMenu>& to = forward ? change.after : change.before;
    const auto at = static_cast<ptrdiff_t>(change.index);
    if (from && !to) {
      m_objects.erase(m_objects.begin() + at);
      m_project.menus.erase(m_project.menus.begin() + at);
    } else if (!from && to) {
      m_objects.insert(m_objects.begin() + at, MakeObject(*to, m_path));
      m_project.menus.insert(m_project.menus.begin() + at, *to);
    } else if (to) {
      m_objects[change.index] = MakeObject(*to, m_path);
      m_project.menus[change.index] = *to;
    }
  };
  // An index holds only for the list as it was when that change was made, so going back runs in
  // reverse. For a removal and then an addition at 1, undo first erases the added menu at 1 and
  // then inserts the old one there.
  if (forward)
    std::for_each(step.menus.begin(), step.menus.end(), apply);
  else
    std::for_each(step.menus.rbegin(), step.menus.rend(), apply);
  // Every menu holds the site structure; one taken back or forth is handed to all of them anew.
  if (siteChanged) {
    // A step keeps the site's path, not its text, so the text is read from disk as it is now. If
    // that fails, m_siteProblem gets the reason and the step is still applied. The text must be
    // set before MakeObjects, which hands it out.
    m_siteText = KeptSiteText(m_project, m_path, m_siteProblem);
    m_objects = MakeObjects(m_project, m_path);
  }
}

void CEditorDocument::FitHeight(size_t index) {
  int width = 0, height = 0;
  // Only the height is taken; the minimum width is dropped, as the width is the user's. With top
  // 10 and a height of 40 the bottom becomes 50.
  m_objects[index]->GetMinimumSize(width, height);
  RECT& rect = m_project.menus[index].rect;
  rect.bottom = rect.top + height;
  m_objects[index]->Move(&rect);
}

void CEditorDocument::Sync(size_t index) {
  FitHeight(index);
  IExtensionObject& object = *m_objects[index];
  // StoreMenu must see the default breakpoint's state, so the object is switched there and back
  // around it.
  if (m_breakpoint != kDefaultBreakpoint) object.LoadBreakpointData(kDefaultBreakpoint, 0);
  StoreMenu(object, m_project.menus[index]);
  if (m_breakpoint != kDefaultBreakpoint) object.LoadBreakpointData(m_breakpoint, 0);
}

void CEditorDocument::SyncAll() {
  for (size_t i = 0; i < m_objects.size(); ++i) Sync(i);
}

bool CEditorDocument::ChangeMenu(size_t index, const std::string& name, const std::function<void()>& change) {
  // Copies what was there before `change` runs. `change` may touch only the menu `index`: a change
  // to another menu or to the settings would be missing from the step, and Undo would not take it
  // back.
  EditStep step{name, {}, ProjectSettings::Of(m_project), ProjectSettings::Of(m_project)};
  MenuChange menu{index, m_project.menus[index], std::nullopt};
  change();
  // Brings the object's new state into the record; without it the step would compare equal and be
  // dropped.
  Sync(index);
  menu.after = m_project.menus[index];
  step.menus.push_back(std::move(menu));
  return m_history.Record(std::move(step));
}

size_t CEditorDocument::AddMenu() {
  ProjectMenu menu;
  menu.id = m_project.UnusedId();
  // With menus ending at 200 and 424, the new left is at least 448, and the right edge lies 200
  // beyond it.
  for (const ProjectMenu& other : m_project.menus)
    menu.rect.left = std::max(menu.rect.left, other.rect.right + kMenuGap);
  menu.rect.right = menu.rect.left + 200;
  const ExtensionModule::Object fresh = m_module.CreateObject();
  // A fresh object supplies the default record, and the palette is changed in that record. The
  // object that is kept is then loaded from it, so both agree.
  StoreMenu(*fresh, menu);
  GiveReadablePalette(menu);
  const size_t index = m_objects.size();
  m_objects.push_back(MakeObject(menu, m_path));
  m_project.menus.push_back(std::move(menu));
  FitHeight(index);
  // Recorded after the fitting, so that a redo brings the menu back at its final height.
  m_history.Record({"Add Menu",
                    {{index, std::nullopt, m_project.menus[index]}},
                    ProjectSettings::Of(m_project),
                    ProjectSettings::Of(m_project)});
  return index;
}

void CEditorDocument::DeleteMenu(size_t index) {
  EditStep step{"Delete Menu",
                {{index, m_project.menus[index], std::nullopt}},
                ProjectSettings::Of(m_project),
                ProjectSettings::Of(m_project)};
  m_objects.erase(m_objects.begin() + static_cast<ptrdiff_t>(index));
  m_project.menus.erase(m_project.menus.begin() + static_cast<ptrdiff_t>(index));
  m_history.Record(std::move(step));
}

void CEditorDocument::SetWidth(size_t index, int width) {
  ChangeMenu(index, "Width", [&] {
    RECT& rect = m_project.menus[index].rect;
    // Changes the rect alone; the Sync in ChangeMenu then fits the height and moves the object to
    // it.
    rect.right = rect.left + width;
  });
}

bool CEditorDocument::EditProperties(size_t index, void* parent) {
  return ChangeMenu(index, "Properties", [&] { m_objects[index]->Properties(parent); });
}

void CEditorDocument::SetSiteFile(const std::string& path) {
  // The file is read while the arguments are made, so an unreadable one throws before anything
  // changes. The path is kept absolute: "a/../map.xml" chosen in /home/x becomes
  // "/home/x/map.xml".
  SetSite("Site Structure", ReadSiteFile(path), std::filesystem::absolute(path).lexically_normal().string(), {});
}

void CEditorDocument::SetSiteFolder(const std::string& path) {
  SetSite("Site Folder", FolderSiteText(path), {}, std::filesystem::absolute(path).lexically_normal().string());
}

void CEditorDocument::SetSite(const std::string& change, std::u16string text, const std::string& file,
                              const std::string& folder) {
  // The site structure is what the host gives each object, not part of a menu's record.
  ChangeSettings(change, [&] {
    // Choosing the same file again hands out its present text but records no step, as the settings
    // compare equal.
    m_siteText = std::move(text);
    m_siteProblem.clear();
    m_project.siteFile = file;
    m_project.siteFolder = folder;
    for (const ExtensionModule::Object& object : m_objects) object->SetSiteStructure(m_siteText.c_str());
  });
}

void CEditorDocument::SetSubmenus(bool shown) {
  ChangeSettings(shown ? "Sub-menus On" : "Sub-menus Off", [&] { m_project.page.submenus = shown; });
}

bool CEditorDocument::ChangeSettings(const std::string& name, const std::function<void()>& change) {
  // The step names no menus, so Record judges it by the settings alone.
  EditStep step{name, {}, ProjectSettings::Of(m_project), {}};
  change();
  step.after = ProjectSettings::Of(m_project);
  return m_history.Record(std::move(step));
}

bool CEditorDocument::Undo() {
  if (!m_history.CanUndo()) return false;
  // The step is a reference into the history, so Apply must not record or clear anything while it
  // runs.
  Apply(m_history.Undo(), false);
  return true;
}

bool CEditorDocument::Redo() {
  if (!m_history.CanRedo()) return false;
  Apply(m_history.Redo(), true);
  return true;
}

void CEditorDocument::SetBreakpoint(int breakpoint) {
  // Neither a Sync nor a step: the records keep the default breakpoint's state, and only the
  // heights follow.
  m_breakpoint = breakpoint;
  for (size_t i = 0; i < m_objects.size(); ++i) {
    m_objects[i]->LoadBreakpointData(breakpoint, 0);
    // The menus are as high as they are drawn at the breakpoint.
    FitHeight(i);
  }
}

PublishRequest CEditorDocument::PublishRequestOf(const Project& project) const {
  PublishRequest request;
  request.project = m_path;
  request.site = SiteFileOf(project, m_path);
  request.page = KeptPage(project.page, m_path);
  return request;
}

PublishResult CEditorDocument::Publish(size_t index, const std::filesystem::path& folder) const {
  PublishRequest request = PublishRequestOf(m_project);
  request.out = folder;
  return PublishMenu(m_module, m_project.menus[index], request);
}

IntoResult CEditorDocument::PublishSite(const std::function<void(size_t done, size_t total)>& progress) const {
  IntoRequest request;
  request.site = SiteFolderOf(m_project, m_path);
  request.project = m_path;
  request.siteStructure = SiteFileOf(m_project, m_path);
  request.menus = m_project.menus;
  request.progress = progress;
  return PublishIntoPages(m_module, request);
}
