/*
 * Carries a menu's settings between an extension object and CMenuSettings through memory: one side
 * stores its record into a stream and the other loads those bytes, so both must agree on the
 * format.
 */
#include "host/menu_record.h"

CMenuSettings ReadRecord(IExtensionObject& object) {
  CMemoryStream stream;
  CArchive store(stream, CArchive::store);
  object.Serialize(store);
  CMemoryStream bytes(stream.Bytes());
  CArchive load(bytes, CArchive::load);
  CMenuSettings settings;
  settings.SerializeSettings(load);
  return settings;
}

void WriteRecord(IExtensionObject& object, CMenuSettings& settings) {
  CMemoryStream stream;
  CArchive store(stream, CArchive::store);
  settings.SerializeSettings(store);
  CMemoryStream bytes(stream.Bytes());
  CArchive load(bytes, CArchive::load);
  object.Serialize(load);
}
