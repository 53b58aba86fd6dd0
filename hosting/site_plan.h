// The entries that publishing writes into a site folder, checked before anything is written, so
// that a publish never writes through a symbolic link nor over a file it reads.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/safe_files.h"
#include "torrelux/extension.h"

struct SiteEntry {
  std::string path;    // below the site folder, names separated by "/"
  std::string source;  // the file copied there; empty for a file the host writes itself
};

// A file that the publish reads, named for the message that refuses to write over it.
struct SiteInput {
  std::string path;
  std::string what;                    // "the project", "the site structure", ...
  std::optional<torrelux::FileId> id;  // its identity when already looked up (then it exists)
};

// A "file://" link of the object, at any level of its tree, looked up once for the checks before
// a publish: the entry its copy takes, and the file that must not be written over.
struct LinkedFile {
  std::string source;  // the path after "file://", UTF-8; it may hold a zero character
  // Where the object's CopyFiles puts the copy: the text after the last "/" or "\" of the
  // path, in the sub-folder that the last entry "ext|sub" of the publish folders whose
  // extension is the file's (compared in lower case) gives. Empty where nothing is copied: a
  // name that is empty, "." or "..", or a path holding a zero character.
  std::string entry;
  bool exists = false;  // the source names a file (symbolic links followed)
  torrelux::FileId id;  // its identity, when it exists
};

// Every "file://" link of the object in link order, each source looked up once.
std::vector<LinkedFile> LinkedFiles(IExtensionObject& object, const std::vector<std::u16string>& publishFolders);

// The files below `source` (a data-folder resource: one file or a folder tree) as entries at
// `target` below the site.
std::vector<SiteEntry> ResourceEntries(const std::filesystem::path& source, const std::string& target);

// Throws SiteError for the first entry that is, or lies below, a symbolic link, that is not a
// regular file, or that is one of `inputs` other than its own source; the message names the
// entry below `siteName`.
void CheckSiteEntries(const torrelux::CFolder& site, const std::string& siteName, const std::vector<SiteEntry>& entries,
                      const std::vector<SiteInput>& inputs);
