/*
 * Fills the lookups behind inline SVG icons on demand and keeps each result. A new font goes from
 * FindFont to Face, which starts the engine and opens the file; its glyph map is read only when
 * CodePoints is first asked. Entries stay until destruction, so references handed out remain valid
 * while the cache lives.
 */
#include "icons/glyph_code.h"
#include "icons/icon_fonts.h"
#include "icons/inline_svg.h"
#include "model/helpers.h"
#include "torrelux/text.h"

CIconSVGCache::~CIconSVGCache() {
  // The faces are closed in this body because the members' own destruction runs only after the
  // lock is released.
  const auto lock = m_engine.FaceListLock();
  m_faces.clear();
}

FT_Face CIconSVGCache::Face(const std::u16string& path) {
  auto found = m_faces.find(path);
  if (found == m_faces.end()) {
    const auto lock = m_engine.FaceListLock();
    // The engine is started on the first outline; the last extension object shuts it down.
    FT_Library library = m_engine.Start() ? m_engine.Library() : nullptr;
    found = m_faces.emplace(path, OpenFace(library, torrelux::Utf16ToUtf8(path))).first;
  }
  return found->second.get();
}

CIconSVGCache::ENameTable CIconSVGCache::NameTableOf(std::u16string_view displayName) {
  if (IsFontAwesome(displayName)) return ENameTable::kFontAwesome;
  if (IsMaterialIcons(displayName)) return ENameTable::kMaterialIcons;
  return ENameTable::kGlyphMap;
}

const CIconSVGCache::CIconFont& CIconSVGCache::FindFont(const std::u16string& displayName,
                                                        const std::function<std::u16string()>& findFile) {
  auto found = m_fonts.find(displayName);
  if (found == m_fonts.end()) found = m_fonts.emplace(displayName, CIconFont{Face(findFile()), NameTableOf(displayName)}).first;
  // Map nodes stay put when others are added, so both pointers survive later insertions.
  m_lastFontName = &found->first;
  m_lastFont = &found->second;
  return *m_lastFont;
}

const CIconSVGCache::CCodePoints& CIconSVGCache::CodePoints(
    const std::u16string& displayName, const std::function<std::vector<std::u16string>()>& buildMap) {
  auto found = m_codePoints.find(displayName);
  if (found != m_codePoints.end()) return found->second;
  CCodePoints codePoints;
  // A name's first entry wins even when its code gives no character: the stored nullopt blocks
  // later duplicates.
  for (const std::u16string& entry : buildMap())
    codePoints.try_emplace(ExtractField(entry, 0, u'|'), FirstCodePoint(GlyphFromCode(ExtractField(entry, 1, u'|'))));
  return m_codePoints.emplace(displayName, std::move(codePoints)).first->second;
}

int CIconSVGCache::WorkingSize(int fontSizePoints) {
  if (!m_workingSize || m_workingSize->first != fontSizePoints)
    m_workingSize.emplace(fontSizePoints, IconWorkingSize(fontSizePoints));
  return m_workingSize->second;
}
