// Slots whose behaviour is still being built: each returns the empty result for now.
#include "core/corvano_extension.h"

void CCorvanoExtension::Properties(void*) {}
std::u16string CCorvanoExtension::GetHtml(const char16_t*) { return {}; }
int CCorvanoExtension::CopyFiles(const char16_t*, const char16_t*) { return 0; }
void CCorvanoExtension::SetSiteStructure(const char16_t*) {}
int CCorvanoExtension::GetURLCount() { return 0; }
std::u16string CCorvanoExtension::GetURL(int) { return {}; }
void CCorvanoExtension::SetURL(int, const char16_t*) {}
std::u16string CCorvanoExtension::GetDocumentReadyScript() { return {}; }
void CCorvanoExtension::IncludeResource(std::vector<std::u16string>&) {}
std::u16string CCorvanoExtension::GetCSS() { return {}; }
