#include "hosting/menu_record.h"

#include "model/record_reader.h"
#include "model/record_codec.h"

std::vector<uint8_t> StoredRecord(IExtensionObject& object, size_t expectedBytes) {
  // The object encodes the record.
  ++RecordCounts().encoded;
  // Room taken at once: a large record grown by doubling would touch twice its size.
  std::vector<uint8_t> room;
  room.reserve(expectedBytes);
  CMemoryStream stream(std::move(room));
  CArchive store(stream, CArchive::store);
  object.Serialize(store);
  return stream.TakeBytes();
}

namespace {

std::optional<CMenuSettings> Decoded(const std::vector<uint8_t>& record) {
  CMenuSettings settings = SettingsBeforeLoading();
  if (!DecodeRecord(record, settings)) return std::nullopt;
  return settings;
}

}  // namespace

CMenuSettings ReadRecord(IExtensionObject& object) {
  std::optional<CMenuSettings> settings = Decoded(StoredRecord(object));
  if (!settings) throw CArchiveException(CArchiveException::badSchema);
  return std::move(*settings);
}

std::optional<CMenuSettings> TakeSettings(ExtensionModule::Object object, size_t loadedBytes) {
  // Room a little above the loaded record's size, so that the stored one is written once.
  std::vector<uint8_t> record = StoredRecord(*object, loadedBytes + loadedBytes / 16);
  object.reset();
  return Decoded(record);
}

void WriteRecord(IExtensionObject& object, const CMenuSettings& settings) {
  const std::vector<uint8_t> record = EncodeRecord(settings);
  // The object decodes the record.
  ++RecordCounts().decoded;
  CRecordReader bytes(record);
  CArchive load(bytes, CArchive::load);
  object.Serialize(load);
}

std::u16string IconFontOf(IExtensionObject& object) {
  std::u16string font = object.GetFontLibrary();
  return font.empty() ? ReadRecord(object).m_strIconFont : font;
}
