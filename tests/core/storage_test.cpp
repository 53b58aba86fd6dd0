/*
 * Checks the binary record that CCorvanoExtension::Serialize writes and reads, through a memory
 * stream and an archive. A record is a version, an id, a counted run of menu items, then the
 * remaining settings in a fixed order. Loading writes straight into the target as it goes, so a
 * stream that breaks off raises CArchiveException and leaves the earlier fields loaded and the
 * later ones as they were. The tests compare whole round trips, then cut, flip and replace bytes
 * of a stored record.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/corvano_extension.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Store(CCorvanoExtension& object) {
  CMemoryStream stream;
  CArchive ar(stream, CArchive::store);
  object.Serialize(ar);
  return stream.Bytes();
}

// Loads and returns how many bytes were left unread.
uint64_t Load(CCorvanoExtension& object, const Bytes& bytes) {
  CMemoryStream stream(bytes);
  CArchive ar(stream, CArchive::load);
  object.Serialize(ar);
  return ar.BytesLeft();
}

// Each stored setting after the items gets a value unlike its default, because LoadedFields tells
// a loaded field from an untouched one by that difference. A new setting needs a non-default value
// here too.
void ChangeEverything(CCorvanoExtension& o) {
  o.m_nID = 42;
  // Cuts the seven default items to two. Item 0 stays as the defaults made it, and item 1 gets a
  // link and a child so that the records nest.
  o.m_MenuItems.SetSize(2);
  o.m_MenuItems[1].m_strUrl = u"file:///home/ann/Price List.pdf";
  o.m_MenuItems[1].m_Children.SetSize(1);
  o.m_MenuItems[1].m_Children[0].m_strText = u"child \u00E9";
  o.m_strFont = u"Verdana";
  o.m_nFontSize = 7;
  o.m_nFontStyle = 3;
  o.m_nAlignment = 5;
  o.m_nBlockHeight = 61;
  o.m_strPerspective = u"800px";
  o.m_clrText = 0x010203;
  o.m_clrTextHover = 0x040506;
  o.m_nDuration = 9999;
  o.m_nEasing = 20;
  o.m_nIconOffset = -2;
  o.m_nAngleIncrement = 360;
  o.m_BreakpointData[u"768"] = u"10";
  o.m_strIconFont = u"Material Icons";
  o.m_bInlineSVG = 1;
}

// Items are compared by text, link and number of children. m_nBreakpoint is left out because the
// record does not carry it.
void ExpectSameSettings(const CCorvanoExtension& a, const CCorvanoExtension& b) {
  EXPECT_EQ(a.m_nID, b.m_nID);
  // The loop indexes both arrays by the size of the first, so unequal sizes must end the helper
  // here. ASSERT leaves only this function; the calling test goes on.
  ASSERT_EQ(a.m_MenuItems.GetSize(), b.m_MenuItems.GetSize());
  for (int i = 0; i < a.m_MenuItems.GetSize(); ++i) {
    EXPECT_EQ(a.m_MenuItems[i].m_strText, b.m_MenuItems[i].m_strText);
    EXPECT_EQ(a.m_MenuItems[i].m_strUrl, b.m_MenuItems[i].m_strUrl);
    EXPECT_EQ(a.m_MenuItems[i].m_Children.GetSize(), b.m_MenuItems[i].m_Children.GetSize());
  }
  EXPECT_EQ(a.m_strFont, b.m_strFont);
  EXPECT_EQ(a.m_nFontSize, b.m_nFontSize);
  EXPECT_EQ(a.m_nFontStyle, b.m_nFontStyle);
  EXPECT_EQ(a.m_nAlignment, b.m_nAlignment);
  EXPECT_EQ(a.m_nBlockHeight, b.m_nBlockHeight);
  EXPECT_EQ(a.m_strPerspective, b.m_strPerspective);
  EXPECT_EQ(a.m_clrText, b.m_clrText);
  EXPECT_EQ(a.m_clrTextHover, b.m_clrTextHover);
  EXPECT_EQ(a.m_nDuration, b.m_nDuration);
  EXPECT_EQ(a.m_nEasing, b.m_nEasing);
  EXPECT_EQ(a.m_nIconOffset, b.m_nIconOffset);
  EXPECT_EQ(a.m_nAngleIncrement, b.m_nAngleIncrement);
  EXPECT_EQ(a.m_BreakpointData, b.m_BreakpointData);
  EXPECT_EQ(a.m_strIconFont, b.m_strIconFont);
  EXPECT_EQ(a.m_bInlineSVG, b.m_bInlineSVG);
}

}  // namespace

TEST(Storage, DefaultObjectStartsWithVersionIdAndSevenItems) {
  CCorvanoExtension object;
  const Bytes bytes = Store(object);
  // Numbers are stored low byte first: the version 0x64 in four bytes, the id 0 in four, then the
  // item count 7 in two.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 10), (Bytes{0x64, 0, 0, 0, 0, 0, 0, 0, 0x07, 0x00}));
  CCorvanoExtension loaded;
  EXPECT_EQ(Load(loaded, bytes), 0u);
  ExpectSameSettings(loaded, object);
}

TEST(Storage, EveryStoredFieldRoundTrips) {
  CCorvanoExtension source;
  ChangeEverything(source);
  // Set to something other than the default -1, so that the last check can tell "not stored" from
  // "stored".
  source.m_nBreakpoint = 768;
  CCorvanoExtension target;
  EXPECT_EQ(Load(target, Store(source)), 0u);
  ExpectSameSettings(target, source);
  EXPECT_EQ(target.m_nBreakpoint, -1);  // not stored
}

TEST(Storage, VersionFieldIsNotExamined) {
  CCorvanoExtension source;
  ChangeEverything(source);
  Bytes bytes = Store(source);
  // These are the lowest and highest bytes of the version, which turns 0x64 into 0x80000007.
  bytes[0] = 0x07, bytes[3] = 0x80;
  CCorvanoExtension target;
  EXPECT_EQ(Load(target, bytes), 0u);
  ExpectSameSettings(target, source);
}

TEST(Storage, SeventyThousandItemsUseTheLongCount) {
  CCorvanoExtension source;
  source.m_MenuItems.SetSize(70000);
  const Bytes bytes = Store(source);
  // A count too large for 16 bits is written as the marker 0xFFFF followed by 32 bits. 70000 is
  // 0x00011170, hence 70 11 01 00 after the marker at offset 8.
  EXPECT_EQ(Bytes(bytes.begin() + 8, bytes.begin() + 14), (Bytes{0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}));
  CCorvanoExtension target;
  EXPECT_EQ(Load(target, bytes), 0u);
  EXPECT_EQ(target.m_MenuItems.GetSize(), 70000);
}

// Loading adds the record's entries to the map without emptying it first. The source holds only
// "768", yet the target's own "-1" entry survives.
TEST(Storage, BreakpointEntriesNotInTheRecordStay) {
  CCorvanoExtension source;
  source.m_BreakpointData = {{u"768", u"10"}};
  CCorvanoExtension target;
  Load(target, Store(source));
  const std::map<std::u16string, std::u16string> expected = {{u"-1", u"12"}, {u"768", u"10"}};
  EXPECT_EQ(target.m_BreakpointData, expected);
}

TEST(Storage, AStreamEndingInsideTheItemsKeepsTheLaterSettings) {
  CCorvanoExtension source;
  ChangeEverything(source);
  const Bytes bytes = Store(source);
  CCorvanoExtension target;
  // Ten bytes of version, id and count, plus ten bytes of the first item.
  const Bytes cut(bytes.begin(), bytes.begin() + 20);
  try {
    Load(target, cut);
    FAIL() << "no exception";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.cause(), CArchiveException::endOfFile);
  }
  EXPECT_EQ(target.m_nID, 42);
  // Ten bytes hold no whole item record, so none is made.
  EXPECT_EQ(target.m_MenuItems.GetSize(), 0);
  EXPECT_EQ(target.m_strFont, u"Arial");
  EXPECT_EQ(target.m_strIconFont, u"Font Awesome");
}

// Which of the settings after the menu items hold the stored value rather than the default, in
// record order.
std::vector<bool> LoadedFields(const CCorvanoExtension& t, const CCorvanoExtension& s) {
  // The breakpoint map is judged by its "768" key alone, since the target has the "-1" entry
  // before anything is loaded.
  return {t.m_strFont == s.m_strFont,           t.m_nFontSize == s.m_nFontSize,
          t.m_nFontStyle == s.m_nFontStyle,     t.m_nAlignment == s.m_nAlignment,
          t.m_nBlockHeight == s.m_nBlockHeight, t.m_strPerspective == s.m_strPerspective,
          t.m_clrText == s.m_clrText,           t.m_clrTextHover == s.m_clrTextHover,
          t.m_nDuration == s.m_nDuration,       t.m_nEasing == s.m_nEasing,
          t.m_nIconOffset == s.m_nIconOffset,   t.m_nAngleIncrement == s.m_nAngleIncrement,
          t.m_BreakpointData.count(u"768") == 1, t.m_strIconFont == s.m_strIconFont,
          t.m_bInlineSVG == s.m_bInlineSVG};
}

TEST(Storage, EveryTruncationFailsAndKeepsTheFieldsAfterTheBreak) {
  CCorvanoExtension source;
  ChangeEverything(source);
  const Bytes bytes = Store(source);
  // The first item is serialized by itself only to learn its length, which gives the offset where
  // the second item starts.
  CMemoryStream firstItem;
  {
    CArchive ar(firstItem, CArchive::store);
    source.m_MenuItems[0].Serialize(ar);
  }
  const size_t secondItem = 10 + firstItem.Bytes().size();
  size_t loadedBefore = 0;
  // The full length is left out, because that record would load without an exception.
  for (size_t length = 0; length < bytes.size(); ++length) {
    SCOPED_TRACE(length);
    CCorvanoExtension target;
    try {
      Load(target, Bytes(bytes.begin(), bytes.begin() + length));
      ADD_FAILURE() << "no exception";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.cause(), CArchiveException::endOfFile);
    }
    // The loaded fields are a leading run of the record that grows with the length.
    const std::vector<bool> loaded = LoadedFields(target, source);
    // The run is the number of leading fields that were loaded. No later field may be loaded after
    // the first gap, and a longer cut may never load fewer fields than a shorter one.
    const size_t run = std::find(loaded.begin(), loaded.end(), false) - loaded.begin();
    EXPECT_EQ(std::count(loaded.begin() + run, loaded.end(), true), 0);
    EXPECT_GE(run, loadedBefore);
    loadedBefore = run;
    // Version, id and count take 10 bytes. Of the items that the bytes after them could hold,
    // at CMenuItem::kMinStoredBytes each, the array holds those whose reading began, the one
    // cut short included.
    const size_t room = length < 10 ? 0 : (length - 10) / CMenuItem::kMinStoredBytes;
    // The stored count is 2, but no item exists until its reading begins. With the 20-byte cut of
    // the test above, room is 10 / kMinStoredBytes = 0. Cuts shorter than 10 bytes also expect 0,
    // so the seven default items are gone even when the version itself is incomplete.
    const int begun = static_cast<int>(std::min<size_t>(room, length < secondItem ? 1 : 2));
    EXPECT_EQ(target.m_MenuItems.GetSize(), begun);
  }
  // The longest cut lacks one byte, so 14 of the 15 fields are loaded and only the last,
  // m_bInlineSVG, is not.
  EXPECT_EQ(loadedBefore, LoadedFields(source, source).size() - 1);
}

TEST(Storage, FlippedBytesLoadOrFailCleanly) {
  CCorvanoExtension source;
  ChangeEverything(source);
  const Bytes bytes = Store(source);
  for (size_t at = 0; at < bytes.size(); ++at) {
    // The masks flip the lowest bit, the highest bit and the whole byte, which changes lengths and
    // counts by a little and by a lot.
    for (const uint8_t mask : {0x01, 0x80, 0xFF}) {
      Bytes damaged = bytes;
      damaged[at] ^= mask;
      SCOPED_TRACE(testing::Message() << "byte " << at << " ^ " << int{mask});
      CCorvanoExtension target;
      try {
        // A changed length can make the load end early without an exception. Bytes left over mean
        // it did not use the whole record, so the comparison below is skipped.
        if (Load(target, damaged) != 0) continue;
      } catch (const CArchiveException&) {
        continue;
      }
      // What loads whole is a record: stored, it loads again to the same settings, which store
      // to the same bytes.
      const Bytes again = Store(target);
      CCorvanoExtension reloaded;
      EXPECT_EQ(Load(reloaded, again), 0u);
      ExpectSameSettings(reloaded, target);
      // The comparison is with the second store, not with the damaged bytes, which need not come
      // back. If the key "-1" is damaged to ",1", the target keeps its own "-1" as well and stores
      // three entries instead of two.
      EXPECT_EQ(Store(reloaded), again);
    }
  }
}

TEST(Storage, EightBitTextsLoad) {
  CCorvanoExtension source;
  // Without items, the font name starts directly after the count, at offset 10.
  source.m_MenuItems.RemoveAll();
  source.m_strFont = u"Arial";
  Bytes bytes = Store(source);
  // Version, id and an empty item count take 10 bytes; "Arial" in the UTF-16 form takes 14.
  const Bytes eightBit = {4, 'C', 0xE9, 'l', 'a'};
  // Removes the 4-byte prefix and the 5 two-byte characters of "Arial", then puts the 5-byte form
  // in the same place. The rest of the record moves up behind it, and nothing left unread shows
  // that the later fields still line up.
  bytes.erase(bytes.begin() + 10, bytes.begin() + 24);
  bytes.insert(bytes.begin() + 10, eightBit.begin(), eightBit.end());
  CCorvanoExtension target;
  EXPECT_EQ(Load(target, bytes), 0u);
  EXPECT_EQ(target.m_strFont, u"C\u00E9la");
  EXPECT_TRUE(target.m_MenuItems.IsEmpty());
  EXPECT_EQ(target.m_nFontSize, 12);
}
