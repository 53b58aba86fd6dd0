#include "hosting/menu_record.h"

#include "hosting/record_reader.h"

std::vector<uint8_t> StoredRecord(IExtensionObject& object, size_t expectedBytes) {
  // Room taken at once: a large record grown by doubling would touch twice its size.
  std::vector<uint8_t> room;
  room.reserve(expectedBytes);
  CMemoryStream stream(std::move(room));
  CArchive store(stream, CArchive::store);
  object.Serialize(store);
  return stream.TakeBytes();
}

CMenuSettings ReadRecord(IExtensionObject& object) {
  const std::vector<uint8_t> record = StoredRecord(object);
  CRecordReader bytes(record);
  CArchive load(bytes, CArchive::load);
  CMenuSettings settings;
  settings.SerializeSettings(load);
  return settings;
}

std::optional<CMenuSettings> TakeSettings(ExtensionModule::Object object, size_t loadedBytes) {
  // Room a little above the loaded record's size, so that the stored one is written once.
  std::vector<uint8_t> record = StoredRecord(*object, loadedBytes + loadedBytes / 16);
  object.reset();
  return DecodeRecord(record);
}

CMenuSettings TakeLoadedSettings(ExtensionModule::Object object, ProjectMenu& menu, const std::string& path) {
  const size_t recordBytes = menu.record.size();
  menu.record = std::vector<uint8_t>();
  std::optional<CMenuSettings> settings = TakeSettings(std::move(object), recordBytes);
  if (!settings) throw ProjectError(path + ": menu " + std::to_string(menu.id) + " cannot be read back");
  return std::move(*settings);
}

void WriteRecord(IExtensionObject& object, CMenuSettings& settings) {
  CMemoryStream stream;
  CArchive store(stream, CArchive::store);
  settings.SerializeSettings(store);
  CRecordReader bytes(stream.Bytes());
  CArchive load(bytes, CArchive::load);
  object.Serialize(load);
}

std::u16string IconFontOf(IExtensionObject& object) {
  std::u16string font = object.GetFontLibrary();
  return font.empty() ? ReadRecord(object).m_strIconFont : font;
}

std::optional<CMenuSettings> DecodeRecord(const std::vector<uint8_t>& record) {
  CRecordReader stream(record);
  CArchive ar(stream, CArchive::load);
  CMenuSettings settings;
  try {
    settings.SerializeSettings(ar);
  } catch (const CArchiveException&) {
    return std::nullopt;
  }
  if (ar.BytesLeft() != 0) return std::nullopt;
  return settings;
}

std::vector<uint8_t> EncodeRecord(CMenuSettings& settings) {
  CMemoryStream stream;
  CArchive ar(stream, CArchive::store);
  settings.SerializeSettings(ar);
  return stream.TakeBytes();
}
