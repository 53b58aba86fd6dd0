#include "hosting/font_subset.h"

#include "hosting/woff2_file.h"

#include <hb-subset.h>
#include <hb.h>

#include <memory>

namespace {

struct BlobRelease {
  void operator()(hb_blob_t* blob) const { hb_blob_destroy(blob); }
};
struct FaceRelease {
  void operator()(hb_face_t* face) const { hb_face_destroy(face); }
};
struct InputRelease {
  void operator()(hb_subset_input_t* input) const { hb_subset_input_destroy(input); }
};
using Blob = std::unique_ptr<hb_blob_t, BlobRelease>;
using Face = std::unique_ptr<hb_face_t, FaceRelease>;
using Input = std::unique_ptr<hb_subset_input_t, InputRelease>;

// The subset font's bytes (an sfnt).
std::vector<uint8_t> SubsetFont(std::span<const uint8_t> font, const std::set<char32_t>& codePoints) {
  if (font.size() > UINT32_MAX) throw FontSubsetError("the font is too large");
  // The bytes outlive the face; harfbuzz copies nothing it does not need.
  const Blob blob(hb_blob_create_or_fail(reinterpret_cast<const char*>(font.data()), static_cast<unsigned>(font.size()),
                                         HB_MEMORY_MODE_READONLY, nullptr, nullptr));
  if (!blob) throw FontSubsetError("out of memory");
  const Face face(hb_face_create(blob.get(), 0));
  if (hb_face_get_glyph_count(face.get()) == 0) throw FontSubsetError("not a TrueType or OpenType font");
  const Input input(hb_subset_input_create_or_fail());
  if (!input) throw FontSubsetError("out of memory");
  hb_set_t* unicodes = hb_subset_input_unicode_set(input.get());
  for (const char32_t c : codePoints) hb_set_add(unicodes, c);
  // Every name record stays, so the font names itself as the whole font does.
  for (const hb_subset_sets_t set : {HB_SUBSET_SETS_NAME_ID, HB_SUBSET_SETS_NAME_LANG_ID}) {
    hb_set_clear(hb_subset_input_set(input.get(), set));
    hb_set_invert(hb_subset_input_set(input.get(), set));
  }
  // The glyph substitutions stay whole, with the glyph numbers they refer to: chromium draws a
  // glyph that a ligature forms differently once that ligature is gone from the font (seen with
  // Material Icons), and the dropped glyphs cost only their empty entries.
  hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_RETAIN_GIDS);
  hb_set_add(hb_subset_input_set(input.get(), HB_SUBSET_SETS_NO_SUBSET_TABLE_TAG), HB_TAG('G', 'S', 'U', 'B'));
  const Face subset(hb_subset_or_fail(face.get(), input.get()));
  if (!subset) throw FontSubsetError("the font cannot be cut down to its glyphs");
  const Blob bytes(hb_face_reference_blob(subset.get()));
  unsigned length = 0;
  const char* data = hb_blob_get_data(bytes.get(), &length);
  if (length == 0) throw FontSubsetError("the font cannot be cut down to its glyphs");
  return std::vector<uint8_t>(data, data + length);
}

}  // namespace

std::vector<uint8_t> SubsetToWoff2(std::span<const uint8_t> font, const std::set<char32_t>& codePoints) {
  return Woff2FromSfnt(SubsetFont(font, codePoints));
}
