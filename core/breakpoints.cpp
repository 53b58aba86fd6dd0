#include "core/corvano_extension.h"
#include "core/helpers.h"

void CCorvanoExtension::LoadBreakpointData(int breakpoint, int) {
  m_nBreakpoint = breakpoint;
  const auto entry = m_BreakpointData.find(IntToText(breakpoint));
  if (entry != m_BreakpointData.end()) m_nFontSize = LeadingInt(ExtractField(entry->second, 0, u'|'));
}

void CCorvanoExtension::StoreBreakpointData() {
  m_BreakpointData[IntToText(m_nBreakpoint)] = IntToText(m_nFontSize);
}

std::u16string CCorvanoExtension::GetBreakPointCSS(int, int, int, int) { return {}; }
