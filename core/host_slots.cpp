// The slots whose whole behaviour is a constant, a copy or a forward.
#include <algorithm>
#include <climits>

#include "core/corvano_extension.h"
#include "model/helpers.h"
#include "torrelux/text.h"

int CCorvanoExtension::GetVersion() { return kExtensionVersion; }
int CCorvanoExtension::UseDIV() { return 1; }

void CCorvanoExtension::GetMinimumSize(int& width, int& height) {
  width = 16;
  // A damaged project can hold any block height; the product saturates instead of overflowing.
  const long long product = static_cast<long long>(m_nBlockHeight) * m_MenuItems.GetSize();
  height = static_cast<int>(std::clamp<long long>(product, INT32_MIN, INT32_MAX));
}

void CCorvanoExtension::Move(const RECT* rect) {
  if (rect) m_rect = *rect;
}

void CCorvanoExtension::SetID(int id) { m_nID = id; }

void CCorvanoExtension::SetPublishFolders(std::vector<std::u16string>& folders) { m_PublishFolders = folders; }

void CCorvanoExtension::SetFontLibraryFolder(const char16_t* library, const char16_t* fontAwesome) {
  m_strFontLibraryFolder = torrelux::FromPointer(library);
  m_strFontAwesomeFolder = torrelux::FromPointer(fontAwesome);
}

std::u16string CCorvanoExtension::GetFontLibrary() { return m_bInlineSVG ? std::u16string() : m_strIconFont; }

void CCorvanoExtension::IncludeFonts(std::vector<std::u16string>& fonts) { AddUnique(fonts, m_strFont); }

std::u16string CCorvanoExtension::GetAssetFileName(int) { return {}; }
std::u16string CCorvanoExtension::GetTheme() { return {}; }

// Texts the host may ask for and this object never has.
std::u16string CCorvanoExtension::GetBeginOfBodyHTML() { return {}; }
std::u16string CCorvanoExtension::GetBkColor() { return {}; }
std::u16string CCorvanoExtension::GetBkImage() { return {}; }
std::u16string CCorvanoExtension::GetEndOfBodyHTML() { return {}; }
std::u16string CCorvanoExtension::GetHeaderHtml() { return {}; }
std::u16string CCorvanoExtension::GetStartofPageHTML() { return {}; }
std::u16string CCorvanoExtension::GetUniqueName() { return {}; }

// Values the host may hand over and this object does not use.
void CCorvanoExtension::SetAssetFileName(int, const char16_t*) {}
void CCorvanoExtension::SetRootFolder(const char16_t*) {}
void CCorvanoExtension::SetSharedFolder(const char16_t*) {}
void CCorvanoExtension::SetStyleSheet(const char16_t*) {}
void CCorvanoExtension::SetUniqueName(const char16_t*) {}

// Counts the host may ask for; this object has none.
int CCorvanoExtension::GetAssetCount() { return 0; }
int CCorvanoExtension::GetDisplayMode() { return 0; }
int CCorvanoExtension::IncludePngFix() { return 0; }
