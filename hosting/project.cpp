/*
 * Turns a project between its in-memory form and a checksummed binary file, and moves menu
 * settings between stored records and live objects. Reading goes through the header check, the
 * length and the checksum to the payload decoder; writing builds the payload first, because the
 * header in front holds its length and checksum. A record stays opaque bytes on that path, until
 * LoadMenu hands it to an object or DecodeMenu decodes it without one. Reading and saving take no
 * lock themselves, so a caller that changes a project holds LockProject's lock over both.
 */
#include "hosting/project.h"

#include "hosting/readable_colours.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "framework/atomic_file.h"
#include "framework/safe_files.h"
#include "hosting/item_path.h"
#include "model/record_reader.h"
#include "model/menu_limits.h"
#include "model/record_codec.h"
#include "torrelux/archive.h"

namespace {

constexpr char kMagic[8] = {'T', 'R', 'L', 'X', 'P', 'R', 'O', 'J'};
// The plainest format that saving writes, not the newest one known. Reading accepts up to
// kPageFlagsFormat, so a further format has to enter CheckHeader, DecodePayload and the choice in
// EncodeProject together.
constexpr int32_t kFormatVersion = 2;
constexpr int32_t kFirstFormat = 1;
constexpr int32_t kSiteFormat = 3;        // format 2 and the site structure file's name
constexpr int32_t kPageFormat = 4;        // format 3 and the page's language and title
constexpr int32_t kSiteFolderFormat = 5;  // format 4 and the site folder
constexpr int32_t kPageFlagsFormat = 6;   // format 5 and the page's flags
// The page's flags: the page shows no sub-menus.
constexpr uint32_t kNoSubmenus = 1;
// A file name longer than this is no site file's name but a damaged project.
constexpr uint32_t kMaxSiteFileBytes = 64 * 1024;
// The page's language and title take far less; more is a damaged project.
constexpr uint32_t kMaxPageTextBytes = 256 * 1024;
// Magic, version, payload length and checksum: 8 + 4 + 8 + 4 = 24 bytes.
constexpr size_t kHeaderBytes = sizeof kMagic + 4 + 8 + 4;
// Id, rectangle and record length: the least a menu takes in the payload.
constexpr size_t kMenuHeaderBytes = 4 + 16 + 8;

std::string Reason(const std::string& path, const std::string& what) { return path + ": " + what; }

// zlib takes a 32-bit length, so a larger size would be cut off; the data goes in steps of at most
// 1 GiB and the running value carries over. 2.5 GiB takes three steps: 1, 1 and 0.5. No data gives
// 0.
uint32_t Checksum(const uint8_t* data, size_t size) {
  uLong crc = crc32(0L, Z_NULL, 0);
  while (size > 0) {
    const uInt chunk = static_cast<uInt>(std::min<size_t>(size, 1u << 30));
    crc = crc32(crc, data, chunk);
    data += chunk;
    size -= chunk;
  }
  return static_cast<uint32_t>(crc);
}

class ByteWriter {
 public:
  void Raw(const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    m_bytes.insert(m_bytes.end(), bytes, bytes + size);
  }
  // Shifting puts the lowest byte first whatever the machine's byte order, and the argument's type
  // sets the width: an int32_t 258 becomes 02 01 00 00, and -1 becomes four FF bytes. Callers
  // therefore cast sizes to a fixed width.
  template <class T>
  void Number(T value) {
    for (size_t i = 0; i < sizeof(T); ++i)
      m_bytes.push_back(static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i)));
  }
  void Text(const std::string& text) {
    Number(static_cast<uint32_t>(text.size()));
    Raw(text.data(), text.size());
  }
  std::vector<uint8_t>& Bytes() { return m_bytes; }

 private:
  std::vector<uint8_t> m_bytes;
};

// Reads little-endian numbers from a byte range; running past its end is a damaged project.
class ByteReader {
 public:
  // Keeps pointers into the bytes and a reference to the path, so both have to outlive the reader.
  ByteReader(const uint8_t* begin, const uint8_t* end, const std::string& path)
      : m_at(begin), m_end(end), m_path(path) {}

  size_t Left() const { return static_cast<size_t>(m_end - m_at); }
  // Comparing with what is left, instead of moving the pointer first, keeps a huge size from
  // overflowing. On a throw the position has not moved.
  const uint8_t* Take(size_t size) {
    if (size > Left()) throw ProjectError(Reason(m_path, "damaged project (it ends too early)"));
    const uint8_t* at = m_at;
    m_at += size;
    return at;
  }
  template <class T>
  T Number() {
    const uint8_t* bytes = Take(sizeof(T));
    uint64_t value = 0;
    for (size_t i = 0; i < sizeof(T); ++i) value |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    return static_cast<T>(value);
  }
  RECT Rect() {
    RECT rect;
    rect.left = Number<int32_t>();
    rect.top = Number<int32_t>();
    rect.right = Number<int32_t>();
    rect.bottom = Number<int32_t>();
    return rect;
  }

 private:
  const uint8_t* m_at;
  const uint8_t* m_end;
  const std::string& m_path;
};

// Format 1 stores neither a menu count nor a record length, so what follows the 20 bytes of id and
// rectangle is the record, even when that is nothing.
Project DecodeFirstFormat(ByteReader& in) {
  ProjectMenu menu;
  menu.id = in.Number<int32_t>();
  menu.rect = in.Rect();
  const size_t length = in.Left();
  const uint8_t* record = in.Take(length);
  menu.record.assign(record, record + length);
  return Project{{std::move(menu)}, {}, {}, {}};
}

// A text of the payload: a uint32 length and that many bytes, at most `limit`.
std::string PayloadText(ByteReader& in, uint32_t limit, const std::string& path, const char* what) {
  // Both limits are checked before the string is built, so a damaged length cannot cause a large
  // allocation. With 10 bytes left, a length of 11 is refused although it is under the limit.
  const uint32_t length = in.Number<uint32_t>();
  if (length > limit || length > in.Left())
    throw ProjectError(Reason(path, std::string("damaged project (") + what + ")"));
  const uint8_t* text = in.Take(length);
  return std::string(reinterpret_cast<const char*>(text), length);
}

// Reads the fields in the order in which EncodeProject writes them. What an older format lacks
// keeps the default of Project, so callers need not know the version.
Project DecodePayload(ByteReader& in, const std::string& path, int32_t version) {
  const uint32_t count = in.Number<uint32_t>();
  // Dividing avoids the overflow that count times 28 could have in a 32-bit size, and the check
  // stands before the reserve. With 100 bytes left at most 3 menus fit, so a count of 4 is
  // refused.
  if (count > in.Left() / kMenuHeaderBytes) throw ProjectError(Reason(path, "damaged project (menu count)"));
  Project project;
  project.menus.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    ProjectMenu menu;
    menu.id = in.Number<int32_t>();
    menu.rect = in.Rect();
    const uint64_t length = in.Number<uint64_t>();
    if (length > in.Left()) throw ProjectError(Reason(path, "damaged project (record length)"));
    const uint8_t* record = in.Take(static_cast<size_t>(length));
    menu.record.assign(record, record + length);
    project.menus.push_back(std::move(menu));
  }
  if (version >= kSiteFormat) project.siteFile = PayloadText(in, kMaxSiteFileBytes, path, "site file");
  if (version >= kPageFormat) {
    project.page.language = PayloadText(in, kMaxPageTextBytes, path, "page language");
    project.page.title = PayloadText(in, kMaxPageTextBytes, path, "page title");
  }
  if (version >= kSiteFolderFormat) project.siteFolder = PayloadText(in, kMaxSiteFileBytes, path, "site folder");
  if (version >= kPageFlagsFormat) {
    const uint32_t flags = in.Number<uint32_t>();
    // An unknown bit is refused rather than ignored, since EncodeProject would drop it on the next
    // save. Values 0 and 1 pass, 2 and 3 end here.
    if ((flags & ~kNoSubmenus) != 0) throw ProjectError(Reason(path, "damaged project (page flags)"));
    project.page.submenus = (flags & kNoSubmenus) == 0;
  }
  if (in.Left() != 0) throw ProjectError(Reason(path, "damaged project (bytes after the last menu)"));
  return project;
}

// The magic and, when the bytes reach it, a format this program reads.
void CheckHeader(std::span<const uint8_t> bytes, const std::string& path) {
  if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
    throw ProjectError(Reason(path, "not a Torrelux project"));
  // From 8 to 11 bytes the version is incomplete. That passes here, and DecodeProject then fails
  // on reading the version, as for a file that ends too early.
  if (bytes.size() < sizeof kMagic + 4) return;
  ByteReader in(bytes.data() + sizeof kMagic, bytes.data() + bytes.size(), path);
  const int32_t version = in.Number<int32_t>();
  if (version < kFirstFormat || version > kPageFlagsFormat)
    throw ProjectError(Reason(path, "project format " + std::to_string(version) + " is not supported"));
}

}  // namespace

// With duplicate ids the first menu wins. The reference points into menus, so adding or removing
// menus can invalidate it.
ProjectMenu& Project::Menu(std::optional<int32_t> id, const std::string& path) {
  if (menus.empty()) throw ProjectError(Reason(path, "the project holds no menu"));
  if (!id) return menus.front();
  for (ProjectMenu& menu : menus)
    if (menu.id == *id) return menu;
  throw ProjectError(Reason(path, "the project holds no menu with id " + std::to_string(*id)));
}

// Takes one above the highest id, and at least 1; gaps are not filled. Ids 2 and 7 give 8, and an
// empty project gives 1.
int32_t Project::UnusedId() const {
  int32_t id = 1;
  for (const ProjectMenu& menu : menus) id = std::max(id, menu.id < INT32_MAX ? menu.id + 1 : menu.id);
  return id;
}

std::vector<uint8_t> EncodeProject(const Project& project) {
  ByteWriter payload;
  payload.Number(static_cast<uint32_t>(project.menus.size()));
  for (const ProjectMenu& menu : project.menus) {
    payload.Number(menu.id);
    for (const int32_t side : {menu.rect.left, menu.rect.top, menu.rect.right, menu.rect.bottom}) payload.Number(side);
    payload.Number(static_cast<uint64_t>(menu.record.size()));
    payload.Raw(menu.record.data(), menu.record.size());
  }
  // The oldest format that holds the project, so that older hosts still read what they can.
  const int32_t version = !project.page.submenus           ? kPageFlagsFormat
                          : !project.siteFolder.empty()    ? kSiteFolderFormat
                          : project.page != PageSettings{} ? kPageFormat
                          : !project.siteFile.empty()      ? kSiteFormat
                                                           : kFormatVersion;
  // The formats nest: a version carries the fields of those below it, even when they are empty. A
  // project with just a site folder gets format 5, and the site file, language and title are still
  // written ahead of the folder, where DecodePayload expects them.
  if (version >= kSiteFormat) payload.Text(project.siteFile);
  if (version >= kPageFormat) {
    payload.Text(project.page.language);
    payload.Text(project.page.title);
  }
  if (version >= kSiteFolderFormat) payload.Text(project.siteFolder);
  if (version >= kPageFlagsFormat) payload.Number(project.page.submenus ? uint32_t{0} : kNoSubmenus);
  const std::vector<uint8_t>& body = payload.Bytes();
  ByteWriter file;
  file.Raw(kMagic, sizeof kMagic);
  file.Number(version);
  file.Number(static_cast<uint64_t>(body.size()));
  file.Number(Checksum(body.data(), body.size()));
  file.Bytes().reserve(kHeaderBytes + body.size());
  file.Raw(body.data(), body.size());
  return std::move(file.Bytes());
}

Project DecodeProject(std::span<const uint8_t> bytes, const std::string& path) {
  // Has to come first: it makes sure that the 8 magic bytes are there, which the reader below
  // skips without a check.
  CheckHeader(bytes, path);
  ByteReader in(bytes.data() + sizeof kMagic, bytes.data() + bytes.size(), path);
  const int32_t version = in.Number<int32_t>();
  // Format 1 has no length or checksum, so it branches off here; otherwise the start of its menu
  // would be taken for them.
  if (version == kFirstFormat) return DecodeFirstFormat(in);
  const uint64_t length = in.Number<uint64_t>();
  const uint32_t checksum = in.Number<uint32_t>();
  // The match must be exact, so a cut file and one with bytes appended are both refused.
  if (length != in.Left())
    throw ProjectError(Reason(path, "damaged project (" + std::to_string(in.Left()) + " of " + std::to_string(length) +
                                        " bytes of menus)"));
  const uint8_t* payload = in.Take(in.Left());
  if (Checksum(payload, length) != checksum) throw ProjectError(Reason(path, "damaged project (checksum mismatch)"));
  ByteReader menus(payload, payload + length, path);
  return DecodePayload(menus, path, version);
}

Project ReadProject(const std::string& path) {
  torrelux::CInputFile file;
  if (const torrelux::FileStatus status = file.Open(path); !status)
    throw ProjectError(Reason(path, torrelux::Describe(status)));
  // The header first: a foreign or oversized file is told apart by its first bytes alone.
  std::string bytes;
  if (const torrelux::FileStatus status = file.Read(kHeaderBytes, bytes); !status)
    throw ProjectError(Reason(path, torrelux::Describe(status)));
  CheckHeader(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), path);
  if (file.Size() > torrelux::kMaxProjectBytes)
    throw ProjectError(
        Reason(path, torrelux::Describe({torrelux::FileStatus::kTooLarge, 0, torrelux::kMaxProjectBytes})));
  bytes.reserve(static_cast<size_t>(file.Size()));  // read in place, never moved while it grows
  if (const torrelux::FileStatus status = file.Read(file.Size() - bytes.size(), bytes); !status)
    throw ProjectError(Reason(path, torrelux::Describe(status)));
  return DecodeProject(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), path);
}

// Locking just around the save would not do: a change that another writer made after the read
// would be overwritten.
torrelux::CWriteLock LockProject(const std::string& path) {
  torrelux::CWriteLock lock;
  if (const torrelux::FileStatus status = lock.Acquire(path, torrelux::WriterWait()); !status)
    throw ProjectError(Reason(path, status.kind == torrelux::FileStatus::kLocked
                                        ? "being changed by " + lock.Holder() + "; nothing was changed, try again"
                                        : torrelux::Describe(status)));
  return lock;
}

void SaveProject(const std::string& path, const Project& project) {
  // The same limit that PayloadText applies to these names, checked before encoding: 65536 bytes
  // pass, while 65537 would give a file that DecodePayload refuses.
  if (project.siteFile.size() > kMaxSiteFileBytes || project.siteFolder.size() > kMaxSiteFileBytes)
    throw ProjectError(Reason(path, "the site file's or folder's name is longer than " +
                                        std::to_string(kMaxSiteFileBytes) + " bytes; nothing was saved"));
  const std::vector<uint8_t> bytes = EncodeProject(project);
  // A file that reading would refuse is never written.
  if (bytes.size() > torrelux::kMaxProjectBytes)
    throw ProjectError(
        Reason(path, "the project would be " + std::to_string(bytes.size()) + " bytes, " +
                         torrelux::Describe({torrelux::FileStatus::kTooLarge, 0, torrelux::kMaxProjectBytes}) +
                         "; nothing was saved"));
  if (const torrelux::FileStatus status = torrelux::SaveFile(path, bytes); !status)
    throw ProjectError(Reason(path, torrelux::Describe(status)));
}

namespace {

// A record that cannot be read to its exact end, in the words of every command.
ProjectError RecordFault(const std::string& path, const ProjectMenu& menu, const CRecordResult& result) {
  const std::string which = "menu " + std::to_string(menu.id);
  if (result.status == CRecordResult::Status::kExtraBytes)
    return ProjectError(Reason(path, "the settings of " + which + " hold " + std::to_string(result.extraBytes) +
                                         " bytes this module does not know"));
  return ProjectError(Reason(path, "damaged settings of " + which + " (" + result.Describe() + ")"));
}

// A record can pack more items into a project's bytes than any menu holds; such a menu would
// take the memory of many and could not be saved again.
void CheckItemCount(const std::string& path, const ProjectMenu& menu, int items) {
  if (items < 0 || static_cast<size_t>(items) > kMaxMenuItems)
    throw ProjectError(Reason(path, "menu " + std::to_string(menu.id) + " holds " + std::to_string(items) +
                                        " items, more than the " + std::to_string(kMaxMenuItems) + " a menu may hold"));
}

}  // namespace

// An archive exception and leftover bytes both end in one CRecordResult, which RecordFault words.
// When a fault is thrown the object has already been through Serialize and may hold part of the
// record, so it does not count as loaded.
void LoadMenu(const ProjectMenu& menu, IExtensionObject& object, const std::string& path) {
  // The object decodes the record.
  ++RecordCounts().decoded;
  CRecordReader stream(menu.record);
  CArchive ar(stream, CArchive::load);
  CRecordResult result;
  try {
    object.Serialize(ar);
  } catch (const CArchiveException& e) {
    result.status = CRecordResult::Status::kDamaged;
    result.cause = e.cause();
  }
  // The bytes read so far, worked out after a failure as well: a record of 100 bytes with 4 left
  // gives offset 96.
  result.offset = menu.record.size() - ar.BytesLeft();
  // Leftover bytes count just when the read itself succeeded; after an exception they follow from
  // the damage and must not replace its cause.
  if (result && ar.BytesLeft() != 0) {
    result.status = CRecordResult::Status::kExtraBytes;
    result.extraBytes = ar.BytesLeft();
  }
  if (!result) throw RecordFault(path, menu, result);
  // The links count every item once.
  CheckItemCount(path, menu, object.GetURLCount());
}

void StoreMenu(IExtensionObject& object, ProjectMenu& menu) {
  // The object encodes the record.
  ++RecordCounts().encoded;
  CMemoryStream stream;
  CArchive ar(stream, CArchive::store);
  object.Serialize(ar);
  menu.record = stream.TakeBytes();
}

// Starts from SettingsBeforeLoading and uses the same fault wording and item limit as LoadMenu, so
// both ways refuse a record in the same terms.
CMenuSettings DecodeMenu(const ProjectMenu& menu, const std::string& path) {
  CMenuSettings settings = SettingsBeforeLoading();
  if (const CRecordResult result = DecodeRecord(menu.record, settings); !result) throw RecordFault(path, menu, result);
  CheckItemCount(path, menu, CountItems(settings.m_MenuItems));
  return settings;
}

void EncodeMenu(const CMenuSettings& settings, ProjectMenu& menu) {
  // The second argument is the old record's size plus a sixteenth, so 1700 for 1600 bytes; it is
  // worked out before the assignment replaces that record.
  menu.record = EncodeRecord(settings, menu.record.size() + menu.record.size() / 16);
}

ProjectMenu LoadProjectMenu(const std::string& path, IExtensionObject& object, std::optional<int32_t> id) {
  Project project = ReadProject(path);
  ProjectMenu& menu = project.Menu(id, path);
  LoadMenu(menu, object, path);
  return std::move(menu);
}

namespace {

// Joins without tidying up: beside /work/shop.trlx the name pages gives /work/pages, and ../pages
// gives /work/../pages. A project path without a folder leaves the name as it is, relative to the
// current folder.
std::string BesideProject(const std::string& name, const std::string& path) {
  if (name.empty()) return {};
  const std::filesystem::path kept(name);
  return kept.is_absolute() ? kept.string() : (std::filesystem::path(path).parent_path() / kept).string();
}

}  // namespace

std::string SiteFileOf(const Project& project, const std::string& path) {
  return BesideProject(project.siteFile, path);
}

std::string SiteFolderOf(const Project& project, const std::string& path) {
  return BesideProject(project.siteFolder, path);
}

// A record that cannot be decoded throws before EncodeMenu runs, so the menu is then unchanged.
void GiveReadablePalette(ProjectMenu& menu) {
  CMenuSettings settings = DecodeMenu(menu, "");
  ApplyReadablePalette(settings);
  EncodeMenu(settings, menu);
}

Project NewReadableProject(IExtensionObject& object, int32_t id) {
  Project project = NewProject(object, id);
  GiveReadablePalette(project.menus[0]);
  return project;
}

Project NewProject(IExtensionObject& object, int32_t id) {
  ProjectMenu menu;
  menu.id = id;
  int width = 0;
  // The object writes its height straight into the rectangle; the width is dropped and the default
  // of 200 stays. A minimum of 150 by 30 gives 0, 0, 200, 30.
  object.GetMinimumSize(width, menu.rect.bottom);
  StoreMenu(object, menu);
  return Project{{std::move(menu)}, {}, {}, {}};
}
