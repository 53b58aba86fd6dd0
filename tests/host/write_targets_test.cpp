// What the host writes its files over: only a regular file or a name that is free. A device, a
// FIFO, a socket or a folder where a file goes is refused before anything is written, and
// stays what it was.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/host/host_run.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSeconds = 30;

HostRun RunHost(const std::string& args) { return Host(args, "", kSeconds); }

// Makes `path` an entry of the kind named; false when this user cannot make it.
bool Make(const std::string& kind, const fs::path& path) {
  if (kind == "FIFO") return mkfifo(path.c_str(), 0666) == 0;
  if (kind == "folder") return fs::create_directory(path);
  // A copy of the null device: replacing it would harm nothing outside the test.
  if (kind == "device") return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  if (kind == "socket") {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.string().size() >= sizeof address.sun_path) return false;
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    const bool made = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return made;
  }
  return false;
}

// The entry's kind and device, which a refused write must leave as they were.
std::pair<mode_t, dev_t> Kind(const fs::path& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return {0, 0};
  return {info.st_mode & S_IFMT, info.st_rdev};
}

}  // namespace

TEST(WriteTargets, DevicesFifosSocketsAndFoldersAreNeverReplaced) {
  TempFolder temp;
  const fs::path project = temp.Path() / "p.trlx";
  ASSERT_EQ(RunHost("new " + Quoted(project)).status, 0);
  const struct Command {
    std::string name;
    std::string args;  // {} stands for the target
  } commands[] = {
      {"export", "export " + Quoted(project) + " -o {}"},
      {"new", "new --force {}"},
      {"preview", "preview " + Quoted(project) + " -o {}"},
  };
  for (const std::string kind : {"FIFO", "socket", "folder", "device"}) {
    for (const bool throughLink : {false, true}) {
      for (const Command& command : commands) {
        SCOPED_TRACE(command.name + " over a " + kind + (throughLink ? " behind a link" : ""));
        const fs::path target = temp.Path() / "t";
        const fs::path named = throughLink ? temp.Path() / "link" : target;
        fs::remove_all(target);
        fs::remove(temp.Path() / "link");
        if (!Make(kind, target)) GTEST_SKIP() << "cannot make a " << kind << " here";
        if (throughLink) fs::create_symlink("t", named);
        const auto before = Kind(target);
        std::string args = command.args;
        args.replace(args.find("{}"), 2, Quoted(named));
        const HostRun run = RunHost(args);
        ASSERT_NE(run.status, kHostTimedOut);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "torrelux " + command.name + ": " + named.string() + ": not a regular file\n");
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Kind(target), before);
      }
    }
  }
}

TEST(WriteTargets, ADashIsStandardOutputForTextOnly) {
  TempFolder temp;
  const fs::path project = temp.Path() / "p.trlx";
  ASSERT_EQ(RunHost("new " + Quoted(project)).status, 0);
  const HostRun json = RunHost("export " + Quoted(project) + " -o -");
  EXPECT_EQ(json.status, 0);
  EXPECT_EQ(json.out, RunHost("export " + Quoted(project)).out);
  EXPECT_FALSE(fs::exists(fs::current_path() / "-"));

  const HostRun image = RunHost("preview " + Quoted(project) + " -o -");
  EXPECT_EQ(image.status, 2);
  EXPECT_EQ(image.err.substr(0, image.err.find('\n')),
            "torrelux preview: -o - is standard output, which takes text only; name the image file; try "
            "'torrelux preview --help'");
}
