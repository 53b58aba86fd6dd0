// Slots whose behaviour is still being built: each returns the empty result for now.
#include "core/corvano_extension.h"

void CCorvanoExtension::Properties(void*) {}
