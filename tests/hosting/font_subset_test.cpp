/*
 * Checks that a font cut down to a few characters is a valid WOFF2 file and still agrees with the
 * font it came from. The subset is unpacked with the reference decoder, and HarfBuzz then reads
 * both fonts side by side through Face. Input that is no font must raise FontSubsetError.
 */
#include "hosting/font_subset.h"

#include <gtest/gtest.h>
#include <hb-ot.h>
#include <hb.h>
#include <woff2/decode.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

std::vector<uint8_t> ReadFont(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The sfnt that the reference WOFF2 decoder makes of `woff2`; empty when it refuses the file.
std::vector<uint8_t> Decode(const std::vector<uint8_t>& woff2) {
  // The size comes from the file's header and is zero when that cannot be read, so an empty buffer
  // already means refusal.
  std::vector<uint8_t> sfnt(woff2::ComputeWOFF2FinalSize(woff2.data(), woff2.size()));
  if (sfnt.empty() || !woff2::ConvertWOFF2ToTTF(sfnt.data(), sfnt.size(), woff2.data(), woff2.size())) return {};
  return sfnt;
}

// Owns one HarfBuzz blob, face and font, released in the destructor, so a Face must not be copied.
// The blob only refers to the bytes, which have to outlive the Face.
struct Face {
  explicit Face(const std::vector<uint8_t>& bytes)
      : blob(hb_blob_create(reinterpret_cast<const char*>(bytes.data()), static_cast<unsigned>(bytes.size()),
                            HB_MEMORY_MODE_READONLY, nullptr, nullptr)),
        face(hb_face_create(blob, 0)),
        font(hb_font_create(face)) {}
  ~Face() {
    hb_font_destroy(font);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
  }
  bool Has(char32_t c) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font, c, &glyph);
  }
  hb_position_t Advance(char32_t c) const {
    hb_codepoint_t glyph = 0;
    // A character the font lacks leaves glyph at 0, so the advance is then that of glyph 0. Check
    // Has first where the difference matters.
    hb_font_get_nominal_glyph(font, c, &glyph);
    return hb_font_get_glyph_h_advance(font, glyph);
  }
  std::string Family() const {
    char name[64] = {};
    // Goes in as the buffer's capacity, terminator included, so a name longer than 63 bytes is
    // cut.
    unsigned size = sizeof name;
    hb_ot_name_get_utf8(face, HB_OT_NAME_ID_FONT_FAMILY, hb_language_from_string("en", -1), &size, name);
    return name;
  }
  hb_blob_t* blob;
  hb_face_t* face;
  hb_font_t* font;
};

}  // namespace

TEST(FontSubset, KeepsOnlyTheAskedGlyphsWithTheirMetricsAndNames) {
  const std::vector<uint8_t> font =
      ReadFont(TORRELUX_SOURCE_DIR "/node_modules/font-awesome/fonts/fontawesome-webfont.ttf");
  // ReadFont returns no bytes for a file it cannot open; stopping here tells a missing font from a
  // failed subset.
  ASSERT_GT(font.size(), 100000u);
  const std::vector<uint8_t> woff2 = SubsetToWoff2(font, {0xF015, 0xF007, 0xA0});
  EXPECT_EQ(std::string(woff2.begin(), woff2.begin() + 4), "wOF2");
  EXPECT_EQ(woff2.size() % 4, 0u);
  EXPECT_LT(woff2.size(), 4000u);

  const std::vector<uint8_t> sfnt = Decode(woff2);
  ASSERT_FALSE(sfnt.empty()) << "the reference decoder refuses the file";
  const Face whole(font), cut(sfnt);
  EXPECT_EQ(cut.Family(), "FontAwesome");
  for (const char32_t kept : {0xF015, 0xF007}) {
    EXPECT_TRUE(cut.Has(kept));
    EXPECT_EQ(cut.Advance(kept), whole.Advance(kept));
  }
  for (const char32_t dropped : {0xF023, 0xF0E0}) {
    // Looked up in the whole font first, so that its absence from the subset can only come from
    // the cutting.
    EXPECT_TRUE(whole.Has(dropped));
    EXPECT_FALSE(cut.Has(dropped));
  }
  // Advances are in font units, so the equal numbers above mean equal widths only if the units per
  // em agree too.
  EXPECT_EQ(hb_face_get_upem(cut.face), hb_face_get_upem(whole.face));
}

TEST(FontSubset, BytesThatAreNoFontAreRefused) {
  for (const std::string& bytes : {std::string(), std::string("font"), std::string(64, '\0')}) {
    SCOPED_TRACE(bytes.size());
    const std::vector<uint8_t> data(bytes.begin(), bytes.end());
    EXPECT_THROW(SubsetToWoff2(data, {0xF015}), FontSubsetError);
  }
}
