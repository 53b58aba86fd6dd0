#include "framework/program.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <vector>

#include "torrelux/text.h"

namespace torrelux {
namespace {

// The first executable `name` in the folders of PATH, or empty text.
std::string FindInPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "/usr/bin:/bin";
  while (!folders.empty()) {
    const size_t colon = folders.find(':');
    const std::string_view folder = folders.substr(0, colon);
    folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
    const std::string candidate = std::string(folder.empty() ? "." : folder) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

}  // namespace

bool OpenWithDefaultApplication(const std::string& file) {
  const std::string opener = FindInPath("xdg-open");
  if (opener.empty()) return false;
  // Everything the child needs is prepared here: between fork and exec only async-signal-safe
  // calls are made, since the host may run other threads.
  std::vector<char*> argv = {const_cast<char*>(opener.c_str()), const_cast<char*>(file.c_str()), nullptr};
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    // The opener runs in a grandchild that the system adopts, so the host neither waits for the
    // viewer nor keeps a zombie behind.
    setsid();
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      const int null = open("/dev/null", O_RDWR);
      if (null >= 0) {
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
      }
      execv(argv[0], argv.data());
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::filesystem::path ProgramFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

std::u16string FileOfCode(const void* code) {
  Dl_info info{};
  if (!dladdr(code, &info) || !info.dli_fname) return {};
  return Utf8ToUtf16(info.dli_fname);
}

void* LoadEntryPoint(const std::filesystem::path& file, const char* symbol, std::string& reason) {
  void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = ::dlerror();
    reason = why ? why : file.string() + ": cannot be loaded";
    return nullptr;
  }
  ::dlerror();
  void* entry = ::dlsym(handle, symbol);
  if (!entry) {
    reason = file.string() + ": has no entry point " + symbol;
    ::dlclose(handle);
  }
  return entry;
}

}  // namespace torrelux
