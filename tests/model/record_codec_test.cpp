// The one record decoder: where and why a record fails, and what a failed load leaves.
#include "model/record_codec.h"

#include <gtest/gtest.h>

#include "model/setting_table.h"

namespace {

CMenuSettings Defaults() {
  CMenuSettings settings = SettingsBeforeLoading();
  CMenuItem home;
  home.m_strText = u"Home";
  settings.m_MenuItems.Add(home);
  return settings;
}

TEST(RecordCodec, DecodesWhatItEncodedToItsExactEnd) {
  const CMenuSettings settings = Defaults();
  const std::vector<uint8_t> record = EncodeRecord(settings);
  CMenuSettings read;
  const CRecordResult result = DecodeRecord(record, read);
  ASSERT_TRUE(result) << result.Describe();
  EXPECT_EQ(result.offset, record.size());
  EXPECT_EQ(EncodeRecord(read), record);
}

TEST(RecordCodec, NamesWhereAndWhyARecordFails) {
  const std::vector<uint8_t> record = EncodeRecord(Defaults());
  // The first item's text starts after the version, the id and the item count; cut inside it,
  // the count announces an item that the bytes left cannot hold, and reading stops at the count.
  const size_t inFirstText = 4 + 4 + 2 + 3;
  const size_t afterCount = 4 + 4 + 2;
  struct Case {
    std::vector<uint8_t> bytes;
    CRecordResult::Status status;
    uint64_t offset;
    std::string described;
  } cases[] = {
      {{}, CRecordResult::Status::kDamaged, 0, "unexpected end of stored data at byte 0"},
      {std::vector<uint8_t>(record.begin(), record.begin() + inFirstText), CRecordResult::Status::kDamaged, afterCount,
       "unexpected end of stored data at byte " + std::to_string(afterCount)},
      {std::vector<uint8_t>(record.begin(), record.end() - 1), CRecordResult::Status::kDamaged, record.size() - 1,
       "unexpected end of stored data at byte " + std::to_string(record.size() - 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.described);
    CMenuSettings read;
    const CRecordResult result = DecodeRecord(c.bytes, read);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.offset, c.offset);
    EXPECT_EQ(result.Describe(), c.described);
  }
  std::vector<uint8_t> longer = record;
  longer.insert(longer.end(), {1, 2, 3});
  CMenuSettings read;
  const CRecordResult extra = DecodeRecord(longer, read);
  EXPECT_EQ(extra.status, CRecordResult::Status::kExtraBytes);
  EXPECT_EQ(extra.Describe(), "3 bytes this module does not know after byte " + std::to_string(record.size()));
}

// As loading into an object: the fields before the break are read, the later ones keep their
// values, and breakpoint entries that the record does not name stay.
TEST(RecordCodec, ACutRecordLeavesTheLaterFieldsAsTheyWere) {
  CMenuSettings stored = Defaults();
  stored.m_strFont = u"Verdana";
  stored.m_nDuration = 999;
  stored.m_strIconFont = u"Material Icons";
  stored.m_BreakpointData = {{u"768", u"10"}};
  const std::vector<uint8_t> record = EncodeRecord(stored);
  CMenuSettings read = SettingsBeforeLoading();
  EXPECT_FALSE(DecodeRecord(std::span(record).first(record.size() - 10), read));
  EXPECT_EQ(read.m_strFont, u"Verdana");
  EXPECT_EQ(read.m_nDuration, 999);
  EXPECT_EQ(read.m_strIconFont, u"Font Awesome");  // after the break: the default
  CMenuSettings whole = SettingsBeforeLoading();
  ASSERT_TRUE(DecodeRecord(record, whole));
  EXPECT_EQ(whole.m_BreakpointData, (std::map<std::u16string, std::u16string>{{u"-1", u"12"}, {u"768", u"10"}}));
}

}  // namespace
