/*
 * Reports each object's construction and destruction to the one holder that all objects share.
 */
#include "core/corvano_extension.h"
#include "model/breakpoints.h"

CInitGDIPlus CCorvanoExtension::s_initGDIPlus;

CCorvanoExtension::CCorvanoExtension() {
  s_initGDIPlus.AddObject();
  // Must precede SetDefaults, which ends by storing under this breakpoint.
  m_nBreakpoint = kDefaultBreakpoint;
  SetDefaults();
}

CCorvanoExtension::~CCorvanoExtension() { s_initGDIPlus.RemoveObject(); }

int CCorvanoExtension::InitGDIPlus() { return s_initGDIPlus.Start() ? 1 : 0; }

void CCorvanoExtension::ReleaseGDIPlus() { s_initGDIPlus.Shutdown(); }
