#include "core/corvano_extension.h"
#include "icons/inline_svg.h"
#include "preview/init_gdiplus.h"
#include "torrelux/text.h"

FT_Face CIconSVGCache::Face(const std::u16string& path) {
  auto found = m_faces.find(path);
  if (found == m_faces.end()) {
    // The engine is started on the first outline; the last extension object shuts it down.
    FT_Library library = CCorvanoExtension::InitGDIPlus() ? CCorvanoExtension::s_initGDIPlus.Library() : nullptr;
    found = m_faces.emplace(path, OpenFace(library, torrelux::Utf16ToUtf8(path))).first;
  }
  return found->second.get();
}

namespace {

template <class Value>
const Value& Memo(std::map<std::u16string, Value>& memo, const std::u16string& key, const std::function<Value()>& make) {
  auto found = memo.find(key);
  if (found == memo.end()) found = memo.emplace(key, make()).first;
  return found->second;
}

}  // namespace

const std::u16string& CIconSVGCache::FontFile(const std::u16string& displayName,
                                              const std::function<std::u16string()>& find) {
  return Memo(m_fontFiles, displayName, find);
}

const std::vector<std::u16string>& CIconSVGCache::Map(const std::u16string& displayName,
                                                      const std::function<std::vector<std::u16string>()>& build) {
  return Memo(m_maps, displayName, build);
}
