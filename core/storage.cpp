#include "core/corvano_extension.h"
#include "model/record_codec.h"

void CCorvanoExtension::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    SerializeSettings(ar);
    return;
  }
  // A load replaces the tree, and one that fails half way has changed it too.
  ItemsChanged();
  const CRecordResult result = DecodeSettings(ar, *this);
  if (!result) throw CArchiveException(result.cause);
}
