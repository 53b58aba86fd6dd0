// One writer at a time: an advisory lock that a program holds on a file or a folder for the
// whole of reading, changing and writing it, so that two writers never both read the old
// contents and the later save loses the earlier one's change.
#pragma once

#include <chrono>
#include <string>

#include "framework/safe_files.h"
#include "torrelux/export.h"

namespace torrelux {

class TORRELUX_FRAMEWORK_API CWriteLock {
 public:
  CWriteLock() = default;
  ~CWriteLock();
  CWriteLock(CWriteLock&& other) noexcept;
  CWriteLock& operator=(CWriteLock&& other) noexcept;
  CWriteLock(const CWriteLock&) = delete;
  CWriteLock& operator=(const CWriteLock&) = delete;

  // Locks the file or folder at `path` (following symbolic links), waiting up to `wait` while
  // another process holds it. A file that a save replaces while this waits is locked in its new
  // form. Nothing to lock (no such file yet, or no file
  // or folder: a device, a FIFO, a socket) counts as locked. kLocked when the wait ran out:
  // Holder() then names the process that holds the lock.
  FileStatus Acquire(const std::string& path, std::chrono::milliseconds wait);
  // The holder that Acquire waited for: "process 1234 (torrelux edit menu.trlx --add Blog)".
  const std::string& Holder() const { return m_holder; }
  // Lets go of the lock.
  void Release();

 private:
  int m_fd = -1;
  std::string m_holder;
};

// How long a writer waits for another one: TORRELUX_LOCK_WAIT_MS when it is set to a whole
// number of milliseconds, else 5 seconds.
TORRELUX_FRAMEWORK_API std::chrono::milliseconds WriterWait();

}  // namespace torrelux
