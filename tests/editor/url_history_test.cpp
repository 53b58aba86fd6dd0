/*
 * Checks the address history kept as numbered values in a settings file, each written as the
 * address, a bar and its data. Tests write the file by hand, load it through the fixture, add
 * addresses, and read the values back through a separate store. That covers both the list in
 * memory and its form on disk. The history must be destroyed before the store it was loaded from.
 */
#include "editor/url_history.h"

#include <gtest/gtest.h>

#include "framework/file_settings_store.h"
#include "tests/editor/text_print.h"
#include "tests/support/settings_file.h"

using torrelux::CFileSettingsStore;

namespace {

// The file spells the group with slashes, while ReadValue below takes the same key with
// backslashes.
constexpr char kGroup[] = "[Software/Torrelux/torrelux/URL_History]\n";

std::vector<std::string> Texts(const CUrlHistory& history) {
  std::vector<std::string> texts;
  for (const CUrlHistory::Entry& entry : history.Entries()) texts.push_back(U8(entry.text));
  return texts;
}

// The values URL_History0, 1, ... as stored, up to the first missing one.
std::vector<std::string> StoredValues(const SettingsFile& file) {
  // Opens its own store, so the values come from the file and not from the objects under test.
  CFileSettingsStore store(file.Path(), u"Torrelux", u"torrelux");
  std::vector<std::string> values;
  for (int i = 0;; ++i) {
    const auto value = store.ReadValue(u"Software\\Torrelux\\torrelux\\URL_History", u"URL_History" + torrelux::IntToU16(i));
    if (!value) return values;
    values.push_back(U8(*value));
  }
}

class UrlHistoryTest : public testing::Test {
 protected:
  // Loads the history from the file as it is now, as a new run of the dialog would.
  CUrlHistory& Load() {
    history.reset();  // its key refers to the store
    store = std::make_unique<CFileSettingsStore>(file.Path(), u"Torrelux", u"torrelux");
    history = std::make_unique<CUrlHistory>();
    history->Load(store.get(), u"URL_History");
    return *history;
  }
  SettingsFile file;
  std::unique_ptr<CFileSettingsStore> store;
  // Declared after store so that it is destroyed first, since members are destroyed in reverse
  // order.
  std::unique_ptr<CUrlHistory> history;
};

}  // namespace

TEST_F(UrlHistoryTest, LoadsInValueOrderUpToTheFirstEmptyValue) {
  // Text after the second bar is dropped. The empty value 2 ends the list, so value 3 is not
  // loaded although it is there.
  file.Write(std::string(kGroup) +
             "URL_History0=http://b.example/|its data|more\n"
             "URL_History1=http://a.example/\n"
             "URL_History2=\n"
             "URL_History3=http://after.example/\n");
  CUrlHistory& h = Load();
  EXPECT_EQ(Texts(h), (std::vector<std::string>{"http://b.example/", "http://a.example/"}));
  EXPECT_EQ(U8(h.Entries()[0].data), "its data");
  EXPECT_EQ(U8(h.Entries()[1].data), "");
}

TEST_F(UrlHistoryTest, AddingKeepsOneEntryPerAddressAndSavesTheList) {
  file.Write(std::string(kGroup) + "URL_History0=http://old.example/|kept data\n");
  CUrlHistory& h = Load();
  // Add returns the entry's index. Blanks around the address are trimmed, and an address already
  // in the list is found in any case, giving its old index and keeping its old spelling and data.
  EXPECT_EQ(h.Add(u"  http://new.example/  "), 1);
  EXPECT_EQ(h.Add(u"HTTP://OLD.EXAMPLE/"), 0);
  EXPECT_EQ(h.Add(u"mailto:ann@example.com"), 2);
  // Blank text, a scheme with nothing after it and relative paths are refused with -1 and leave
  // the list unchanged.
  for (const char16_t* ignored : {u"", u"   ", u"http://", u"./page.html", u"x./y"}) EXPECT_EQ(h.Add(ignored), -1);
  // A saved value carries the bar even when it has no data, and the data loaded with the first
  // entry survives the saves.
  EXPECT_EQ(StoredValues(file),
            (std::vector<std::string>{"http://old.example/|kept data", "http://new.example/|", "mailto:ann@example.com|"}));
  EXPECT_EQ(Texts(Load()), (std::vector<std::string>{"http://old.example/", "http://new.example/", "mailto:ann@example.com"}));
}

TEST_F(UrlHistoryTest, TheOldestEntryMakesRoomAtSixteen) {
  std::string values = kGroup;
  for (int i = 0; i < 16; ++i) values += "URL_History" + std::to_string(i) + "=http://" + std::to_string(i) + "/\n";
  file.Write(values);
  CUrlHistory& h = Load();
  // The list is full, so entry 0 goes and the others move down by one. The new address gets index
  // 15, and URL_History0 now holds what was entry 1.
  EXPECT_EQ(h.Add(u"http://16/"), 15);
  const std::vector<std::string> stored = StoredValues(file);
  ASSERT_EQ(stored.size(), 16u);
  EXPECT_EQ(stored.front(), "http://1/|");
  EXPECT_EQ(stored.back(), "http://16/|");
}

TEST_F(UrlHistoryTest, ValuesTooLongForTheBufferAreSkippedAndNotAdded) {
  const std::string longest(258, 'x');  // with '|' and the terminator: exactly 260
  const std::string tooLong(259, 'y');
  file.Write(std::string(kGroup) + "URL_History0=" + tooLong + "|\nURL_History1=" + longest + "|\n");
  CUrlHistory& h = Load();
  // A value that is too long is passed over and loading goes on to value 1, unlike an empty value,
  // which ends the list.
  EXPECT_EQ(Texts(h), std::vector<std::string>{longest});
  // 259 characters with the bar and the terminator would need 261, one more than fits.
  EXPECT_EQ(h.Add(std::u16string(259, u'z')), -1);
}

TEST_F(UrlHistoryTest, WithoutAStoreOrWithADamagedOneTheListIsEmptyAndNothingIsWritten) {
  CUrlHistory none;
  none.Load(nullptr, u"URL_History");
  EXPECT_TRUE(none.Entries().empty());
  // Without a store the history still works in memory, so the first address gets index 0.
  EXPECT_EQ(none.Add(u"http://a/"), 0);

  // The unreadable last line spoils the whole file: even the good value before it is not loaded.
  const std::string damaged = std::string(kGroup) + "URL_History0=http://a/\n\x01\x02 garbage\n";
  file.Write(damaged);
  CUrlHistory& h = Load();
  EXPECT_TRUE(h.Entries().empty());
  EXPECT_EQ(h.Add(u"http://b/"), 0);
  // The history goes before the store it refers to. The file is compared after both are gone, so
  // that anything written while closing would show as well.
  history.reset();
  store.reset();
  EXPECT_EQ(file.Read(), damaged);
}
