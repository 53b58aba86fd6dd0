// The one reader and writer of a menu's stored record (the layout CMenuSettings::SerializeSettings
// defines): the module's Serialize and every host command decode and encode records here.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/menu_settings.h"
#include "torrelux/archive.h"
#include "torrelux/exceptions.h"

// How decoding a record went: true when it was read whole; else where reading stopped (bytes
// from the record's start) and why.
struct CRecordResult {
  enum class Status {
    kOk,
    kDamaged,     // the bytes end inside a field, or announce what they cannot hold (`cause`)
    kExtraBytes,  // the settings were read whole, and bytes this module does not know follow
  };
  Status status = Status::kOk;
  uint64_t offset = 0;
  CArchiveException::Cause cause = CArchiveException::none;
  uint64_t extraBytes = 0;

  explicit operator bool() const { return status == Status::kOk; }
  // "unexpected end of stored data at byte 120", "12 bytes this module does not know after byte 600".
  std::string Describe() const;
};

// Loads the record that `ar` holds into `settings`, as Serialize's loading does: the items are
// removed first, and a record that is cut short leaves the fields before the break loaded and
// the later ones as they were. Bytes after the record are left in the archive.
CRecordResult DecodeSettings(CArchive& ar, CMenuSettings& settings);
// Decodes `record`, which must end where the settings end.
CRecordResult DecodeRecord(std::span<const uint8_t> record, CMenuSettings& settings);
// The settings a new object holds before a record is loaded into it: the values that a record
// leaves as they are (breakpoint entries it does not name) are a new object's.
CMenuSettings SettingsBeforeLoading();

// The record of `settings`, written into room for `expectedBytes` taken beforehand.
std::vector<uint8_t> EncodeRecord(const CMenuSettings& settings, size_t expectedBytes = 0);

// How many records this thread decoded and encoded, for tests that hold a command to one of
// each. Each thread counts its own: the editor window publishes its live page on a thread of its
// own while the window's thread works on the records too.
struct CRecordCounts {
  uint64_t decoded = 0;
  uint64_t encoded = 0;
};
CRecordCounts& RecordCounts();
