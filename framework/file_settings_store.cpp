#include "framework/file_settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "framework/atomic_file.h"
#include "framework/safe_files.h"
#include "torrelux/text.h"

namespace torrelux {
namespace {

// A settings file larger than this is not ours: it is left alone like a damaged one.
constexpr uint64_t kMaxFileBytes = uint64_t{16} << 20;

wxString ToWx(std::u16string_view text) { return wxString::FromUTF8(Utf16ToUtf8(text)); }
std::u16string FromWx(const wxString& text) {
  const wxScopedCharBuffer utf8 = text.utf8_str();
  return Utf8ToUtf16(std::string_view(utf8.data(), utf8.length()));
}

// "Software\A\B" and "name" as the wxFileConfig path "/Software/A/B/name".
wxString EntryPath(std::u16string_view keyPath, std::u16string_view name) {
  std::u16string path = u"/" + std::u16string(keyPath);
  Replace(path, u"\\", u"/");
  if (path.back() != u'/') path += u'/';
  return ToWx(path + std::u16string(name));
}

enum class ReadResult { ok, missing, unreadable, damaged };

ReadResult ReadWhole(const std::string& path, std::string& bytes) {
  const FileStatus status = ReadRegularFile(path, kMaxFileBytes, bytes);
  switch (status.kind) {
    case FileStatus::kOk:
      return ReadResult::ok;
    case FileStatus::kTooLarge:
      return ReadResult::damaged;
    case FileStatus::kSystem:
      if (status.error == ENOENT || status.error == ENOTDIR) return ReadResult::missing;
      return ReadResult::unreadable;
    default:
      return ReadResult::unreadable;
  }
}

// A group's or an entry's name as the parser takes it: a backslash keeps the next character.
// `stop` ends the name; the rest from there is left in `text`.
std::string Unescape(std::string_view& text, std::string_view stop) {
  std::string name;
  size_t at = 0;
  for (; at < text.size() && stop.find(text[at]) == std::string_view::npos; ++at) {
    if (text[at] == '\\' && at + 1 < text.size()) ++at;
    name += text[at];
  }
  text.remove_prefix(at);
  return name;
}

// A group's path with its separators made single and the leading one dropped, so that "[a/b]"
// and "[/a//b]" are the one group they are to the parser; empty for a path that names a group
// by "." or "..", which the check refuses.
std::optional<std::string> GroupPath(std::string_view name) {
  std::string path;
  for (size_t start = 0; start <= name.size();) {
    const size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part == "." || part == "..") return std::nullopt;
    if (!part.empty()) path += (path.empty() ? "" : "/") + std::string(part);
    start = end + 1;
  }
  return path;
}

// Whether the text is a settings file that the parser reads exactly as written: every line is
// blank, a comment (';' or '#'), a group ("[name]", then nothing but a comment) or an entry
// ("name=value", the name without blanks or '/'), no group appears twice and no entry twice in
// its group. Anything else would be read with a guess (a repeated group even stops the toolkit
// with an assertion), and saving the guess would lose what the file holds. Lines end at a line
// feed or a carriage return, as the parser takes them.
bool IsSettingsText(std::string_view text) {
  std::set<std::string> groups;
  std::set<std::string> entries;  // "group" + '\0' + "name"
  std::string group;
  while (!text.empty()) {
    const size_t end = text.find_first_of("\r\n");
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) continue;
    line = line.substr(first);
    if (line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      line.remove_prefix(1);
      const std::optional<std::string> path = GroupPath(Unescape(line, "]"));
      if (line.empty() || !path || !groups.insert(*path).second) return false;
      const size_t after = line.find_first_not_of(" \t", 1);
      if (after != std::string_view::npos && line[after] != ';' && line[after] != '#') return false;
      group = *path;
      continue;
    }
    const std::string name = Unescape(line, "= \t");
    const size_t equals = line.find_first_not_of(" \t");
    if (name.empty() || name.find('/') != std::string::npos || equals == std::string_view::npos ||
        line[equals] != '=' || !entries.insert(group + '\0' + name).second)
      return false;
  }
  return true;
}

// The configuration that `bytes` hold, or null when they are not a valid settings file:
// not UTF-8, a zero byte, or a line of no known kind.
std::unique_ptr<wxFileConfig> ParseConfig(const std::string& bytes) {
  if (bytes.find('\0') != std::string::npos || !IsSettingsText(bytes)) return nullptr;
  if (!bytes.empty() && wxString::FromUTF8(bytes.data(), bytes.size()).empty()) return nullptr;
  // Whatever else the parser has to say must not reach the user as a message box: its
  // warnings are dropped, and a failed assertion marks the file as one it did not read exactly.
  wxLogNull quiet;
  static thread_local bool asserted;
  asserted = false;
  const wxAssertHandler_t previous = wxSetAssertHandler(
      [](const wxString&, int, const wxString&, const wxString&, const wxString&) { asserted = true; });
  wxMemoryInputStream stream(bytes.data(), bytes.size());
  auto config = std::make_unique<wxFileConfig>(stream, wxConvUTF8);
  wxSetAssertHandler(previous);
  if (asserted) return nullptr;
  // Values are addresses and names, kept exactly: "$HOME" in a value stays as written.
  config->SetExpandEnvVars(false);
  return config;
}

bool MakeFolders(const std::string& folder) {
  if (folder.empty()) return true;
  struct stat info {};
  if (::stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
  const size_t slash = folder.find_last_of('/');
  if (slash != std::string::npos && slash > 0 && !MakeFolders(folder.substr(0, slash))) return false;
  return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

// Replaces the settings file with `bytes`, so that a crash leaves either the old file or the new
// one, never a part of it. A settings file that is a symbolic link (kept with the user's other
// dotfiles) stays one: the file it leads to is replaced. The file is the user's alone.
bool ReplaceFileAtomically(const std::string& linkedPath, const std::string& bytes) {
  std::string path;
  if (!ResolveSymlinks(linkedPath, path)) return false;
  const size_t slash = path.find_last_of('/');
  if (slash != std::string::npos && !MakeFolders(path.substr(0, slash))) return false;
  return static_cast<bool>(SaveFile(path, bytes, 0600));
}

}  // namespace

struct CFileSettingsStore::Impl {
  std::string path;
  std::u16string registryKey;
  std::u16string profileName;
  State state = State::missing;
  // The file as read (or as last saved); null unless loaded.
  std::unique_ptr<wxFileConfig> config;
  // Values written since the last flush, by wxFileConfig path.
  std::map<wxString, wxString> pending;
};

CFileSettingsStore::CFileSettingsStore(std::string path, std::u16string registryKey, std::u16string profileName)
    : m_impl(std::make_unique<Impl>()) {
  m_impl->path = std::move(path);
  m_impl->registryKey = std::move(registryKey);
  m_impl->profileName = std::move(profileName);
  if (m_impl->path.empty()) {
    // No folder to keep settings in: nothing is read and nothing written.
    m_impl->state = State::unreadable;
    return;
  }
  std::string bytes;
  switch (ReadWhole(m_impl->path, bytes)) {
    case ReadResult::missing:
      m_impl->state = State::missing;
      return;
    case ReadResult::unreadable:
      m_impl->state = State::unreadable;
      return;
    case ReadResult::damaged:
      m_impl->state = State::damaged;
      return;
    case ReadResult::ok:
      break;
  }
  m_impl->config = ParseConfig(bytes);
  m_impl->state = m_impl->config ? State::loaded : State::damaged;
}

CFileSettingsStore::~CFileSettingsStore() { Flush(); }

CFileSettingsStore::State CFileSettingsStore::GetState() const { return m_impl->state; }
const std::string& CFileSettingsStore::Path() const { return m_impl->path; }
std::u16string CFileSettingsStore::RegistryKey() const { return m_impl->registryKey; }
std::u16string CFileSettingsStore::ProfileName() const { return m_impl->profileName; }

std::optional<std::u16string> CFileSettingsStore::ReadValue(std::u16string_view keyPath,
                                                            std::u16string_view name) const {
  const wxString entry = EntryPath(keyPath, name);
  if (const auto it = m_impl->pending.find(entry); it != m_impl->pending.end()) return FromWx(it->second);
  wxString value;
  if (!m_impl->config || !m_impl->config->Read(entry, &value)) return std::nullopt;
  return FromWx(value);
}

bool CFileSettingsStore::WriteValue(std::u16string_view keyPath, std::u16string_view name, std::u16string_view value) {
  if (m_impl->state == State::unreadable || m_impl->state == State::damaged) return false;
  m_impl->pending[EntryPath(keyPath, name)] = ToWx(value);
  return true;
}

bool CFileSettingsStore::Flush() {
  if (m_impl->pending.empty()) return true;
  if (m_impl->state == State::unreadable || m_impl->state == State::damaged) return false;
  std::string bytes;
  const ReadResult read = ReadWhole(m_impl->path, bytes);
  if (read == ReadResult::unreadable || read == ReadResult::damaged) return false;
  std::unique_ptr<wxFileConfig> merged = ParseConfig(bytes);
  if (!merged) return false;
  for (const auto& [entry, value] : m_impl->pending) merged->Write(entry, value);
  wxMemoryOutputStream out;
  if (!merged->Save(out, wxConvUTF8)) return false;
  std::string text(out.GetLength(), '\0');
  out.CopyTo(text.data(), text.size());
  if (!ReplaceFileAtomically(m_impl->path, text)) return false;
  m_impl->config = std::move(merged);
  m_impl->state = State::loaded;
  m_impl->pending.clear();
  return true;
}

std::string DefaultSettingsFile() {
  std::string folder;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') {
    folder = xdg;
  } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
    folder = std::string(home) + "/.config";
  } else {
    return {};
  }
  return folder + "/torrelux/torrelux.conf";
}

}  // namespace torrelux
