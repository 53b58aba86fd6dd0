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
  if (folder.empty() && site.empty()) return {};
  try {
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
}

void CEditorDocument::Open(const std::string& path) {
  Project project = ReadProject(path);
  const CFileStamp stamp = StampOf(path);
  std::string siteProblem;
  std::u16string siteText = KeptSiteText(project, path, siteProblem);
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
  SaveProject(path, Snapshot());
  m_path = path;
  m_stamp = m_offered = StampOf(path);
  m_history.MarkSaved();
}

bool CEditorDocument::ChangedOnDisk() const { return !m_path.empty() && StampOf(m_path) != m_stamp; }

bool CEditorDocument::DiskChangeToOffer() {
  if (m_path.empty()) return false;
  const CFileStamp now = StampOf(m_path);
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
  object->SetID(menu.id);
  RECT rect = menu.rect;
  object->Move(&rect);
  SetFontFolders(*object, DataFolder(), {});
  if (!m_siteText.empty()) object->SetSiteStructure(m_siteText.c_str());
  if (m_breakpoint != kDefaultBreakpoint) object->LoadBreakpointData(m_breakpoint, 0);
  return object;
}

CEditorDocument::Objects CEditorDocument::MakeObjects(const Project& project, const std::string& path) const {
  Objects objects;
  for (const ProjectMenu& menu : project.menus) objects.push_back(MakeObject(menu, path));
  return objects;
}

void CEditorDocument::Restore(const Project& project) {
  if (project.siteFile != m_project.siteFile || project.siteFolder != m_project.siteFolder)
    m_siteText = KeptSiteText(project, m_path, m_siteProblem);
  m_objects = MakeObjects(project, m_path);
  m_project = project;
}

void CEditorDocument::FitHeights() {
  for (size_t i = 0; i < m_objects.size(); ++i) {
    int width = 0, height = 0;
    m_objects[i]->GetMinimumSize(width, height);
    RECT& rect = m_project.menus[i].rect;
    rect.bottom = rect.top + height;
    m_objects[i]->Move(&rect);
  }
}

Project CEditorDocument::Snapshot() const {
  Project project = m_project;
  for (size_t i = 0; i < m_objects.size(); ++i) {
    IExtensionObject& object = *m_objects[i];
    if (m_breakpoint != kDefaultBreakpoint) object.LoadBreakpointData(kDefaultBreakpoint, 0);
    StoreMenu(object, project.menus[i]);
    if (m_breakpoint != kDefaultBreakpoint) object.LoadBreakpointData(m_breakpoint, 0);
    int width = 0, height = 0;
    object.GetMinimumSize(width, height);
    RECT& rect = project.menus[i].rect;
    rect.bottom = rect.top + height;
  }
  return project;
}

bool CEditorDocument::Change(const std::string& name, const std::function<void()>& change) {
  Project before = Snapshot();
  change();
  FitHeights();
  return m_history.Record(name, std::move(before), Snapshot());
}

size_t CEditorDocument::AddMenu() {
  Change("Add Menu", [this] {
    ProjectMenu menu;
    menu.id = m_project.UnusedId();
    for (const ProjectMenu& other : m_project.menus) menu.rect.left = std::max(menu.rect.left, other.rect.right + kMenuGap);
    menu.rect.right = menu.rect.left + 200;
    const ExtensionModule::Object fresh = m_module.CreateObject();
    StoreMenu(*fresh, menu);
    GiveReadablePalette(menu);
    m_objects.push_back(MakeObject(menu, m_path));
    m_project.menus.push_back(std::move(menu));
  });
  return m_objects.size() - 1;
}

void CEditorDocument::DeleteMenu(size_t index) {
  Change("Delete Menu", [&] {
    m_objects.erase(m_objects.begin() + static_cast<ptrdiff_t>(index));
    m_project.menus.erase(m_project.menus.begin() + static_cast<ptrdiff_t>(index));
  });
}

void CEditorDocument::SetWidth(size_t index, int width) {
  Change("Width", [&] {
    RECT& rect = m_project.menus[index].rect;
    rect.right = rect.left + width;
  });
}

bool CEditorDocument::EditProperties(size_t index, void* parent) {
  return Change("Properties", [&] { m_objects[index]->Properties(parent); });
}

void CEditorDocument::SetSiteFile(const std::string& path) {
  SetSite("Site Structure", ReadSiteFile(path), std::filesystem::absolute(path).lexically_normal().string(), {});
}

void CEditorDocument::SetSiteFolder(const std::string& path) {
  SetSite("Site Folder", FolderSiteText(path), {}, std::filesystem::absolute(path).lexically_normal().string());
}

void CEditorDocument::SetSite(const std::string& change, std::u16string text, const std::string& file,
                              const std::string& folder) {
  Change(change, [&] {
    m_siteText = std::move(text);
    m_siteProblem.clear();
    m_project.siteFile = file;
    m_project.siteFolder = folder;
    for (const ExtensionModule::Object& object : m_objects) object->SetSiteStructure(m_siteText.c_str());
  });
}

void CEditorDocument::SetSubmenus(bool shown) {
  Change(shown ? "Sub-menus On" : "Sub-menus Off", [&] { m_project.page.submenus = shown; });
}

bool CEditorDocument::Undo() {
  if (!m_history.CanUndo()) return false;
  Restore(m_history.Undo());
  return true;
}

bool CEditorDocument::Redo() {
  if (!m_history.CanRedo()) return false;
  Restore(m_history.Redo());
  return true;
}

void CEditorDocument::SetBreakpoint(int breakpoint) {
  m_breakpoint = breakpoint;
  for (const ExtensionModule::Object& object : m_objects) object->LoadBreakpointData(breakpoint, 0);
}

PublishRequest CEditorDocument::PublishRequestOf(const Project& project) const {
  PublishRequest request;
  request.project = m_path;
  request.site = SiteFileOf(project, m_path);
  request.page = KeptPage(project.page, m_path);
  return request;
}

PublishResult CEditorDocument::Publish(size_t index, const std::filesystem::path& folder) const {
  const Project project = Snapshot();
  PublishRequest request = PublishRequestOf(project);
  request.out = folder;
  return PublishMenu(m_module, project.menus[index], request);
}

IntoResult CEditorDocument::PublishSite(const std::function<void(size_t done, size_t total)>& progress) const {
  Project project = Snapshot();
  IntoRequest request;
  request.site = SiteFolderOf(project, m_path);
  request.project = m_path;
  request.siteStructure = SiteFileOf(project, m_path);
  request.menus = std::move(project.menus);
  request.progress = progress;
  return PublishIntoPages(m_module, request);
}
