#include "core/corvano_extension.h"

void CCorvanoExtension::Serialize(CArchive& ar) {
  // A load replaces the tree, and one that fails half way has changed it too.
  if (!ar.IsStoring()) ItemsChanged();
  SerializeSettings(ar);
}
