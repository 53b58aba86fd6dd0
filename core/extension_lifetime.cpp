#include "core/corvano_extension.h"
#include "preview/init_gdiplus.h"

CCorvanoExtension::CCorvanoExtension() {
  s_initGDIPlus.AddObject();
  m_nBreakpoint = -1;
  SetDefaults();
}

CCorvanoExtension::~CCorvanoExtension() { s_initGDIPlus.RemoveObject(); }
