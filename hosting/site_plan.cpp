/*
 * Works out which files a publish would write and which it reads, and refuses the publish when the
 * two collide. LinkedFiles and ResourceEntries turn the object's links and the data folder's
 * resources into paths below the site. The site writer adds its own files and hands everything to
 * CheckSiteEntries, which must run before the first write. Files are compared by identity and not
 * by path text, so another path to the same file is still recognised.
 */
#include "hosting/site_plan.h"

#include <algorithm>
#include <system_error>

#include "framework/files.h"
#include "hosting/site_writer.h"
#include "model/published_links.h"
#include "torrelux/text.h"

namespace fs = std::filesystem;

namespace {

// The sub-folder of a linked file, as the object looks it up; names separated by "/".
std::u16string SubFolderOf(const std::u16string& name, std::vector<std::u16string> publishFolders) {
  // The folder list is this function's own copy, so the caller's list is unchanged for the next
  // link.
  std::u16string sub = PublishSubFolder(publishFolders, name);
  std::replace_if(sub.begin(), sub.end(), torrelux::IsPathSeparator, u'/');
  return sub;
}

// Points into the caller's inputs, which must stay in place while this is used.
struct KnownInput {
  torrelux::FileId id;
  const SiteInput* input;
};

}  // namespace

std::vector<LinkedFile> LinkedFiles(IExtensionObject& object, const std::vector<std::u16string>& publishFolders) {
  std::vector<LinkedFile> files;
  const int count = object.GetURLCount();
  for (int i = 0; i < count; ++i) {
    const std::u16string link = object.GetURL(i);
    const size_t scheme = link.find(kFileScheme);
    if (scheme == std::u16string::npos) continue;
    const std::u16string_view source = std::u16string_view(link).substr(scheme + kFileScheme.size());
    // Added before the name is checked, so a link with an unusable name stays in the list with an
    // empty entry, which callers have to skip. Links that share an entry all stay, in link order.
    LinkedFile& file = files.emplace_back();
    file.source = torrelux::Utf16ToUtf8(source);
    file.exists = torrelux::IdentifyFile(file.source, file.id);
    const std::u16string name = torrelux::FileNameFromPath(std::u16string(source));
    // The object copies nothing for these: no file is named so.
    if (!torrelux::IsSingleName(torrelux::Utf16ToUtf8(name)) || source.find(u'\0') != std::u16string_view::npos)
      continue;
    // With the publish folder "png|img", a link to "/home/pic.png" gets the entry "img/pic.png".
    const std::u16string sub = SubFolderOf(name, publishFolders);
    file.entry = torrelux::Utf16ToUtf8(sub.empty() ? name : sub + u"/" + name);
  }
  return files;
}

std::vector<SiteEntry> ResourceEntries(const fs::path& source, const std::string& target) {
  std::error_code error;
  // A source that is missing also ends here, as one entry.
  if (!fs::is_directory(source, error)) return {{target, source.string()}};
  std::vector<SiteEntry> entries;
  for (fs::recursive_directory_iterator entry(source, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code typeError;
    // Folders get no entry of their own, so an empty folder tree gives an empty list.
    if (entry->is_regular_file(typeError))
      entries.push_back(
          {target + "/" + fs::relative(entry->path(), source, typeError).string(), entry->path().string()});
  }
  return entries;
}

void CheckSiteEntries(const torrelux::CFolder& site, const std::string& siteName, const std::vector<SiteEntry>& entries,
                      const std::vector<SiteInput>& inputs) {
  std::vector<KnownInput> known;
  for (const SiteInput& input : inputs) {
    torrelux::FileId id;
    if (input.id)
      known.push_back({*input.id, &input});
    else if (torrelux::IdentifyFile(input.path, id))
      known.push_back({id, &input});
  }
  // Always throws, so each test below can rely on the ones before it having passed.
  const auto refuse = [&](const std::string& path, const std::string& reason) {
    throw SiteError((fs::path(siteName) / path).string() + ": " + reason + "; nothing was published");
  };
  for (const SiteEntry& entry : entries) {
    const torrelux::FolderEntry found = site.Inspect(entry.path);
    if (found.kind == torrelux::FolderEntry::kMissing) continue;
    if (found.kind == torrelux::FolderEntry::kSymlink)
      refuse(found.path, torrelux::Describe({torrelux::FileStatus::kSymlink, 0, 0}));
    // The path could not be followed to its end, so what was found is not the entry itself and its
    // identity must not be compared yet.
    if (!found.whole) refuse(found.path, "not a folder");
    if (found.kind != torrelux::FolderEntry::kFile)
      refuse(found.path, torrelux::Describe({torrelux::FileStatus::kNotRegular, 0, 0}));
    torrelux::FileId source;
    // A linked file that already lies at its own entry is allowed. A file the host writes itself
    // has an empty source and never gets this exemption.
    const bool ownSource = !entry.source.empty() && torrelux::IdentifyFile(entry.source, source) && source == found.id;
    for (const KnownInput& input : known)
      if (input.id == found.id && !ownSource)
        refuse(found.path, input.input->what + " " + input.input->path + " itself, which publishing never writes over");
  }
}
