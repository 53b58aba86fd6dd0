// The files a published page needs besides its markup: linked local files copied into the
// site, and the names of the scripts and fonts the host must include.
#include <algorithm>
#include <map>

#include "core/corvano_extension.h"
#include "framework/files.h"
#include "framework/safe_files.h"
#include "model/helpers.h"
#include "model/published_links.h"
#include "torrelux/text.h"

namespace {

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

// The folders of one CopyFiles call: the publish folder is made and opened once, and each
// sub-folder once, when the first file for it comes, so a menu of many links costs one lookup
// of each linked file and no more.
class CCorvanoExtension::CCopyTargets {
 public:
  CCopyTargets(CCorvanoExtension& object, const std::u16string& publishFolder) : m_object(object) {
    torrelux::CreateNestedDirectory(publishFolder);
    m_open = static_cast<bool>(m_site.Open(torrelux::Utf16ToUtf8(publishFolder), false));
  }

  // The folder a linked file `source` is copied into, made when missing; null when it cannot
  // be made or entered (below the publish folder no link is followed).
  const torrelux::CFolder* For(const std::u16string& source) {
    if (!m_open) return nullptr;
    const std::u16string sub = m_object.GetPublishSubFolder(source);
    auto [at, added] = m_folders.try_emplace(sub);
    if (added) at->second.ok = static_cast<bool>(m_site.OpenFolder(SubFolderPath(sub), true, at->second.folder));
    return at->second.ok ? &at->second.folder : nullptr;
  }

 private:
  struct Target {
    torrelux::CFolder folder;
    bool ok = false;
  };
  CCorvanoExtension& m_object;
  torrelux::CFolder m_site;
  bool m_open = false;
  std::map<std::u16string, Target> m_folders;
};

void CCorvanoExtension::CopyLinkedFiles(CCopyTargets& targets, const CMenuItem& item) {
  if (const size_t scheme = torrelux::FindText(item.m_strUrl, kFileScheme); scheme != std::u16string::npos) {
    const std::u16string source = item.m_strUrl.substr(scheme + kFileScheme.size());
    // Only the last path component names the copy, so no link can write beside or above the
    // publish folder; the copy is written there without following a link, and a path holding
    // a zero character is never cut short at it. The sub-folder is made whether or not the
    // file is there.
    const std::string name = torrelux::Utf16ToUtf8(torrelux::FileNameFromPath(source));
    const torrelux::CFolder* target = targets.For(source);
    if (torrelux::IsSingleName(name) && target) target->CopyFile(torrelux::Utf16ToUtf8(source), name);
  }
  for (const CMenuItem& child : item.m_Children) CopyLinkedFiles(targets, child);
}

int CCorvanoExtension::CopyFiles(const char16_t* publishFolder, const char16_t*) {
  CCopyTargets targets(*this, torrelux::FromPointer(publishFolder));
  for (const CMenuItem& item : m_MenuItems) CopyLinkedFiles(targets, item);
  return 1;
}

void CCorvanoExtension::IncludeResource(std::vector<std::u16string>& resources) {
  AddUnique(resources, u"jquery-1.12.4.min.js");
  if (!m_bInlineSVG && IsFontAwesome(m_strIconFont)) AddUnique(resources, u"fontawesome-webfont.ttf");
}
