#include "controls/clipboard.h"

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <map>
#include <mutex>
#include <string>

namespace torrelux {
namespace {

// The toolkit's format for a registered one, made on first use from its name and kept for the
// life of the process (a map, so that formats handed out never move); null for a number that
// was never registered.
const wxDataFormat* ToolkitFormat(ClipboardFormat format) {
  static std::mutex lock;
  static std::map<ClipboardFormat, wxDataFormat> formats;
  std::lock_guard guard(lock);
  if (auto known = formats.find(format); known != formats.end()) return &known->second;
  const std::string name = ClipboardFormatName(format);
  if (name.empty()) return nullptr;
  return &formats.emplace(format, wxDataFormat(wxString::FromUTF8(name))).first->second;
}

// The clipboard, open for the lifetime of this object when IsOpen() says so.
class OpenClipboard {
 public:
  OpenClipboard() : m_open(wxTheApp && wxTheApp->IsGUI() && wxTheClipboard->Open()) {}
  ~OpenClipboard() {
    if (m_open) wxTheClipboard->Close();
  }
  OpenClipboard(const OpenClipboard&) = delete;
  OpenClipboard& operator=(const OpenClipboard&) = delete;
  bool IsOpen() const { return m_open; }

 private:
  bool m_open;
};

}  // namespace

ClipboardFormat PrepareClipboardFormat(std::string_view name) {
  const ClipboardFormat format = RegisterClipboardFormat(name);
  ToolkitFormat(format);
  return format;
}

bool SetClipboardBytes(ClipboardFormat format, std::span<const uint8_t> bytes) {
  const wxDataFormat* wxFormat = ToolkitFormat(format);
  OpenClipboard clipboard;
  if (!wxFormat || !clipboard.IsOpen()) return false;
  auto* data = new wxCustomDataObject(*wxFormat);
  data->SetData(bytes.size(), bytes.data());
  // The clipboard owns `data` from here on, whether it took it or not.
  return wxTheClipboard->SetData(data);
}

bool ClipboardOffers(ClipboardFormat format) {
  const wxDataFormat* wxFormat = ToolkitFormat(format);
  OpenClipboard clipboard;
  return wxFormat && clipboard.IsOpen() && wxTheClipboard->IsSupported(*wxFormat);
}

std::optional<std::vector<uint8_t>> ClipboardBytes(ClipboardFormat format, size_t maxBytes) {
  const wxDataFormat* wxFormat = ToolkitFormat(format);
  OpenClipboard clipboard;
  if (!wxFormat || !clipboard.IsOpen() || !wxTheClipboard->IsSupported(*wxFormat)) return std::nullopt;
  wxCustomDataObject data(*wxFormat);
  if (!wxTheClipboard->GetData(data) || data.GetSize() > maxBytes) return std::nullopt;
  const auto* bytes = static_cast<const uint8_t*>(data.GetData());
  return std::vector<uint8_t>(bytes, bytes + data.GetSize());
}

}  // namespace torrelux
