#include <gtest/gtest.h>

#include <string>

#include "parsers/scan.h"

// Every length around the widths the scan works in, with the wanted characters at every
// position and starting points on both sides of them.
TEST(Scan, FindEitherAgreesWithACharacterLoop) {
  for (size_t length = 0; length <= 40; ++length) {
    for (size_t at = 0; at <= length; ++at) {
      std::u16string text(length, u'x');
      if (at < length) text[at] = at % 2 ? u'<' : u'>';
      if (at + 3 < length) text[at + 3] = u'<';
      for (size_t from = 0; from <= length; ++from) {
        size_t expected = parsers_detail::npos;
        for (size_t i = from; i < length; ++i)
          if (text[i] == u'<' || text[i] == u'>') {
            expected = i;
            break;
          }
        ASSERT_EQ(parsers_detail::FindEither(text, from, u'<', u'>'), expected) << length << ' ' << at << ' ' << from;
      }
    }
  }
  // A unit whose low or high byte alone matches is no match.
  EXPECT_EQ(parsers_detail::Find(std::u16string(20, u'\u3C00') + u"<", 0, u'<'), 20u);
  EXPECT_EQ(parsers_detail::Find(std::u16string(20, u'\u013C'), 0, u'<'), parsers_detail::npos);
}
