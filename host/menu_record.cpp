#include "host/menu_record.h"

void MenuRecord::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << version << id;
    items.Serialize(ar);
    ar << font << fontSize << fontStyle << alignment << blockHeight << perspective << text << textHover << duration
       << easing << iconOffset << angleIncrement;
    ar.WriteCount(breakpoints.size());
    for (const auto& [key, value] : breakpoints) ar << key << value;
    ar << iconFont << inlineSVG;
    return;
  }
  ar >> version >> id;
  items.Serialize(ar);
  ar >> font >> fontSize >> fontStyle >> alignment >> blockHeight >> perspective >> text >> textHover >> duration >>
      easing >> iconOffset >> angleIncrement;
  breakpoints.clear();
  for (uint64_t pairs = ar.ReadCount(); pairs > 0; --pairs) {
    std::u16string key = ar.ReadString();
    breakpoints.emplace_back(std::move(key), ar.ReadString());
  }
  ar >> iconFont >> inlineSVG;
}

MenuRecord ReadRecord(IExtensionObject& object) {
  CMemoryStream stream;
  CArchive store(stream, CArchive::store);
  object.Serialize(store);
  CMemoryStream bytes(stream.Bytes());
  CArchive load(bytes, CArchive::load);
  MenuRecord record;
  record.Serialize(load);
  return record;
}

void WriteRecord(IExtensionObject& object, MenuRecord& record) {
  CMemoryStream stream;
  CArchive store(stream, CArchive::store);
  record.Serialize(store);
  CMemoryStream bytes(stream.Bytes());
  CArchive load(bytes, CArchive::load);
  object.Serialize(load);
}
