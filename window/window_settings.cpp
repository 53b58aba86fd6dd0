/*
 * Reads and writes the window's size and chooser folders as text entries in one section of the
 * settings store. Sizes are checked on reading, not on writing, so a stored value outside the
 * range is simply ignored next time.
 */
#include "window/window_settings.h"

#include <charconv>

#include "torrelux/text.h"

namespace {

constexpr char16_t kSection[] = u"Editor Window";

const char16_t* FolderEntry(EFolder kind) {
  switch (kind) {
    case EFolder::kProject: return u"ProjectFolder";
    case EFolder::kPublish: return u"PublishFolder";
    case EFolder::kSite: return u"SiteFolder";
  }
  return u"";
}

// The whole text must be a number in range: "800" gives 800, while "800px", "150", an empty text
// or an overflowing number gives the fallback.
int Length(const std::u16string& text, int fallback) {
  const std::string digits = torrelux::Utf16ToUtf8(text);
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  const bool whole = error == std::errc() && end == digits.data() + digits.size();
  return whole && value >= 200 && value <= 10000 ? value : fallback;
}

}  // namespace

void CWindowSettings::Size(int& width, int& height) const {
  // The caller's incoming values serve as the fallbacks, so both must be set beforehand; width and
  // height are judged separately.
  width = Length(torrelux::GetProfileString(m_pStore, kSection, u"Width"), width);
  height = Length(torrelux::GetProfileString(m_pStore, kSection, u"Height"), height);
}

void CWindowSettings::SetSize(int width, int height) {
  // Has to come first, since the key path is built from the dereferenced store.
  if (!m_pStore) return;
  const std::u16string key = torrelux::ApplicationKeyPath(*m_pStore) + u"\\" + kSection;
  m_pStore->WriteValue(key, u"Width", torrelux::Utf8ToUtf16(std::to_string(width)));
  m_pStore->WriteValue(key, u"Height", torrelux::Utf8ToUtf16(std::to_string(height)));
  m_pStore->Flush();
}

std::string CWindowSettings::Folder(EFolder kind) const {
  return torrelux::Utf16ToUtf8(torrelux::GetProfileString(m_pStore, kSection, FolderEntry(kind)));
}

void CWindowSettings::SetFolder(EFolder kind, const std::string& folder) {
  torrelux::WriteProfileString(m_pStore, kSection, FolderEntry(kind), torrelux::Utf8ToUtf16(folder));
}
