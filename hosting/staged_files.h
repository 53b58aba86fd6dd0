// A set of files that take their places together: each is written whole beside its final name
// (".NAME.tmp-PID", flushed to disk) and only Commit renames them over their names. Until then,
// and after any failure or a kill, the old files are as they were; a file replaced is replaced,
// never written through, so hard links to it keep its old bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/atomic_file.h"
#include "framework/safe_files.h"

class CStagedFiles {
 public:
  // Files below `root`, which must stay open while the set lives.
  explicit CStagedFiles(const torrelux::CFolder& root) : m_root(root) {}
  // Removes the files staged and not put in place.
  ~CStagedFiles();
  CStagedFiles(const CStagedFiles&) = delete;
  CStagedFiles& operator=(const CStagedFiles&) = delete;

  // Stages the bytes as the file at `relative` below the root (names separated by "/"; missing
  // folders are made). A later file at the same path takes the place of the earlier one.
  torrelux::FileStatus Write(const std::string& relative, const torrelux::FileBytesWriter& bytes);
  torrelux::FileStatus Write(const std::string& relative, std::string_view bytes);
  // Stages a copy of the regular file `source`; a failed read fails it. When `relative` already
  // is that very file, nothing is staged.
  torrelux::FileStatus Copy(const std::string& source, const std::string& relative);
  // Stages copies of the regular files below the folder `source`, with its sub-folders.
  torrelux::FileStatus CopyFolder(const std::string& source, const std::string& relative);

  // Puts the staged files in place in the order staged. On a rename that fails, `failed` is its
  // path and the files not yet in place are removed.
  torrelux::FileStatus Commit(std::string& failed);

 private:
  struct Staged {
    torrelux::CFolder folder;
    std::string name;
    std::string temporary;
    std::string relative;
  };

  const torrelux::CFolder& m_root;
  std::vector<Staged> m_staged;
};
