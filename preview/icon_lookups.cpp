#include "preview/preview_scene.h"

void LookUpIcons(CCorvanoExtension&, CPreviewScene&) {}
