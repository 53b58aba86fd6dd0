// The files a published page needs besides its markup: linked local files copied into the
// site, and the names of the scripts and fonts the host must include.
#include <algorithm>

#include "core/corvano_extension.h"
#include "framework/files.h"
#include "framework/safe_files.h"
#include "model/helpers.h"
#include "model/published_links.h"
#include "torrelux/text.h"

namespace {

// A name that, appended to a folder, stays a file inside that folder.
bool IsPlainFileName(const std::u16string& name) { return !name.empty() && name != u"." && name != u".."; }

// A sub-folder as the platform layer takes relative paths: both separators become "/".
std::string SubFolderPath(std::u16string sub) {
  std::replace_if(sub.begin(), sub.end(), torrelux::IsPathSeparator, u'/');
  return torrelux::Utf16ToUtf8(sub);
}

}  // namespace

std::u16string CCorvanoExtension::GetPublishSubFolder(const std::u16string& path) {
  return PublishSubFolder(m_PublishFolders, path);
}

std::u16string CCorvanoExtension::PrepareImagesFolder(const std::u16string& publishFolder, const std::u16string& file) {
  const std::u16string sub = GetPublishSubFolder(file);
  // The publish folder is the host's and is made as it names it; below it no folder is made or
  // entered through a link.
  torrelux::CreateNestedDirectory(publishFolder);
  torrelux::CFolder site, target;
  if (site.Open(torrelux::Utf16ToUtf8(publishFolder), false)) site.OpenFolder(SubFolderPath(sub), true, target);
  return sub.empty() ? sub : sub + u"/";
}

void CCorvanoExtension::CopyLinkedFiles(const std::u16string& publishFolder, const CMenuItem& item) {
  if (const size_t scheme = item.m_strUrl.find(kFileScheme); scheme != std::u16string::npos) {
    const std::u16string source = item.m_strUrl.substr(scheme + kFileScheme.size());
    const std::u16string prepared = PrepareImagesFolder(publishFolder, source);
    // Only the last path component names the copy, so no link can write beside or above the
    // publish folder; the copy is written there without following a link, and a path holding
    // a zero character is never cut short at it.
    const std::u16string name = torrelux::FileNameFromPath(source);
    torrelux::CFolder site, target;
    if (IsPlainFileName(name) && site.Open(torrelux::Utf16ToUtf8(publishFolder), false) &&
        site.OpenFolder(SubFolderPath(prepared), false, target))
      target.CopyFile(torrelux::Utf16ToUtf8(source), torrelux::Utf16ToUtf8(name));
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
