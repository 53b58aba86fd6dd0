#include "hosting/publish_menu.h"

#include <optional>
#include <utility>

#include "hosting/data_folder.h"
#include "hosting/freed_memory.h"
#include "hosting/icon_font_files.h"
#include "hosting/library_fonts.h"
#include "hosting/menu_record.h"
#include "hosting/site_file.h"
#include "hosting/site_writer.h"
#include "hosting/submenu_markup.h"

PreparedObject PrepareObject(const ExtensionModule& module, ProjectMenu menu, const PublishRequest& request) {
  // Inline SVG icons change the record before the object loads it, so the menu is not copied
  // out of the object and back; the icon font, which the object then names nowhere, comes along.
  // The page's icons and the sub-menus are read from the record too.
  std::optional<std::u16string> storedIconFont;
  std::vector<std::u16string> icons;
  SubmenuPage submenuPage;
  int blocks = 0;
  int angle = 0;
  {
    CMenuSettings settings = DecodeMenu(menu, request.project);
    icons = PageIcons(settings);
    blocks = settings.m_MenuItems.GetSize();
    angle = settings.m_nAngleIncrement;
    if (ShowsSubmenus(request.page)) {
      std::vector<std::u16string> publishFolders = request.publishFolders;
      submenuPage = MakeSubmenus(settings.m_MenuItems, publishFolders, std::to_string(menu.id));
    }
    if (request.inlineSVG) {
      settings.m_bInlineSVG = 1;
      EncodeMenu(settings, menu);
      storedIconFont = std::move(settings.m_strIconFont);
    }
  }
  PreparedObject prepared{module.CreateObject(), {}, {}, 0, std::move(icons), std::move(submenuPage), blocks, angle};
  IExtensionObject& object = *prepared.object;
  LoadMenu(menu, object, request.project);
  // The object holds the menu now; its record's bytes are not needed for the publish.
  prepared.recordBytes = menu.record.size();
  menu.record = std::vector<uint8_t>();
  if (request.breakpoint) object.LoadBreakpointData(*request.breakpoint, 0);

  object.SetID(menu.id);
  RECT rect = menu.rect;
  object.Move(&rect);
  std::vector<std::u16string> publishFolders = request.publishFolders;
  object.SetPublishFolders(publishFolders);
  if (!request.site.empty()) object.SetSiteStructure(ReadSiteFile(request.site).c_str());
  prepared.libraryFolder = SetFontFolders(object, DataFolder(), request.fontLibrary);
  // Asked once: with inline SVG icons the object names no library font, and the name is read
  // from a copy of its whole record.
  prepared.iconFont = storedIconFont ? *storedIconFont : IconFontOf(object);
  CheckLibraryFontInputs(prepared.libraryFolder, prepared.iconFont);
  return prepared;
}

PublishResult PublishMenu(const ExtensionModule& module, ProjectMenu menu, const PublishRequest& request) {
  const int32_t id = menu.id;
  const RECT placed = menu.rect;
  PreparedObject prepared = PrepareObject(module, std::move(menu), request);
  ExtensionModule::Object& object = prepared.object;
  const std::string& libraryFolder = prepared.libraryFolder;
  const std::filesystem::path data = DataFolder();

  PublishResult result;
  const std::vector<LinkedFile> linked = LinkedFiles(*object, request.publishFolders);
  result.missingLinkedFiles = MissingLinkedFiles(linked);
  SiteOptions options{.folder = request.out,
                      .data = data,
                      .library = libraryFolder,
                      .iconFont = prepared.iconFont,
                      .id = id,
                      .rect = placed,
                      .publishFolders = request.publishFolders,
                      .inputs = {},
                      .page = request.page,
                      .icons = prepared.icons,
                      .fullFonts = request.fullFonts};
  options.page.submenuPage = std::move(prepared.submenus);
  options.blocks = prepared.blocks;
  options.angle = prepared.angle;
  if (!request.project.empty()) options.inputs.push_back({request.project, "the project", {}});
  if (!request.site.empty()) options.inputs.push_back({request.site, "the site structure", {}});
  result.page = WriteSite(*object, options, linked);
  if (request.findings) {
    // The findings take the object's settings from its stored record once the object is gone,
    // so that the menu is not held twice.
    ReturnFreedMemory();  // what the page took, before the stored record is made beside the object
    const std::optional<CMenuSettings> settings = TakeSettings(std::move(object), prepared.recordBytes);
    if (settings && request.onFinding) {
      FindProblems(*settings, placed, libraryFolder, ShowsSubmenus(request.page), request.onFinding);
    } else if (settings) {
      result.findings = FindProblems(*settings, placed, libraryFolder, ShowsSubmenus(request.page));
    }
  }
  return result;
}
