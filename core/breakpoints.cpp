/*
 * Switches the object between breakpoints: loading remembers the key, and a later store files the
 * settings under that same key.
 */
#include "core/corvano_extension.h"
#include "model/breakpoints.h"

void CCorvanoExtension::LoadBreakpointData(int breakpoint, int) {
  m_nBreakpoint = breakpoint;
  ::LoadBreakpointData(*this, breakpoint);
}

void CCorvanoExtension::StoreBreakpointData() { ::StoreBreakpointData(*this, m_nBreakpoint); }

std::u16string CCorvanoExtension::GetBreakPointCSS(int, int, int, int) { return {}; }
