/*
 * Keeps the recent project list in memory and mirrors it to the settings store: the constructor
 * reads it, and Add and Remove write it back whole through Save.
 */
#include "window/recent_projects.h"

#include <algorithm>
#include <filesystem>

#include "torrelux/text.h"

namespace {

constexpr char16_t kSection[] = u"Recent File List";

std::u16string Entry(size_t index) { return u"File" + torrelux::Utf8ToUtf16(std::to_string(index + 1)); }

}  // namespace

CRecentProjects::CRecentProjects(torrelux::CSettingsStore* store) : m_pStore(store) {
  for (size_t i = 0; m_pStore && i < kMaxProjects; ++i) {
    const std::u16string path = torrelux::GetProfileString(m_pStore, kSection, Entry(i));
    if (!path.empty()) m_paths.push_back(torrelux::Utf16ToUtf8(path));
  }
}

void CRecentProjects::Add(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  // Normalizing the text makes "/a/x/../b" and "/a/b" one entry; symbolic links are not resolved.
  const std::string name = error ? path : absolute.lexically_normal().string();
  std::erase(m_paths, name);
  m_paths.insert(m_paths.begin(), name);
  if (m_paths.size() > kMaxProjects) m_paths.resize(kMaxProjects);
  Save();
}

void CRecentProjects::Remove(const std::string& path) {
  // Compares exact text, so the path must be spelled as Paths returns it.
  std::erase(m_paths, path);
  Save();
}

void CRecentProjects::Save() {
  if (!m_pStore) return;
  // Writes all the slots, blanking those past the end, so that removed projects do not return; the
  // constructor skips blanks.
  for (size_t i = 0; i < kMaxProjects; ++i) {
    const std::u16string value = i < m_paths.size() ? torrelux::Utf8ToUtf16(m_paths[i]) : std::u16string();
    m_pStore->WriteValue(torrelux::ApplicationKeyPath(*m_pStore) + u"\\" + kSection, Entry(i), value);
  }
  m_pStore->Flush();
}
