// The writer that puts text straight into a string's storage.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/text_writer.h"

namespace {

TEST(TextWriter, AppendsAfterTheTextThereAndEndsTheStringWhereItStopped) {
  std::u16string out = u"kept";
  CTextWriter writer(out);
  char16_t* p = writer.Put(writer.Begin(), u"<a>");
  p = writer.Put(p, std::u16string_view(u"text"));
  writer.Finish(p);
  EXPECT_EQ(out, u"kept<a>text");
  // Others may append between two runs of writing; the next run follows the string's end.
  out += u'|';
  writer.Finish(writer.Put(writer.Begin(), u"more"));
  EXPECT_EQ(out, u"kept<a>text|more");
}

TEST(TextWriter, TextLongerThanOneStepOfRoomComesOutWhole) {
  std::u16string expected, out;
  CTextWriter writer(out);
  char16_t* p = writer.Begin();
  for (int i = 0; i < 20000; ++i) {
    const char16_t c = static_cast<char16_t>(u'a' + i % 26);
    expected += c;
    p = writer.Room(p, 1);
    *p++ = c;
  }
  const std::u16string piece(10000, u'z');  // more than a step at once
  p = writer.Put(p, std::u16string_view(piece));
  writer.Finish(p);
  EXPECT_EQ(out, expected + piece);
}

TEST(TextWriter, UnfinishedWritingLeavesNoUnwrittenCharacters) {
  std::u16string out = u"kept";
  try {
    CTextWriter writer(out);
    char16_t* p = writer.Put(writer.Begin(), u"lost");
    writer.Room(p, 100000);  // takes new room: what came before it stays
    throw std::runtime_error("stop");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(out, u"keptlost");
  {
    CTextWriter writer(out);
    writer.Put(writer.Begin(), u"dropped");
  }
  EXPECT_EQ(out, u"keptlost");
}

}  // namespace
