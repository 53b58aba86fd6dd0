// The name index of the built-in tables against a plain search of the same names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "icons/icon_tables.h"
#include "icons/name_index.h"

namespace {

// The plain answer the index must match: the first row with the name, or -1.
int LinearFind(const std::vector<std::u16string_view>& names, std::u16string_view name) {
  for (size_t row = 0; row < names.size(); ++row)
    if (names[row] == name) return static_cast<int>(row);
  return -1;
}

template <typename Row>
std::vector<std::u16string_view> NamesOf(std::span<const Row> table) {
  // The views refer to the table's own text, so nothing is copied.
  std::vector<std::u16string_view> names;
  for (const Row& row : table) names.emplace_back(row.name);
  return names;
}

TEST(NameIndex, FindsTheFirstRowOfEveryNameOfTheBuiltInTables) {
  for (const auto& names : {NamesOf(FontAwesomeTable()), NamesOf(MaterialIconsTable())}) {
    const CNameIndex index(names);
    // Comparing with the linear search, not with the loop position, keeps the test right even if a
    // table repeats a name.
    for (std::u16string_view name : names) EXPECT_EQ(index.Find(name), LinearFind(names, name));
  }
}

TEST(NameIndex, MatchesTheWholeNameExactly) {
  // Names around the length that a slot holds itself, and names that share their start.
  const std::u16string longName(40, u'x');
  const std::vector<std::u16string_view> names = {u"home", u"home work", u"x", longName, u"home",
                                                  u"abcdefghijklmnopqrstuvwxyz01"};
  const CNameIndex index(names);
  const std::u16string longOther = std::u16string(39, u'x') + u'y';
  // Longer than 65535, so a length kept in 16 bits would wrap to 70000 - 65536 = 4464.
  const std::u16string huge(70000, u'a');
  const struct {
    std::u16string_view name;
    int row;
  } cases[] = {
      {u"home", 0},  // the first of two rows
      {u"home work", 1},
      {u"x", 2},
      {longName, 3},
      {u"abcdefghijklmnopqrstuvwxyz01", 5},
      {u"Home", -1},
      {u"hom", -1},
      {u"home ", -1},
      {u"abcdefghijklmnopqrstuvwxyz0", -1},
      {u"abcdefghijklmnopqrstuvwxyz012", -1},
      {longOther, -1},
      {std::u16string_view(longName).substr(1), -1},
      {u"", -1},
      {huge, -1},
  };
  // The misses sit close to real names: one character more, one less, another case or a different
  // last character.
  for (const auto& c : cases) EXPECT_EQ(index.Find(c.name), c.row) << std::string(c.name.begin(), c.name.end());
}

// With no rows, even the empty name must come back as -1.
TEST(NameIndex, AnEmptyIndexFindsNothing) {
  const CNameIndex index({});
  EXPECT_EQ(index.Find(u"home"), -1);
  EXPECT_EQ(index.Find(u""), -1);
}

}  // namespace
