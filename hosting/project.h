// The host's project file: the page's menu objects, each with its identifier, its rectangle and
// its stored settings record exactly as the object's Serialize writes it.
//
// Layout, little-endian:
//   "TRLXPROJ"                    8 bytes, tells a project from any other file
//   format version                int32, 2
//   payload length                uint64, the bytes after the checksum
//   payload checksum              uint32, CRC-32 of the payload
//   payload:
//     menu count                  uint32
//     per menu: id                int32
//               rectangle         4 x int32 (left, top, right, bottom)
//               record length     uint64
//               record            that many bytes
//     site structure file         formats 3 and 4: uint32 length and that many bytes of UTF-8,
//                                 the site file whose pages the menus offer
//     page language, page title   formats 4 to 6: each a uint32 length and that many bytes of
//                                 UTF-8, the language and title of the page the menus are in
//     site folder                 formats 5 and 6: uint32 length and that many bytes of UTF-8, the
//                                 folder of pages that the menus are published into
//     page flags                  format 6 only: uint32, bit 0 set when the page shows no
//                                 sub-menus; no other bit is set
// Format 1 (written by earlier versions: id, rectangle and one record up to the end of the file,
// no checksum) is still read; saving writes format 2, format 3 when the project names a site
// structure file, format 4 when it keeps a page language or title, format 5 when it keeps a
// site folder, and format 6 when its page shows no sub-menus.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/write_lock.h"
#include "hosting/page_settings.h"
#include "model/menu_settings.h"
#include "torrelux/extension.h"

// A project that cannot be read or written; what() names the file and the reason.
class ProjectError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ProjectMenu {
  int32_t id = 1;
  RECT rect{0, 0, 200, 0};
  std::vector<uint8_t> record;

  bool operator==(const ProjectMenu& other) const {
    return id == other.id && rect.left == other.rect.left && rect.top == other.rect.top &&
           rect.right == other.rect.right && rect.bottom == other.rect.bottom && record == other.record;
  }
};

struct Project {
  std::vector<ProjectMenu> menus;
  std::string siteFile;  // the site structure handed to every menu; empty for none
  PageSettings page;
  std::string siteFolder;  // the folder of pages the menus are published into; empty for none

  bool operator==(const Project&) const = default;

  // The menu with `id`, or the first menu when no id is given. ProjectError (naming `path`)
  // when there is no such menu.
  ProjectMenu& Menu(std::optional<int32_t> id, const std::string& path);
  // An id that no menu of the project has yet.
  int32_t UnusedId() const;
};

// The bytes of a project file, and back. Decoding checks the header, the length and the checksum
// before it looks at the menus; every fault is a ProjectError naming `path`.
std::vector<uint8_t> EncodeProject(const Project& project);
Project DecodeProject(std::span<const uint8_t> bytes, const std::string& path);

// Locks the project file at `path` for one writer while it is read, changed and saved: another
// writer that holds it is waited for (torrelux::WriterWait), then a ProjectError names it.
torrelux::CWriteLock LockProject(const std::string& path);
// Reads a project file; a missing, foreign or damaged file is a ProjectError.
Project ReadProject(const std::string& path);
// Writes the project atomically: the bytes go to a file in the same folder, are flushed to disk
// and only then take the project's name, so a failed or interrupted save leaves the old file.
void SaveProject(const std::string& path, const Project& project);

// Loads the menu's record into `object`. A record that the object cannot read to its exact end
// is a ProjectError naming `path` and the menu.
void LoadMenu(const ProjectMenu& menu, IExtensionObject& object, const std::string& path);
// Makes the object's stored record the menu's record.
void StoreMenu(IExtensionObject& object, ProjectMenu& menu);
// The settings that the menu's record holds, decoded as an object loads them, for the commands
// that need no object; a record that an object could not read is a ProjectError in LoadMenu's words.
CMenuSettings DecodeMenu(const ProjectMenu& menu, const std::string& path);
// Makes the record of `settings` the menu's record.
void EncodeMenu(const CMenuSettings& settings, ProjectMenu& menu);
// Reads the project at `path` and loads its menu `id` (the first menu when none) into `object`;
// returns that menu.
ProjectMenu LoadProjectMenu(const std::string& path, IExtensionObject& object, std::optional<int32_t> id = {});
// The project's site structure file, a relative name taken from the folder of the project
// file `path`; empty when it names none.
std::string SiteFileOf(const Project& project, const std::string& path);
// The project's site folder, a relative name taken from the folder of the project file `path`;
// empty when it names none.
std::string SiteFolderOf(const Project& project, const std::string& path);
// Gives the record of a menu that the host creates the readable palette (ApplyReadablePalette);
// the module's own defaults stay as they are.
void GiveReadablePalette(ProjectMenu& menu);
// A project of one menu holding `object`'s record, sized as the object asks.
Project NewProject(IExtensionObject& object, int32_t id = 1);
// The project of one menu that the host creates: NewProject with the readable palette.
Project NewReadableProject(IExtensionObject& object, int32_t id = 1);
