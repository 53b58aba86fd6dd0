// The files a published page needs besides its markup: linked local files copied into the
// site, and the names of the scripts and fonts the host must include.
#include "core/corvano_extension.h"
#include "framework/files.h"
#include "model/helpers.h"
#include "output/published_links.h"
#include "torrelux/text.h"

namespace {

// A name that, appended to a folder, stays a file inside that folder.
bool IsPlainFileName(const std::u16string& name) { return !name.empty() && name != u"." && name != u".."; }

}  // namespace

std::u16string CCorvanoExtension::GetPublishSubFolder(const std::u16string& path) {
  return PublishSubFolder(m_PublishFolders, path);
}

std::u16string CCorvanoExtension::PrepareImagesFolder(const std::u16string& publishFolder, const std::u16string& file) {
  const std::u16string sub = GetPublishSubFolder(file);
  torrelux::CreateNestedDirectory(publishFolder + sub);
  return sub.empty() ? sub : sub + u"/";
}

void CCorvanoExtension::CopyLinkedFiles(const std::u16string& publishFolder, const CMenuItem& item) {
  if (const size_t scheme = item.m_strUrl.find(kFileScheme); scheme != std::u16string::npos) {
    const std::u16string source = item.m_strUrl.substr(scheme + kFileScheme.size());
    const std::u16string prepared = PrepareImagesFolder(publishFolder, source);
    // Only the last path component names the copy, so no link can write beside or above the
    // publish folder.
    const std::u16string name = torrelux::FileNameFromPath(source);
    int ignored = 0;
    if (IsPlainFileName(name))
      torrelux::CopyFile(torrelux::FileSystemPath(source), torrelux::FileSystemPath(publishFolder + prepared + name), ignored);
  }
  for (const CMenuItem& child : item.m_Children) CopyLinkedFiles(publishFolder, child);
}

int CCorvanoExtension::CopyFiles(const char16_t* publishFolder, const char16_t*) {
  const std::u16string folder = torrelux::FromPointer(publishFolder);
  for (const CMenuItem& item : m_MenuItems) CopyLinkedFiles(folder, item);
  return 1;
}

void CCorvanoExtension::IncludeResource(std::vector<std::u16string>& resources) {
  AddUnique(resources, u"jquery-1.12.4.min.js");
  if (!m_bInlineSVG && IsFontAwesome(m_strIconFont)) AddUnique(resources, u"fontawesome-webfont.ttf");
}
