#include "framework/write_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

namespace torrelux {
namespace {

constexpr std::chrono::milliseconds kPoll{20};
constexpr std::chrono::milliseconds kDefaultWait{5000};

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The command line of process `pid`, its words separated by blanks.
std::string CommandLine(const std::string& pid) {
  std::ifstream in("/proc/" + pid + "/cmdline", std::ios::binary);
  std::string words((std::istreambuf_iterator<char>(in)), {});
  while (!words.empty() && words.back() == '\0') words.pop_back();
  for (char& c : words)
    if (c == '\0') c = ' ';
  // The program by its name, not its folder.
  const size_t space = words.find(' ');
  const size_t slash = words.rfind('/', space);
  if (slash != std::string::npos) words.erase(0, slash + 1);
  return words;
}

// The process that holds a lock on the file `info` names, as the system's lock table shows it.
std::string HolderOf(const struct stat& info) {
  std::ifstream locks("/proc/locks");
  std::ostringstream file;
  file << std::hex;
  file.width(2);
  file.fill('0');
  file << major(info.st_dev) << ':';
  file.width(2);
  file << minor(info.st_dev) << ':' << std::dec << info.st_ino;
  for (std::string line; std::getline(locks, line);) {
    std::istringstream fields(line);
    std::string number, kind, mode, access, pid, where;
    if (!(fields >> number >> kind)) continue;
    if (kind == "->") continue;  // a waiter, not a holder
    if (!(fields >> mode >> access >> pid >> where) || where != file.str()) continue;
    const std::string command = CommandLine(pid);
    return "process " + pid + (command.empty() ? "" : " (" + command + ")");
  }
  return "another process";
}

}  // namespace

CWriteLock::~CWriteLock() { Release(); }

CWriteLock::CWriteLock(CWriteLock&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_holder(std::move(other.m_holder)) {}

CWriteLock& CWriteLock::operator=(CWriteLock&& other) noexcept {
  if (this != &other) {
    Release();
    m_fd = std::exchange(other.m_fd, -1);
    m_holder = std::move(other.m_holder);
  }
  return *this;
}

void CWriteLock::Release() {
  if (m_fd >= 0) ::close(std::exchange(m_fd, -1));
}

FileStatus CWriteLock::Acquire(const std::string& path, std::chrono::milliseconds wait) {
  Release();
  m_holder.clear();
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    // Only files and folders are written, so only they are locked: what else has the name is
    // refused by the write, with its own reason.
    struct stat kind {};
    if (::stat(path.c_str(), &kind) == 0 && !S_ISREG(kind.st_mode) && !S_ISDIR(kind.st_mode)) return {};
    // flock needs no access mode, and reading opens a read-only file too.
    CDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.Get() < 0) return errno == ENOENT ? FileStatus{} : FileStatus::System(errno);
    struct stat held {};
    if (::fstat(fd.Get(), &held) != 0) return FileStatus::System(errno);
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0) {
      // A save that renamed a new file over this one while the lock was waited for: the new
      // file is the one to lock.
      struct stat now {};
      if (::stat(path.c_str(), &now) == 0 && !SameFile(now, held)) continue;
      m_fd = fd.Release();
      return {};
    }
    if (errno != EWOULDBLOCK && errno != EINTR) return FileStatus::System(errno);
    if (std::chrono::steady_clock::now() >= deadline) {
      m_holder = HolderOf(held);
      return {FileStatus::kLocked, 0, 0};
    }
    std::this_thread::sleep_for(kPoll);
  }
}

std::chrono::milliseconds WriterWait() {
  const char* text = std::getenv("TORRELUX_LOCK_WAIT_MS");
  if (!text) return kDefaultWait;
  const std::string_view digits(text);
  long long value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || value < 0) return kDefaultWait;
  return std::chrono::milliseconds(value);
}

}  // namespace torrelux
