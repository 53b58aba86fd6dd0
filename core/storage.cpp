#include "core/corvano_extension.h"

void CCorvanoExtension::Serialize(CArchive& ar) { SerializeSettings(ar); }
