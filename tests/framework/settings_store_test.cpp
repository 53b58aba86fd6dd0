/*
 * Checks a settings store that keeps registry-like keys and values in a text file. A store reads
 * the file when it is made, answers reads and writes from memory, and saves on Flush. The tests
 * therefore open a second store, or read the file itself, to see what was saved. What the store
 * found on loading decides whether it accepts writes at all. The last tests cover the profile and
 * registry key functions on top of it and the choice of the default file.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "framework/file_settings_store.h"
#include "framework/files.h"
#include "tests/support/settings_file.h"

using torrelux::CFileSettingsStore;
using torrelux::CRegKeyEx;

namespace {

// In the file this key is a group whose name has slashes in place of the backslashes:
// [Software/Torrelux/torrelux/URL_History].
constexpr char16_t kKey[] = u"Software\\Torrelux\\torrelux\\URL_History";

CFileSettingsStore Open(const SettingsFile& file) { return CFileSettingsStore(file.Path(), u"Torrelux", u"torrelux"); }

}  // namespace

TEST(FileSettingsStore, ValuesSurviveBetweenRunsExactly) {
  SettingsFile file;
  // These texts hold characters that mean something in such a file, such as comment signs,
  // brackets, "=", backslashes and blanks at the ends, so they survive only if they are escaped on
  // writing and restored on reading.
  const std::u16string values[] = {
      u"http://example.com/a?b=c&d=e#f", u"  blanks at both ends  ", u"back\\slash \"quoted\" 'single'",
      u"text|data", u"; not a comment", u"# not a comment", u"[not a group]", u"name = value",
      u"$HOME and ${PATH} and %s", u"Caf\u00e9 \u65e5\u672c \U0001F600", u"", u"trailing backslash\\",
  };
  {
    CFileSettingsStore store = Open(file);
    EXPECT_EQ(store.GetState(), CFileSettingsStore::State::missing);
    for (size_t i = 0; i < std::size(values); ++i)
      EXPECT_TRUE(store.WriteValue(kKey, u"v" + torrelux::IntToU16(i), values[i]));
    EXPECT_TRUE(store.Flush());
  }
  CFileSettingsStore again = Open(file);
  EXPECT_EQ(again.GetState(), CFileSettingsStore::State::loaded);
  for (size_t i = 0; i < std::size(values); ++i) {
    const auto value = again.ReadValue(kKey, u"v" + torrelux::IntToU16(i));
    ASSERT_TRUE(value.has_value()) << i;
    EXPECT_EQ(torrelux::Utf16ToUtf8(*value), torrelux::Utf16ToUtf8(values[i])) << i;
  }
  // An entry that is absent gives no value, which differs from the empty text stored above: that
  // one must come back as a value.
  EXPECT_FALSE(again.ReadValue(kKey, u"missing").has_value());
  EXPECT_FALSE(again.ReadValue(u"Software\\Other", u"v0").has_value());
}

TEST(FileSettingsStore, SavesAtomicallyOnlyWhatChangedAndKeepsOtherWriters) {
  SettingsFile file;
  {
    CFileSettingsStore untouched = Open(file);
    EXPECT_TRUE(untouched.Flush());
  }
  EXPECT_FALSE(file.Exists()) << "nothing written, nothing saved";

  file.Write("[Other/Program]\nkeep=me\n");
  CFileSettingsStore first = Open(file);
  // Both stores load the file before either writes, so the second knows nothing of "a". Its Flush
  // has to merge its own change into what the file holds by then, or "a" would be lost.
  CFileSettingsStore second = Open(file);
  first.WriteValue(kKey, u"a", u"from first");
  ASSERT_TRUE(first.Flush());
  second.WriteValue(kKey, u"b", u"from second");
  ASSERT_TRUE(second.Flush());

  CFileSettingsStore reread = Open(file);
  EXPECT_EQ(reread.ReadValue(u"Other\\Program", u"keep"), u"me");
  EXPECT_EQ(reread.ReadValue(kKey, u"a"), u"from first");
  EXPECT_EQ(reread.ReadValue(kKey, u"b"), u"from second");
  struct stat info {};
  ASSERT_EQ(stat(file.Path().c_str(), &info), 0);
  // The saved file is readable and writable by its owner only.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.Folder() / "config"), {}), 1);
}

// A file that cannot be read in full is treated as a whole: no value is given out, even from its
// good lines, and writes are refused, so that a save cannot destroy what the user may still
// repair.
TEST(FileSettingsStore, DamagedOrUnreadableFilesGiveNothingAndAreNeverWritten) {
  struct Case {
    const char* name;
    // A std::string, because the binary case contains zero bytes and needs its explicit length of
    // 10; a plain literal would end at the first of them.
    std::string bytes;
  } cases[] = {
      {"binary", std::string("\x7f"
                             "ELF\x02\x01\x01\0\0\0",
                             10)},
      {"not UTF-8", "[Software/Torrelux/torrelux/URL_History]\nURL_History0=caf\xe9\n"},
      {"a line without '='", "[Software/Torrelux/torrelux/URL_History]\nURL_History0=http://a/\nplain words\n"},
      {"an unclosed group", "[Software/Torrelux/torrelux/URL_History\nURL_History0=http://a/\n"},
      {"text after a group", "[Software/Torrelux/torrelux/URL_History] x\nURL_History0=http://a/\n"},
      // The parser ends lines at a carriage return too: the second part is a line of its own.
      {"a line after a carriage return", "[a]\nb=c\rplain words\n"},
      {"a repeated group", "[Editor Window]\nProjectFolder=/home/a\n[b]\nc=d\n[Editor Window]\nWidth=800\n"},
      {"a group repeated in another spelling", "[a/b]\nc=d\n[/a/b]\ne=f\n"},
      {"a repeated entry", "[a]\nb=c\nb=d\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsFile file;
    file.Write(c.bytes);
    {
      // The store ends with this block, before the bytes are compared, so a save made on its
      // destruction would show as well.
      CFileSettingsStore store = Open(file);
      EXPECT_EQ(store.GetState(), CFileSettingsStore::State::damaged);
      EXPECT_FALSE(store.ReadValue(kKey, u"URL_History0").has_value());
      EXPECT_FALSE(store.WriteValue(kKey, u"URL_History0", u"http://new/"));
    }
    EXPECT_EQ(file.Read(), c.bytes);
  }

  SettingsFile folder;
  // A folder now stands where the settings file should be, so there is something at the path but
  // it cannot be read as a file.
  std::filesystem::create_directories(folder.Path());
  CFileSettingsStore store = Open(folder);
  EXPECT_EQ(store.GetState(), CFileSettingsStore::State::unreadable);
  EXPECT_FALSE(store.WriteValue(kKey, u"x", u"y"));

  SettingsFile failing;
  const std::string held = "[Software/Torrelux/torrelux/URL_History]\nURL_History0=http://a/\n";
  failing.Write(held);
  // Makes file accesses fail with EIO until the hook is cleared, which stands in for a disk error.
  torrelux::SetFileAccessFault([](torrelux::EFileAccess, const std::filesystem::path&) { return EIO; });
  {
    CFileSettingsStore unread = Open(failing);
    // Cleared right after loading, so the refusals below come from the state the store remembers
    // and not from a new error.
    torrelux::SetFileAccessFault(nullptr);
    EXPECT_EQ(unread.GetState(), CFileSettingsStore::State::unreadable);
    EXPECT_FALSE(unread.ReadValue(kKey, u"URL_History0").has_value());
    EXPECT_FALSE(unread.WriteValue(kKey, u"URL_History0", u"http://b/"));
  }
  EXPECT_EQ(failing.Read(), held);
}

TEST(FileSettingsStore, ALinkedFileStaysLinkedAndAFifoIsNotWaitedFor) {
  SettingsFile target;
  target.Write("[a]\nb=c\n");
  SettingsFile link;
  std::filesystem::create_directories(std::filesystem::path(link.Path()).parent_path());
  // Replacing a file by renaming a new one over it would put a plain file where the link is. The
  // save has to go to the link's target instead.
  std::filesystem::create_symlink(target.Path(), link.Path());
  {
    CFileSettingsStore store = Open(link);
    ASSERT_EQ(store.GetState(), CFileSettingsStore::State::loaded);
    store.WriteValue(kKey, u"x", u"y");
    EXPECT_TRUE(store.Flush());
  }
  EXPECT_TRUE(std::filesystem::is_symlink(link.Path()));
  EXPECT_NE(target.Read().find("x=y"), std::string::npos);
  EXPECT_NE(target.Read().find("b=c"), std::string::npos);

  SettingsFile fifo;
  std::filesystem::create_directories(std::filesystem::path(fifo.Path()).parent_path());
  // Opening a FIFO for reading normally blocks until someone opens it for writing. The store has
  // to notice the file type and return, or this test would hang.
  ASSERT_EQ(mkfifo(fifo.Path().c_str(), 0600), 0);
  CFileSettingsStore store = Open(fifo);
  EXPECT_EQ(store.GetState(), CFileSettingsStore::State::unreadable);
}

// A file that cannot be created counts as missing, not as unreadable, so writes are accepted in
// memory. Only Flush reports the failure, and the value can still be read from the same store.
TEST(FileSettingsStore, AnUnwritableFolderKeepsValuesForTheSessionOnly) {
  SettingsFile blocker;
  blocker.Write("");
  // The settings file's folder would have to be made inside a plain file.
  CFileSettingsStore store(blocker.Path() + "/sub/torrelux.conf", u"Torrelux", u"torrelux");
  EXPECT_EQ(store.GetState(), CFileSettingsStore::State::missing);
  EXPECT_TRUE(store.WriteValue(kKey, u"x", u"y"));
  EXPECT_FALSE(store.Flush());
  EXPECT_EQ(store.ReadValue(kKey, u"x"), u"y");
}

TEST(SettingsStore, ProfileStringsAndRegistryKeys) {
  SettingsFile file;
  {
    CFileSettingsStore store = Open(file);
    EXPECT_EQ(torrelux::ApplicationKeyPath(store), u"Software\\Torrelux\\torrelux");
    EXPECT_EQ(torrelux::GetProfileString(&store, u"Settings", u"LastExpanded"), u"");
    // No Flush follows, yet the value has to be in the file once the store is gone.
    EXPECT_TRUE(torrelux::WriteProfileString(&store, u"Settings", u"LastExpanded", u"Docs"));
  }
  EXPECT_NE(file.Read().find("[Software/Torrelux/torrelux/Settings]\nLastExpanded=Docs"), std::string::npos);
  CFileSettingsStore store = Open(file);
  EXPECT_EQ(torrelux::GetProfileString(&store, u"Settings", u"LastExpanded", u"none"), u"Docs");
  // A null store is allowed: reading gives the default and writing returns false.
  EXPECT_EQ(torrelux::GetProfileString(nullptr, u"Settings", u"LastExpanded", u"none"), u"none");
  EXPECT_FALSE(torrelux::WriteProfileString(nullptr, u"Settings", u"LastExpanded", u"x"));

  CRegKeyEx key;
  EXPECT_EQ(key.Create(nullptr, kKey), CRegKeyEx::kNotFound);
  char16_t buffer[8] = u"unset";
  // The size is in bytes and goes both ways: the buffer's capacity on the way in, the value's size
  // on the way out.
  uint32_t size = sizeof buffer;
  EXPECT_EQ(key.QueryValue(buffer, u"a", &size), CRegKeyEx::kInvalidHandle);
  ASSERT_EQ(key.Create(&store, kKey), CRegKeyEx::kSuccess);
  // Seven characters and the terminator make 8 units of 2 bytes, exactly the 16 bytes of the
  // buffer. The next value needs 9 units, or 18 bytes, and so gives kMoreData along with the size
  // required.
  EXPECT_EQ(key.SetValue(u"1234567", u"fits"), CRegKeyEx::kSuccess);
  EXPECT_EQ(key.SetValue(u"12345678", u"too long"), CRegKeyEx::kSuccess);
  EXPECT_EQ(key.QueryValue(buffer, u"fits", &size), CRegKeyEx::kSuccess);
  EXPECT_EQ(std::u16string(buffer), u"1234567");
  EXPECT_EQ(size, 16u);
  std::u16string_view before(buffer);
  size = sizeof buffer;
  EXPECT_EQ(key.QueryValue(buffer, u"too long", &size), CRegKeyEx::kMoreData);
  EXPECT_EQ(size, 18u);
  EXPECT_EQ(std::u16string(buffer), before) << "the buffer is left alone";
  EXPECT_EQ(key.QueryValue(buffer, u"missing", &size), CRegKeyEx::kNotFound);
}

TEST(SettingsStore, DefaultFileFollowsXdg) {
  const char* savedXdg = getenv("XDG_CONFIG_HOME");
  // Copied, because setenv may invalidate the text getenv returned. The pointer itself is used
  // later only to tell an unset variable from an empty one.
  const std::string saved = savedXdg ? savedXdg : "";
  const std::string home = getenv("HOME") ? getenv("HOME") : "";
  setenv("XDG_CONFIG_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(torrelux::DefaultSettingsFile(), "/tmp/xdg/torrelux/torrelux.conf");
  // XDG paths must be absolute, so a relative one is ignored and the default below the home folder
  // is used.
  setenv("XDG_CONFIG_HOME", "relative", 1);
  EXPECT_EQ(torrelux::DefaultSettingsFile(), home + "/.config/torrelux/torrelux.conf");
  // Restores the environment for the tests that follow in the same process.
  if (savedXdg)
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}
