/*
 * Parses the host's site XML into m_SiteStructure, which the property sheet is later given.
 */
#include "core/corvano_extension.h"
#include "torrelux/text.h"

void CCorvanoExtension::SetSiteStructure(const char16_t* xml) { m_SiteStructure.Parse(torrelux::FromPointer(xml)); }
