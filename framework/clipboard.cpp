/*
 * Exchanges byte blocks through the wxWidgets clipboard under named formats. A format number is a
 * position in a process-wide list, so it is valid only within this process, while the name is what
 * programs share. Each clipboard call looks up the number, opens the clipboard through a guard
 * object and gives up if either fails. The guard closes it again on every return path.
 */
#include "framework/clipboard.h"

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <deque>
#include <string>

namespace torrelux {
namespace {

struct RegisteredFormat {
  std::string name;
  wxDataFormat format;
};

// Formats by number - 1. A deque, so that formats handed out never move.
std::deque<RegisteredFormat>& Formats() {
  // Created on the first call, so registering from another file's static initializer works
  // whatever the initialization order.
  static std::deque<RegisteredFormat> formats;
  return formats;
}

const wxDataFormat* Find(ClipboardFormat format) {
  auto& formats = Formats();
  // Number 1 is element 0. Zero and numbers not yet handed out give null, which callers treat as
  // failure.
  return format >= 1 && format <= formats.size() ? &formats[format - 1].format : nullptr;
}

// The clipboard, open for the lifetime of this object when IsOpen() says so.
class OpenClipboard {
 public:
  // The order of the tests matters: without an application object IsGUI cannot be called, and the
  // clipboard is not touched unless there is a GUI.
  OpenClipboard() : m_open(wxTheApp && wxTheApp->IsGUI() && wxTheClipboard->Open()) {}
  ~OpenClipboard() {
    if (m_open) wxTheClipboard->Close();
  }
  // Copying is disabled because a second object would close the clipboard twice.
  OpenClipboard(const OpenClipboard&) = delete;
  OpenClipboard& operator=(const OpenClipboard&) = delete;
  bool IsOpen() const { return m_open; }

 private:
  bool m_open;
};

}  // namespace

// Searches by exact name first, so repeated registration returns the same number. Entries are not
// removed, which keeps earlier numbers valid.
ClipboardFormat RegisterClipboardFormat(std::string_view name) {
  auto& formats = Formats();
  for (size_t i = 0; i < formats.size(); ++i)
    if (formats[i].name == name) return static_cast<ClipboardFormat>(i + 1);
  formats.push_back({std::string(name), wxDataFormat(wxString::FromUTF8(name.data(), name.size()))});
  return static_cast<ClipboardFormat>(formats.size());
}

bool SetClipboardBytes(ClipboardFormat format, std::span<const uint8_t> bytes) {
  const wxDataFormat* wxFormat = Find(format);
  OpenClipboard clipboard;
  if (!wxFormat || !clipboard.IsOpen()) return false;
  // Allocated only after both checks have passed, so the early return has nothing to free.
  auto* data = new wxCustomDataObject(*wxFormat);
  data->SetData(bytes.size(), bytes.data());
  // The clipboard owns `data` from here on, whether it took it or not.
  return wxTheClipboard->SetData(data);
}

bool ClipboardOffers(ClipboardFormat format) {
  const wxDataFormat* wxFormat = Find(format);
  OpenClipboard clipboard;
  return wxFormat && clipboard.IsOpen() && wxTheClipboard->IsSupported(*wxFormat);
}

std::optional<std::vector<uint8_t>> ClipboardBytes(ClipboardFormat format, size_t maxBytes) {
  const wxDataFormat* wxFormat = Find(format);
  OpenClipboard clipboard;
  if (!wxFormat || !clipboard.IsOpen() || !wxTheClipboard->IsSupported(*wxFormat)) return std::nullopt;
  wxCustomDataObject data(*wxFormat);
  // A block of exactly `maxBytes` is still accepted.
  if (!wxTheClipboard->GetData(data) || data.GetSize() > maxBytes) return std::nullopt;
  const auto* bytes = static_cast<const uint8_t*>(data.GetData());
  // Copies the bytes out, because they belong to `data`, which is destroyed on return.
  return std::vector<uint8_t>(bytes, bytes + data.GetSize());
}

}  // namespace torrelux
