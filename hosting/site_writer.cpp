#include "hosting/site_writer.h"

#include <unistd.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <system_error>

#include "framework/atomic_file.h"
#include "framework/files.h"
#include "hosting/format.h"
#include "hosting/icon_font_files.h"
#include "hosting/library_fonts.h"
#include "hosting/page_resources.h"
#include "hosting/page_text.h"
#include "hosting/staged_files.h"
#include "model/menu_texts.h"
#include "torrelux/text.h"

namespace fs = std::filesystem;

namespace {

// The resource whose font the host cuts down to the page's glyphs unless whole fonts are asked for.
constexpr std::u16string_view kFontAwesomeResource = u"fontawesome-webfont.ttf";

SiteError DataFolderLacks(const fs::path& data, const std::string& what) {
  return SiteError("the data folder " + data.string() + " lacks " + what +
                   " (set TORRELUX_DATA_DIR, or run scripts/setup)");
}

// The page around the object as the host builds it, with the object's name and text fonts.
PageOptions PageFor(IExtensionObject& object, const PageOptions& given) {
  PageOptions page = given;
  object.IncludeFonts(page.fonts);
  if (const std::u16string name = object.GetUniqueName(); !name.empty()) page.label = U8(name);
  return page;
}

// Writes the host's own page files into the site, each from the data folder with its tail, and
// returns the texts that go into the page's style element instead.
std::string WriteHostPageFiles(const std::vector<HostPageFile>& files, const SiteOptions& options,
                               CStagedFiles& site) {
  // The host's own texts and the scripts it bundles; the limit only keeps a damaged data folder
  // from costing memory.
  constexpr uint64_t kMaxPageFileBytes = uint64_t{4} << 20;
  std::string inPage;
  for (const HostPageFile& file : files) {
    std::string text;
    for (const std::string& relative : file.sources) {
      const fs::path source = options.data / relative;
      std::string part;
      if (const torrelux::FileStatus status = torrelux::ReadRegularFile(source.string(), kMaxPageFileBytes, part);
          !status)
        throw SiteError(source.string() + ": " + torrelux::Describe(status));
      text += part;
      if (!text.empty() && text.back() != '\n') text += '\n';
    }
    text += file.tail;
    if (!file.target) {
      inPage += text;
      continue;
    }
    if (const torrelux::FileStatus status = site.Write(file.target, text); !status)
      throw SiteError((options.folder / file.target).string() + ": " + torrelux::Describe(status));
  }
  return inPage;
}

// The folder of the site that the object copies its linked files into, one per publish.
constexpr char kCopiesPrefix[] = ".torrelux-copies-";

// Removes the copy folders that killed publishes left in the site.
void RemoveStaleCopyFolders(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code ignored;
    if (torrelux::IsLeftByEndedProcess(entry->path().filename().string(), kCopiesPrefix) &&
        entry->is_directory(ignored) && !entry->is_symlink(ignored))
      fs::remove_all(entry->path(), ignored);
  }
}

// The object copies its linked files itself and reports no failure, so it copies them into a
// folder of their own, which goes when the publish ends; each copy that holds its whole file is
// staged, and where one does not (a full disk, a file that cannot be read) the host copies the
// file itself, which names the reason when it fails too.
void StageLinkedFiles(IExtensionObject& object, const SiteOptions& options, const std::vector<LinkedFile>& linked,
                      const torrelux::CFolder& site, CStagedFiles& staged) {
  RemoveStaleCopyFolders(options.folder);
  const std::string copiesName = kCopiesPrefix + std::to_string(::getpid());
  torrelux::CFolder copies;
  if (const torrelux::FileStatus status = site.OpenFolder(copiesName, true, copies); !status)
    throw SiteError((options.folder / copiesName).string() + ": " + torrelux::Describe(status));
  const fs::path copiesPath = options.folder / copiesName;
  const std::unique_ptr<const fs::path, void (*)(const fs::path*)> removeCopies(&copiesPath, [](const fs::path* path) {
    std::error_code ignored;
    fs::remove_all(*path, ignored);
  });
  const std::u16string publishFolder = torrelux::Utf8ToUtf16((copiesPath / "").string());
  object.CopyFiles(publishFolder.c_str(), u"");
  // The last file linked under an entry is the copy there, as the object copies in link order.
  std::map<std::string, const LinkedFile*> byEntry;
  // A folder or a FIFO that a link names is no file to copy: the findings warn of it.
  for (const LinkedFile& file : linked)
    if (!file.entry.empty() && file.exists &&
        torrelux::CheckRegularFile(file.source, UINT64_MAX).kind != torrelux::FileStatus::kNotRegular)
      byEntry[file.entry] = &file;
  for (const auto& [entry, file] : byEntry) {
    // A linked file that already is its copy in the site stays as it is.
    if (const torrelux::FolderEntry there = site.Inspect(entry); there.whole && there.id == file->id) continue;
    const fs::path copy = copiesPath / entry;
    std::error_code copyError, sourceError;
    const uintmax_t copied = fs::file_size(copy, copyError), size = fs::file_size(file->source, sourceError);
    const bool whole = !copyError && !sourceError && copied == size;
    const torrelux::FileStatus status = whole ? staged.Copy(copy.string(), entry) : staged.Copy(file->source, entry);
    if (!status)
      throw SiteError((options.folder / entry).string() + ": the linked file " + file->source +
                      " cannot be copied: " + torrelux::Describe(status));
  }
}

// Refuses, before anything is written, a publish that would write through a symbolic link or
// over a file it reads.
void CheckSite(IExtensionObject& object, const SiteOptions& options, const std::vector<LinkedFile>& linked,
               const std::vector<const PageResource*>& resources, bool fontAwesomeSubset,
               const std::vector<HostPageFile>& hostFiles, const torrelux::CFolder& site) {
  std::vector<SiteEntry> entries;
  std::vector<SiteInput> inputs = options.inputs;
  for (const LinkedFile& file : linked) {
    if (file.entry.empty()) continue;
    entries.push_back({file.entry, file.source});
    // A linked file that is not there is copied by nobody, so nothing can be written over it.
    if (file.exists) inputs.push_back({file.source, "the linked file", file.id});
  }
  for (const PageResource* resource : resources)
    for (SiteEntry& entry : ResourceEntries(options.data / resource->source, resource->target)) {
      inputs.push_back({entry.source, "the data folder's file", {}});
      entries.push_back(std::move(entry));
    }
  if (fontAwesomeSubset) {
    for (const char* source : {kFontAwesomeStyleSheet, kFontAwesomeFont})
      inputs.push_back({(options.data / source).string(), "the data folder's file", {}});
    entries.push_back({kFontAwesomeSubset, ""});
  }
  const std::u16string libraryFont = object.GetFontLibrary();
  // A font that cannot be cut down goes whole, so both of its names are checked.
  if (const std::optional<fs::path> font = LibraryFontFile(options.library, libraryFont)) {
    entries.push_back({LibraryFontEntry(*font, false), font->string()});
    if (!options.fullFonts) entries.push_back({LibraryFontEntry(*font, true), ""});
  }
  for (const fs::path& file : LibraryFontInputs(options.library, options.iconFont))
    inputs.push_back({file.string(), "the icon-font library's file", {}});
  for (const HostPageFile& file : hostFiles) {
    for (const std::string& source : file.sources)
      inputs.push_back({(options.data / source).string(), "the data folder's file", {}});
    if (file.target) entries.push_back({file.target, ""});
  }
  entries.push_back({"index.html", ""});
  CheckSiteEntries(site, options.folder.string(), entries, inputs);
}

}  // namespace

torrelux::CWriteLock LockSiteFolder(const fs::path& folder) {
  torrelux::CWriteLock lock;
  if (const torrelux::FileStatus status = lock.Acquire(folder.string(), torrelux::WriterWait()); !status)
    throw SiteError(folder.string() + ": " +
                    (status.kind == torrelux::FileStatus::kLocked
                         ? "being published by " + lock.Holder() + "; nothing was published, try again"
                         : torrelux::Describe(status)));
  return lock;
}

fs::path WriteSite(IExtensionObject& object, const SiteOptions& options, const std::vector<LinkedFile>& linked) {
  const std::string id = std::to_string(options.id);
  std::string head;  // the tags of the resources the object names

  // Text fonts (IncludeFonts) are the reader's system fonts, named by the style sheet's
  // font-family. Font Awesome comes with its resource, whose style sheet declares its own
  // @font-face; any other icon font (GetFontLibrary) comes from the icon-font library below.
  std::vector<std::u16string> names;
  object.IncludeResource(names);
  std::vector<const PageResource*> resources;
  std::vector<std::string> scripts;  // the resources' scripts, which the host's script file bundles
  bool fontAwesomeSubset = false;
  for (const std::u16string& name : names) {
    if (name == kFontAwesomeResource && !options.fullFonts) {
      // Only its glyphs that the page shows, declared in the page itself.
      for (const char* source : {kFontAwesomeStyleSheet, kFontAwesomeFont})
        if (!torrelux::PathExists(options.data / source)) throw DataFolderLacks(options.data, source);
      fontAwesomeSubset = true;
      continue;
    }
    const PageResource* resource = FindPageResource(name);
    if (!resource || !torrelux::PathExists(options.data / resource->source))
      throw DataFolderLacks(options.data, resource ? resource->source : U8(name));
    if (resource->script && !options.page.plain) {
      scripts.push_back(resource->source);
      continue;
    }
    resources.push_back(resource);
    head += PageResourceTag(*resource, "", false) + "\n";
  }
  const PageOptions pageOptions = PageFor(object, options.page);
  std::vector<HostPageFile> hostFiles = HostPageFiles(pageOptions);
  for (HostPageFile& file : hostFiles)
    if (file.bundlesScripts) file.sources.insert(file.sources.begin(), scripts.begin(), scripts.end());
  for (const HostPageFile& file : hostFiles)
    for (const std::string& source : file.sources)
      if (!torrelux::PathExists(options.data / source)) throw DataFolderLacks(options.data, source);

  torrelux::CFolder site;
  if (const torrelux::FileStatus status = site.Open(options.folder.string(), true); !status)
    throw SiteError(options.folder.string() + ": " + torrelux::Describe(status));
  const torrelux::CWriteLock lock = LockSiteFolder(options.folder);
  CheckSite(object, options, linked, resources, fontAwesomeSubset, hostFiles, site);
  // Every file is staged beside its name and all take their names at the end, the page last, so
  // that a failure or a kill before then leaves the old site whole.
  CStagedFiles staged(site);
  // Linked files first, so that the page and its resources win a clash of names.
  StageLinkedFiles(object, options, linked, site, staged);
  for (const PageResource* resource : resources) {
    const fs::path source = options.data / resource->source;
    const torrelux::FileStatus status = torrelux::IsFolder(source)
                                            ? staged.CopyFolder(source.string(), resource->target)
                                            : staged.Copy(source.string(), resource->target);
    if (!status) throw SiteError((options.folder / resource->target).string() + ": " + torrelux::Describe(status));
  }

  const std::string hostRules = WriteHostPageFiles(hostFiles, options, staged);

  // The icon fonts' rules, before the object's style sheet as the package's style sheet was.
  std::string fontFace;
  try {
    if (fontAwesomeSubset) fontFace = PublishFontAwesomeSubset(options.data, options.icons, staged, options.folder);
    const std::u16string libraryFont = object.GetFontLibrary();
    std::set<char32_t> glyphs;
    if (!options.fullFonts && !libraryFont.empty())
      glyphs = LibraryFontGlyphs(options.library, libraryFont, options.icons);
    fontFace += PublishLibraryFont(options.library, libraryFont, staged, options.fullFonts ? nullptr : &glyphs);
  } catch (const SiteError&) {
    throw;
  } catch (const std::runtime_error& e) {
    throw SiteError((options.folder / e.what()).string());
  }

  const RECT& r = options.rect;
  const std::string wrapper = "<div id=\"cv_" + id + "\" style=\"position:absolute;left:" + std::to_string(r.left) +
                              "px;top:" + std::to_string(r.top) +
                              "px;width:" + std::to_string(int64_t{r.right} - r.left) + "px;\">";
  const fs::path page = options.folder / "index.html";
  // The page goes to its file as it is made, never held whole, and the object's texts are asked
  // for as it reaches them.
  PageFrame frame = MakePageFrame(pageOptions);
  if (frame.deferred) frame.styleEnd = RestingPlaceRules(id, options.blocks, options.angle) + hostRules;
  const auto pageBytes = [&](const PageBytesWriter& write) {
    WriteObjectPage(object, head, fontFace, id, wrapper, object.UseDIV() != 0, frame, write);
  };
  if (const torrelux::FileStatus status = staged.Write("index.html", pageBytes); !status)
    throw SiteError(page.string() + ": " + torrelux::Describe(status));
  std::string failed;
  if (const torrelux::FileStatus status = staged.Commit(failed); !status)
    throw SiteError((options.folder / failed).string() + ": " + torrelux::Describe(status));
  return page;
}
