#include "model/record_codec.h"

#include <algorithm>
#include <cstring>

#include "model/breakpoints.h"
#include "model/setting_table.h"

namespace {

// A stream for loading only, over bytes that outlive it, so that a large record is not copied.
class CSpanStream : public CArchiveStream {
 public:
  explicit CSpanStream(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
  void Write(const void*, size_t) override { throw CArchiveException(CArchiveException::genericException); }
  size_t Read(void* data, size_t size) override {
    const size_t n = std::min(size, m_bytes.size() - m_position);
    if (n > 0) std::memcpy(data, m_bytes.data() + m_position, n);
    m_position += n;
    return n;
  }
  uint64_t Remaining() const override { return m_bytes.size() - m_position; }

 private:
  std::span<const uint8_t> m_bytes;
  size_t m_position = 0;
};

}  // namespace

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
  result.offset = start - ar.BytesLeft();
  return result;
}

CRecordResult DecodeRecord(std::span<const uint8_t> record, CMenuSettings& settings) {
  CSpanStream stream(record);
  CArchive ar(stream, CArchive::load);
  CRecordResult result = DecodeSettings(ar, settings);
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
