/*
 * Writes each file under a temporary name and lists it, so that a set can be renamed into place at
 * the end. CopyFolder goes through Copy and Copy through Write, the one place that adds to the
 * list. Commit takes the list over and renames its files in order; the destructor removes what was
 * never committed.
 */
#include "hosting/staged_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

using torrelux::FileStatus;

// A read of a copied file that failed while its copy was being made.
struct ReadFailure {
  FileStatus status;
};

}  // namespace

CStagedFiles::~CStagedFiles() {
  for (const Staged& staged : m_staged) torrelux::RemoveTemporaryFile(staged.folder, staged.temporary);
}

FileStatus CStagedFiles::Write(const std::string& relative, const torrelux::FileBytesWriter& bytes) {
  // "img/a.png" splits into the folder "img" and the name "a.png"; "index.html" has no slash, so
  // its folder is the empty path.
  const size_t slash = relative.rfind('/');
  Staged staged;
  staged.name = relative.substr(slash == std::string::npos ? 0 : slash + 1);
  staged.relative = relative;
  if (!torrelux::IsSingleName(staged.name)) return {FileStatus::kBadName, 0, 0};
  const std::string parent = slash == std::string::npos ? std::string() : relative.substr(0, slash);
  if (FileStatus status = m_root.OpenFolder(parent, true, staged.folder); !status) return status;
  // The earlier file of this path is made again under the same temporary name.
  std::erase_if(m_staged, [&](const Staged& other) { return other.relative == relative; });
  if (FileStatus status = torrelux::WriteTemporaryFile(staged.folder, staged.name, bytes, staged.temporary); !status)
    return status;
  m_staged.push_back(std::move(staged));
  return {};
}

FileStatus CStagedFiles::Write(const std::string& relative, std::string_view bytes) {
  return Write(relative, [bytes](const std::function<void(std::string_view)>& write) { write(bytes); });
}

FileStatus CStagedFiles::Copy(const std::string& source, const std::string& relative) {
  torrelux::FileId id;
  const torrelux::FolderEntry entry = m_root.Inspect(relative);
  if (entry.whole && entry.kind == torrelux::FolderEntry::kFile && torrelux::IdentifyFile(source, id) && id == entry.id)
    return {};
  // Fails for a source that cannot be opened before Write makes folders or drops an earlier file
  // staged at this path.
  torrelux::CInputFile probe;
  if (FileStatus status = probe.Open(source); !status) return status;
  try {
    return Write(relative, [&source](const std::function<void(std::string_view)>& write) {
      torrelux::CInputFile file;
      FileStatus status = file.Open(source);
      constexpr uint64_t kPiece = uint64_t{1} << 16;
      for (std::string piece; status; piece.clear()) {
        status = file.Read(kPiece, piece);
        if (!status || piece.empty()) break;
        write(piece);
      }
      // The writer has no return value, so an exception carries the read error out; a plain return
      // would let Write stage a file cut short.
      if (!status) throw ReadFailure{status};
    });
  } catch (const ReadFailure& failure) {
    return failure.status;
  }
}

FileStatus CStagedFiles::CopyFolder(const std::string& source, const std::string& relative) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(source, error), end; !error && entry != end; entry.increment(error)) {
    const std::string child = relative + "/" + entry->path().filename().string();
    std::error_code typeError;
    // An entry that is neither a folder nor a regular file leaves this at its default and is
    // passed over.
    FileStatus status;
    if (entry->is_directory(typeError)) {
      status = CopyFolder(entry->path().string(), child);
    } else if (entry->is_regular_file(typeError)) {
      status = Copy(entry->path().string(), child);
    }
    if (!status) return status;
  }
  return error ? FileStatus::System(error.value()) : FileStatus{};
}

FileStatus CStagedFiles::Commit(std::string& failed) {
  // Emptied first, so that the destructor does not handle these temporaries a second time.
  std::vector<Staged> staged = std::exchange(m_staged, {});
  for (size_t i = 0; i < staged.size(); ++i) {
    if (FileStatus status = torrelux::PutTemporaryInPlace(staged[i].folder, staged[i].temporary, staged[i].name);
        !status) {
      failed = staged[i].relative;
      // With three files and a failing second, the first keeps its new bytes and the temporary of
      // the third is removed.
      for (size_t rest = i + 1; rest < staged.size(); ++rest)
        torrelux::RemoveTemporaryFile(staged[rest].folder, staged[rest].temporary);
      return status;
    }
  }
  return {};
}
