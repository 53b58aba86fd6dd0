/*
 * Decoding turns an archive exception into a CRecordResult that tells where reading stopped and
 * why; encoding serialises the settings into a memory stream and hands over its bytes.
 * DecodeRecord puts an archive over the caller's bytes, lets DecodeSettings do the loading, then
 * checks that nothing is left over. Both directions use CMenuSettings::SerializeSettings, so the
 * field order is defined there alone.
 */
#include "model/record_codec.h"

#include <algorithm>
#include <cstring>

#include "model/breakpoints.h"
#include "model/record_reader.h"
#include "model/setting_table.h"

std::string CRecordResult::Describe() const {
  switch (status) {
    case Status::kOk:
      return "read whole";
    case Status::kDamaged:
      return std::string(CArchiveException(cause).what()) + " at byte " + std::to_string(offset);
    case Status::kExtraBytes:
      return std::to_string(extraBytes) + " bytes this module does not know after byte " + std::to_string(offset);
  }
  return {};
}

// Counted before loading, so a damaged record counts too. Only CArchiveException becomes a result;
// other exceptions pass to the caller.
CRecordResult DecodeSettings(CArchive& ar, CMenuSettings& settings) {
  ++RecordCounts().decoded;
  const uint64_t start = ar.BytesLeft();
  CRecordResult result;
  try {
    settings.SerializeSettings(ar);
  } catch (const CArchiveException& e) {
    result.status = CRecordResult::Status::kDamaged;
    result.cause = e.cause();
  }
  // Taken on success as well, since DecodeRecord reports it as the settings' end.
  result.offset = start - ar.BytesLeft();
  return result;
}

CRecordResult DecodeRecord(std::span<const uint8_t> record, CMenuSettings& settings) {
  CRecordReader stream(record);
  CArchive ar(stream, CArchive::load);
  CRecordResult result = DecodeSettings(ar, settings);
  // Damage keeps its own cause; leftovers are looked for only after a whole read. A 612-byte
  // record whose settings take 600 gives offset 600 and extraBytes 12.
  if (result && ar.BytesLeft() != 0) {
    result.status = CRecordResult::Status::kExtraBytes;
    result.extraBytes = ar.BytesLeft();
  }
  return result;
}

CMenuSettings SettingsBeforeLoading() {
  CMenuSettings settings;
  SetDefaultSettings(settings);
  StoreBreakpointData(settings, kDefaultBreakpoint);
  return settings;
}

std::vector<uint8_t> EncodeRecord(const CMenuSettings& settings, size_t expectedBytes) {
  ++RecordCounts().encoded;
  std::vector<uint8_t> room;
  room.reserve(expectedBytes);
  CMemoryStream stream(std::move(room));
  CArchive ar(stream, CArchive::store);
  // Storing reads the settings only.
  const_cast<CMenuSettings&>(settings).SerializeSettings(ar);
  return stream.TakeBytes();
}

CRecordCounts& RecordCounts() {
  thread_local CRecordCounts counts;
  return counts;
}
