/*
 * Checks the clipboard block that carries a menu's top-level items, in both directions. A block is
 * a record count followed by records of five texts and a child count, with the children's records
 * nested behind it. Encoding writes UTF-16 texts and a child count of zero; decoding also accepts
 * 8-bit texts and walks through child records without keeping them. A block that is cut short, too
 * large, too deep or claims more than it holds gives an empty optional, which is distinct from a
 * menu without items.
 */
#include "editor/menu_clipboard_codec.h"

#include <gtest/gtest.h>

#include "menu_items.h"
#include "model/menu_bar_item.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The archive's forms, for writing blocks as another program would.
void PutCount(Bytes& out, uint16_t count) {
  // Low byte first, so 2 is written as 02 00. This short form serves counts below 0xFFFF, which
  // marks a longer one.
  out.push_back(static_cast<uint8_t>(count));
  out.push_back(static_cast<uint8_t>(count >> 8));
}

void PutWide(Bytes& out, const std::u16string& text) {
  // The marker FF FE FF announces UTF-16, and the length counts 16-bit units, not bytes: "cup" is
  // FF FE FF 03 and six more bytes. One length byte allows at most 254 units, as 0xFF leads to a
  // longer length.
  out.insert(out.end(), {0xFF, 0xFE, 0xFF, static_cast<uint8_t>(text.size())});
  for (char16_t c : text) {
    out.push_back(static_cast<uint8_t>(c));
    out.push_back(static_cast<uint8_t>(c >> 8));
  }
}

void PutNarrow(Bytes& out, const std::string& text) {
  // No marker, just the length and the bytes, again for fewer than 255 of them.
  out.push_back(static_cast<uint8_t>(text.size()));
  out.insert(out.end(), text.begin(), text.end());
}

// One record of five empty texts whose child count follows.
void PutEmptyTexts(Bytes& out) {
  // A zero length byte is an empty 8-bit text. With its child count, such a record takes seven
  // bytes.
  for (int i = 0; i < 5; ++i) out.push_back(0);
}

}  // namespace

TEST(MenuClipboardCodec, WritesTopLevelTextsWithoutColourOrChildren) {
  CMenuItem home;
  home.m_strText = u"Hé";
  home.m_strIcon = u"home";
  home.m_clrBlock = 0x9CBC1A;
  // The child and the colour are set only to show that neither reaches the block.
  home.m_Children.Add(MakeItem(u"child"));
  const Bytes expected = {0x01, 0x00,                                               // one record
                          0xFF, 0xFE, 0xFF, 0x02, 'H', 0, 0xE9, 0,                  // text
                          0xFF, 0xFE, 0xFF, 0x00,                                   // link
                          0xFF, 0xFE, 0xFF, 0x00,                                   // target
                          0xFF, 0xFE, 0xFF, 0x04, 'h', 0, 'o',  0, 'm', 0, 'e', 0,  // icon
                          0xFF, 0xFE, 0xFF, 0x00,                                   // second text
                          0x00, 0x00};                                              // no children
  EXPECT_EQ(EncodeMenuClipboard(MakeItems({home})), expected);
  EXPECT_EQ(EncodeMenuClipboard({}), (Bytes{0x00, 0x00}));
}

TEST(MenuClipboardCodec, RoundTripGivesTopLevelItemsWithTheDefaultColour) {
  // The texts cover a nested item, letters outside ASCII and an emoji, which takes two UTF-16
  // units.
  const CMenuItemArray items =
      MakeItems({MakeItem(u"Start"), MakeItem(u"Über uns", {MakeItem(u"Team")}), MakeItem(u"日本語 😀")});
  const auto decoded = DecodeMenuClipboard(EncodeMenuClipboard(items));
  ASSERT_TRUE(decoded);
  ASSERT_EQ(decoded->GetSize(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(SameTexts((*decoded)[i], items[i]));
    // The colour is not in the block, so decoded items have the default, pure red in a COLORREF.
    EXPECT_EQ((*decoded)[i].m_clrBlock, 0x0000FFu);
    EXPECT_TRUE((*decoded)[i].m_Children.IsEmpty());
  }
}

TEST(MenuClipboardCodec, ReadsSingleByteTextsAndDropsChildRecords) {
  // Another program's block: 8-bit texts (Windows-1252), a record with two levels of children,
  // and padding after the last record.
  Bytes block;
  PutCount(block, 2);
  PutNarrow(block, "Caf\xE9");
  // Byte 0x80 is the euro sign in Windows-1252. Merely widening the byte would give U+0080, so
  // this shows that the code page is applied.
  PutNarrow(block, "http://example.com/\x80");
  PutNarrow(block, "");
  PutWide(block, u"cup");
  PutNarrow(block, "Caf\xE9");
  // The first record has one child, which has one child of its own. Both must be read through to
  // find where the second top-level record starts.
  PutCount(block, 1);
  PutEmptyTexts(block);
  PutCount(block, 1);
  PutEmptyTexts(block);
  PutCount(block, 0);
  PutEmptyTexts(block);
  PutCount(block, 0);
  // The record count says where the data ends, so bytes after the last record are ignored.
  block.insert(block.end(), 13, 0);
  const auto decoded = DecodeMenuClipboard(block);
  ASSERT_TRUE(decoded);
  ASSERT_EQ(decoded->GetSize(), 2);
  EXPECT_EQ((*decoded)[0].m_strText, u"Café");
  EXPECT_EQ((*decoded)[0].m_strUrl, u"http://example.com/€");
  EXPECT_EQ((*decoded)[0].m_strIcon, u"cup");
  EXPECT_EQ((*decoded)[0].m_strTextCopy, u"Café");
  EXPECT_TRUE((*decoded)[0].m_Children.IsEmpty());
  EXPECT_TRUE((*decoded)[1].m_strText.empty());
}

TEST(MenuClipboardCodec, EmptyMenuDecodesToNoItems) {
  const auto decoded = DecodeMenuClipboard(Bytes{0x00, 0x00});
  ASSERT_TRUE(decoded);
  EXPECT_TRUE(decoded->IsEmpty());
}

TEST(MenuClipboardCodec, EveryTruncationIsRefused) {
  const Bytes whole = EncodeMenuClipboard(MakeItems({MakeItem(u"A"), MakeItem(u"B")}));
  for (size_t size = 0; size < whole.size(); ++size) {
    SCOPED_TRACE(size);
    EXPECT_FALSE(DecodeMenuClipboard(std::span(whole.data(), size)));
  }
}

TEST(MenuClipboardCodec, RefusesBlocksThatClaimMoreThanTheyHold) {
  struct Case {
    const char* what;
    Bytes block;
  };
  // Each block announces far more than follows it. The 32-bit count is 0xFFFFFFFE with five bytes
  // behind it, and the text length is 0x7FFFFFFF units with two bytes behind it. Sizes must be
  // held against the remaining bytes before memory is reserved for them.
  const Case cases[] = {
      {"64-bit record count", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
      {"32-bit record count", {0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0}},
      {"child count", {0x01, 0x00, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF}},
      {"text length", {0x01, 0x00, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(DecodeMenuClipboard(c.block));
  }
}

TEST(MenuClipboardCodec, NestingIsReadToTheStoredRecordsDepthLimit) {
  // One top-level record whose descendants form a chain `levels` deep.
  auto chain = [](int levels) {
    Bytes block;
    PutCount(block, 1);
    // Writes levels + 1 records, the last without a child: chain(2) has the child counts 1, 1 and
    // 0.
    for (int i = 0; i <= levels; ++i) {
      PutEmptyTexts(block);
      PutCount(block, i < levels ? 1 : 0);
    }
    return block;
  };
  // The top-level record counts towards the limit, so kMaxItemDepth records in a chain are read
  // and one more is refused. The very long chain must end in the same refusal, not in an exhausted
  // stack.
  EXPECT_TRUE(DecodeMenuClipboard(chain(kMaxItemDepth - 1)));
  EXPECT_FALSE(DecodeMenuClipboard(chain(kMaxItemDepth)));
  EXPECT_FALSE(DecodeMenuClipboard(chain(100000)));
}

TEST(MenuClipboardCodec, RefusesOversizedBlocks) {
  Bytes block = EncodeMenuClipboard(MakeItems({MakeItem(u"A")}));
  // The zeros are padding, so a block of exactly the largest size is still read, and one more byte
  // makes it refused for its size alone.
  block.resize(kMaxMenuClipboardBytes, 0);
  EXPECT_TRUE(DecodeMenuClipboard(block));
  block.push_back(0);
  EXPECT_FALSE(DecodeMenuClipboard(block));
}
