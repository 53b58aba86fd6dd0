/*
 * Turns a loaded project into a published site by way of one temporary extension object. The menu
 * and the request's overrides go into the object first, then its id, place and folders, because
 * WriteSite and the checks work from the object's state. The object is local, so it is gone before
 * the caller can destroy the module.
 */
#include "host/publish_menu.h"

#include "host/data_folder.h"
#include "host/library_fonts.h"
#include "host/menu_record.h"
#include "host/site_file.h"
#include "host/site_writer.h"

PublishResult PublishMenu(const ExtensionModule& module, ProjectMenu menu, const PublishRequest& request) {
  const ExtensionModule::Object object = module.CreateObject();
  LoadMenu(menu, *object, request.project);
  // The object holds the menu now; its record's bytes are not needed for the publish.
  menu.record = std::vector<uint8_t>();
  if (request.inlineSVG) {
    CMenuSettings record = ReadRecord(*object);
    record.m_bInlineSVG = 1;
    WriteRecord(*object, record);
  }
  if (request.breakpoint) object->LoadBreakpointData(*request.breakpoint, 0);

  const std::filesystem::path data = DataFolder();
  object->SetID(menu.id);
  // Move takes a pointer to a mutable RECT, so it gets a copy and menu.rect stays as loaded for
  // the steps below.
  RECT rect = menu.rect;
  object->Move(&rect);
  std::vector<std::u16string> publishFolders = request.publishFolders;
  object->SetPublishFolders(publishFolders);
  if (!request.site.empty()) object->SetSiteStructure(ReadSiteFile(request.site).c_str());
  const std::string libraryFolder = SetFontFolders(*object, data, request.fontLibrary);
  CheckLibraryFontInputs(libraryFolder, IconFontOf(*object));

  PublishResult result;
  result.missingLinkedFiles = MissingLinkedFiles(*object);
  SiteOptions options{request.out, data, libraryFolder, menu.id, menu.rect, request.publishFolders, {}, request.page};
  if (!request.project.empty()) options.inputs.push_back({request.project, "the project"});
  if (!request.site.empty()) options.inputs.push_back({request.site, "the site structure"});
  result.page = WriteSite(*object, options);
  // The record is read back from the object, so the findings see the inline SVG switch set above.
  if (request.findings) result.findings = FindProblems(module, ReadRecord(*object), menu.rect, libraryFolder);
  return result;
}
