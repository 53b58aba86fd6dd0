/*
 * Copies the font size to and from a map keyed by the breakpoint's decimal text; loading "14|x"
 * gives 14, and a value without leading digits gives 0.
 */
#include "model/breakpoints.h"

#include "model/helpers.h"

void LoadBreakpointData(CMenuSettings& settings, int breakpoint) {
  const auto entry = settings.m_BreakpointData.find(IntToText(breakpoint));
  if (entry != settings.m_BreakpointData.end()) settings.m_nFontSize = LeadingInt(ExtractField(entry->second, 0, u'|'));
}

void StoreBreakpointData(CMenuSettings& settings, int breakpoint) {
  settings.m_BreakpointData[IntToText(breakpoint)] = IntToText(settings.m_nFontSize);
}
