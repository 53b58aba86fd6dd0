/*
 * Puts the project's menus into the existing pages of a site, with their style sheets, scripts and
 * fonts in one shared folder. A run locks the site, lists its pages, turns each menu into finished
 * texts, writes the shared files and then handles the pages one by one. Planning a page writes
 * nothing: it removes what an earlier publish inserted and gives the new text or a reason to leave
 * the page alone. A fault in the shared files ends the run with a SiteError, while a page that
 * cannot be read or planned is skipped and the rest goes on.
 */
#include "hosting/publish_into.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <system_error>

#include "framework/atomic_file.h"
#include "framework/files.h"
#include "framework/safe_files.h"
#include "hosting/data_folder.h"
#include "hosting/format.h"
#include "hosting/library_fonts.h"
#include "hosting/menu_links.h"
#include "hosting/menu_record.h"
#include "hosting/menu_scope.h"
#include "hosting/page_outline.h"
#include "hosting/page_resources.h"
#include "hosting/publish_menu.h"
#include "hosting/site_page.h"
#include "hosting/site_pages.h"
#include "hosting/site_plan.h"
#include "hosting/site_writer.h"
#include "torrelux/text.h"

namespace fs = std::filesystem;

namespace {

// The most a page may hold; no real page comes near it.
constexpr uint64_t kMaxPageBytes = uint64_t{64} << 20;

// Elements that cannot hold content, so cannot hold a menu.
bool IsVoidElement(std::string_view name) {
  static const std::set<std::string_view> kVoid = {"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                                   "input", "link", "meta", "param", "source", "track", "wbr"};
  return kVoid.contains(name);
}

// A UTF-16 text of the object's, UTF-8 with its id in place of $ID$.
std::string ObjectText(std::u16string text, const std::string& id) {
  torrelux::Replace(text, u"$ID$", torrelux::Utf8ToUtf16(id));
  return torrelux::Utf16ToUtf8(text);
}

// One menu as every page takes it.
struct PlacedMenu {
  std::string id;
  // Kept after its texts are taken, because WriteShared still has it copy the linked files.
  ExtensionModule::Object object;
  std::vector<LinkedFile> linked;
  std::vector<const PageResource*> resources;
  std::string label;    // the landmark's accessible name
  std::string opening;  // the landmark and the wrapper, up to the markup
  std::string markup;   // the module's markup, $ID$ replaced
  std::string css;      // the menu's style sheet file
  std::string script;   // the menu's script file
};

// Serves one run: Run fills the page set and the menu list that the later steps read. The module
// and the request are held by reference and have to outlive it.
class CIntoPublisher {
 public:
  CIntoPublisher(const ExtensionModule& module, const IntoRequest& request)
      : m_module(module), m_request(request), m_data(DataFolder()) {}

  IntoResult Run() {
    if (const torrelux::FileStatus status = m_site.Open(m_request.site.string(), false); !status)
      throw SiteError(m_request.site.string() + ": " + torrelux::Describe(status));
    // Held until Run returns, so that another writer taking the same lock cannot change the site
    // between the listing and the last page.
    const torrelux::CWriteLock lock = LockSiteFolder(m_request.site);
    const SitePages found = ListSitePages(m_request.site);
    for (const std::string& page : found.pages) m_pages.insert(page);
    for (const ProjectMenu& menu : m_request.menus) Prepare(menu);
    // Shared files go first, so that a page does not refer to a style sheet or script that is not
    // there yet.
    WriteShared();
    IntoResult result;
    result.skipped = found.passedOver;
    for (const PlacedMenu& menu : m_menus)
      for (const LinkedFile& file : menu.linked)
        if (!file.exists) result.missingLinkedFiles.push_back(file.source);
    size_t done = 0;
    for (const std::string& page : found.pages) {
      PublishPage(page, result);
      if (m_request.progress) m_request.progress(++done, found.pages.size());
    }
    return result;
  }

 private:
  // The menu's object, loaded and placed as for a publish into a folder, and its texts.
  void Prepare(const ProjectMenu& menu) {
    PublishRequest setup;
    setup.project = m_request.project;
    setup.publishFolders = m_request.publishFolders;
    setup.fontLibrary = m_request.fontLibrary;
    setup.site = m_request.siteStructure;
    setup.breakpoint = m_request.breakpoint;
    setup.inlineSVG = m_request.inlineSVG;
    // A site's own pages get the blocks; the host's sub-menus are placed only on its own page.
    setup.page.submenus = false;
    PreparedObject prepared = PrepareObject(m_module, menu, setup);
    // The reference holds until the next emplace_back, which may move the elements; pointers to
    // menus are therefore taken only once the list is complete.
    PlacedMenu& placed = m_menus.emplace_back();
    placed.id = std::to_string(menu.id);
    placed.object = std::move(prepared.object);
    IExtensionObject& object = *placed.object;
    m_library = prepared.libraryFolder;
    placed.linked = LinkedFiles(object, m_request.publishFolders);

    std::vector<std::u16string> names;
    object.IncludeResource(names);
    for (const std::u16string& name : names) {
      const PageResource* resource = FindPageResource(name);
      if (!resource || !torrelux::PathExists(m_data / resource->source))
        throw SiteError("the data folder " + m_data.string() + " lacks " + (resource ? resource->source : U8(name)) +
                        " (set TORRELUX_DATA_DIR, or run scripts/setup)");
      placed.resources.push_back(resource);
    }
    std::vector<std::u16string> fonts;
    object.IncludeFonts(fonts);
    const std::u16string uniqueName = object.GetUniqueName();
    placed.label = uniqueName.empty() ? "Menu" : U8(uniqueName);

    // The style sheet, the script and the opening markup have to agree on this id; menu 7 gets
    // cv_7.
    const std::string wrapper = "cv_" + placed.id;
    std::string fontFace;
    if (const std::optional<fs::path> font = LibraryFontFile(m_library, object.GetFontLibrary())) {
      fontFace = LibraryFontRule(object.GetFontLibrary(), font->filename().string());
      m_sharedCopies.push_back({"icon-fonts/" + font->filename().string(), font->string()});
    }
    // The font rule stays outside the scoping, because a font face is global and cannot be
    // confined to an element. The fallback rule names the wrapper in its own selector, so it too
    // is added unscoped.
    placed.css = "/* The style sheet of menu " + placed.id + ", confined to its wrapper #" + wrapper + ". */\n" +
                 fontFace + ScopeStyleSheet(ObjectText(object.GetCSS(), placed.id), wrapper) +
                 FontFallbackRule(fonts, "nav.torrelux-menu #" + wrapper + " .block");
    placed.script = MenuScriptFile(ObjectText(object.GetDocumentReadyScript(), placed.id), wrapper);
    placed.markup = ObjectText(object.GetHtml(u""), placed.id);
    // Left open here: PlanPage adds the closing tags after the markup. The width is worked out in
    // 64 bits, since right minus left can overflow 32, as with 2147483647 and -1; the sides 0 and
    // 200 give 200px.
    placed.opening =
        "<nav class=\"torrelux-menu\" aria-label=\"" + EscapeHtml(placed.label) + "\"><div id=\"" + wrapper +
        "\" style=\"position:relative;width:" + std::to_string(int64_t{menu.rect.right} - menu.rect.left) + "px;\">\n";
  }

  const PlacedMenu* MenuNamed(std::string_view id) const {
    for (const PlacedMenu& menu : m_menus)
      if (menu.id == id) return &menu;
    return nullptr;
  }

  // The shared files, each written only when it is missing or holds other bytes, after the
  // checks that no entry is a link or a file the publish reads.
  void WriteShared() {
    // Three lists come together before the first write: the generated texts, the places to be
    // written and the files that are read. CheckSiteEntries sees them whole, so a refusal comes
    // while the shared files are still as they were.
    std::vector<SharedText> texts;
    std::vector<SiteEntry> entries;
    std::vector<SiteInput> inputs;
    if (!m_request.project.empty()) inputs.push_back({m_request.project, "the project", {}});
    if (!m_request.siteStructure.empty()) inputs.push_back({m_request.siteStructure, "the site structure", {}});
    for (const std::string& page : m_pages) inputs.push_back({(m_request.site / page).string(), "the page", {}});
    std::set<const PageResource*> resources;
    for (const PlacedMenu& menu : m_menus) {
      texts.push_back({"menu-" + menu.id + ".css", menu.css});
      texts.push_back({"menu-" + menu.id + ".js", menu.script});
      resources.insert(menu.resources.begin(), menu.resources.end());
      for (const LinkedFile& file : menu.linked) {
        if (file.entry.empty()) continue;
        entries.push_back({file.entry, file.source});
        if (file.exists) inputs.push_back({file.source, "the linked file", file.id});
      }
    }
    for (const char* name : {kPageStyleSheet, kPageScript}) {
      const fs::path source = m_data / "page" / name;
      texts.push_back({name, ReadData(source)});
      inputs.push_back({source.string(), "the data folder's file", {}});
    }
    for (const PageResource* resource : resources)
      for (SiteEntry& entry : ResourceEntries(m_data / resource->source, resource->target)) {
        // Has to come before the move in the next step, which may leave the entry without its
        // source.
        inputs.push_back({entry.source, "the data folder's file", {}});
        m_sharedCopies.push_back(std::move(entry));
      }
    for (const SiteEntry& copy : m_sharedCopies) entries.push_back({Shared(copy.path), copy.source});
    for (const SharedText& text : texts) entries.push_back({Shared(text.name), ""});
    CheckSiteEntries(m_site, m_request.site.string(), entries, inputs);

    for (const SiteEntry& copy : m_sharedCopies) Put(Shared(copy.path), ReadData(copy.source));
    for (const SharedText& text : texts) Put(Shared(text.name), text.bytes);
    // The objects copy their linked files; only when a copy is missing or differs, so that a
    // publish that changes nothing writes nothing.
    for (PlacedMenu& menu : m_menus) {
      // A file without a place or a source cannot be brought up to date, so it does not count;
      // otherwise it would call for a copy on each run. One outdated file is enough to have the
      // object copy, and a menu without linked files is current.
      const bool current = std::all_of(menu.linked.begin(), menu.linked.end(), [&](const LinkedFile& file) {
        return file.entry.empty() || !file.exists || SameBytes(file.source, file.entry);
      });
      if (current) continue;
      // Joining with an empty name adds the trailing separator: /srv/site becomes /srv/site/.
      const std::u16string folder = torrelux::Utf8ToUtf16((m_request.site / "").string());
      menu.object->CopyFiles(folder.c_str(), u"");
    }
  }

  struct SharedText {
    std::string name;
    std::string bytes;
  };

  static std::string Shared(std::string_view path) { return std::string(kSharedFolder) + "/" + std::string(path); }

  std::string ReadData(const fs::path& source) const {
    std::string bytes;
    if (const torrelux::FileStatus status = torrelux::ReadRegularFile(source.string(), kMaxPageBytes, bytes); !status)
      throw SiteError(source.string() + ": " + torrelux::Describe(status));
    return bytes;
  }

  bool SameBytes(const std::string& source, const std::string& entry) const {
    std::string a;
    std::string b;
    return torrelux::ReadRegularFile(source, torrelux::kMaxFontFileBytes, a) &&
           torrelux::ReadRegularFile((m_request.site / entry).string(), torrelux::kMaxFontFileBytes, b) && a == b;
  }

  // Writes `bytes` as `path` below the site, atomically, unless the file already holds them.
  void Put(const std::string& path, std::string_view bytes) const {
    const fs::path full = m_request.site / path;
    std::string old;
    // The new size serves as the read limit: an old file that is longer cannot be equal, so its
    // content does not matter.
    if (torrelux::ReadRegularFile(full.string(), bytes.size(), old) && old == bytes) return;
    WriteBelowSite(path, bytes, true);
  }

  void WriteBelowSite(const std::string& path, std::string_view bytes, bool create) const {
    // The path shop/menu/a.html splits into the folder shop/menu and the name a.html; a.html alone
    // gives an empty folder, meaning the site itself, and the whole name.
    const size_t slash = path.rfind('/');
    torrelux::CFolder folder;
    torrelux::FileStatus status =
        m_site.OpenFolder(slash == std::string::npos ? std::string_view() : std::string_view(path).substr(0, slash),
                          create, folder);
    if (status)
      status = WriteFileAtomically(folder, path.substr(slash == std::string::npos ? 0 : slash + 1),
                                   std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    if (!status) throw SiteError((m_request.site / path).string() + ": " + torrelux::Describe(status));
  }

  // The page with the menus it asks for, or the reason it cannot have them.
  struct PagePlan {
    std::string text;    // the new page
    std::string reason;  // why it is left alone
    // False is a third outcome beside a text and a reason: the page asks for no menu, which is no
    // failure.
    bool placeholder = true;
  };

  PagePlan PlanPage(const std::string& page, const std::string& current) const {
    PagePlan plan;
    // The first outline finds the parts of an earlier publish; the second is made from the text
    // without them, because their removal shifts the offsets. Starting from the stripped text also
    // lets a repeated publish with the same input give the same bytes, which PublishPage reports
    // as unchanged.
    const PageOutline earlier = OutlinePage(current);
    if (!earlier.problem.empty()) return {{}, earlier.problem};
    const std::string original = WithoutInserted(current, earlier);
    const PageOutline outline = OutlinePage(original);
    struct Insert {
      size_t at;
      std::string text;
    };
    std::vector<Insert> inserts;
    std::vector<const PlacedMenu*> onPage;
    const auto place = [&](const PlacedMenu& menu, size_t at) {
      inserts.push_back(
          {at, MenuMarkBegin(menu.id) + menu.opening +
                   MarkupForPage(menu.markup, page,
                                 [this](std::string_view p) { return m_pages.contains(std::string(p)); }) +
                   "</div></nav>" + MenuMarkEnd(menu.id)});
      onPage.push_back(&menu);
    };
    // The head's links go before its end tag, or before the body tag in a page that leaves the
    // head's end out.
    const std::optional<size_t> headAt = outline.headEnd ? outline.headEnd : outline.bodyStart;
    for (const PagePlaceholder& placeholder : outline.placeholders) {
      const PlacedMenu* menu = MenuNamed(placeholder.menu);
      if (!menu) return {{}, "its placeholder names no menu of the project: \"" + placeholder.menu + "\""};
      // A second copy would repeat the wrapper's id, which has to be unique in a page for the
      // style sheet and the script.
      if (std::find(onPage.begin(), onPage.end(), menu) != onPage.end())
        return {{}, "menu " + menu->id + " has two placeholders"};
      if (IsVoidElement(placeholder.element))
        return {{}, "the placeholder of menu " + menu->id + " is a <" + placeholder.element + ">, which holds nothing"};
      if (headAt && placeholder.start < *headAt)
        return {{}, "the placeholder of menu " + menu->id + " lies in the head"};
      // The menu goes right after the start tag, so what the placeholder already held stays and
      // follows it.
      place(*menu, placeholder.contentStart);
    }
    if (onPage.empty()) {
      if (!m_request.atBodyStart) return {{}, {}, false};
      if (!outline.bodyContent) return {{}, "it has no <body> start tag"};
      const PlacedMenu* menu = MenuNamed(std::to_string(*m_request.atBodyStart));
      if (!menu) return {{}, "the project has no menu " + std::to_string(*m_request.atBodyStart)};
      place(*menu, *outline.bodyContent);
    }
    if (!headAt) return {{}, "it has neither a </head> end tag nor a <body> start tag"};
    inserts.push_back({*headAt, HeadText(onPage, PathToTop(page) + std::string(kSharedFolder) + "/")});
    // The head's piece was added last but stands ahead of the menus, and the joining below copies
    // forward from one offset to the next.
    std::stable_sort(inserts.begin(), inserts.end(), [](const Insert& a, const Insert& b) { return a.at < b.at; });
    size_t from = 0;
    plan.text.reserve(original.size() + 4096);
    for (const Insert& insert : inserts) {
      // With inserts at 20 and 50 in a page of 100 bytes this copies 0 to 20, the head's text, 20
      // to 50 and the menu; the append after the loop adds 50 to 100.
      plan.text.append(original, from, insert.at - from);
      plan.text += insert.text;
      from = insert.at;
    }
    plan.text.append(original, from);
    return plan;
  }

  // The links and scripts of the head: the menus' resources and files, then the host's.
  static std::string HeadText(const std::vector<const PlacedMenu*>& menus, const std::string& shared) {
    // A searched list, not a set of pointers, keeps the order of first use, so the page's text
    // does not depend on where the resources lie in memory.
    std::vector<const PageResource*> resources;
    for (const PlacedMenu* menu : menus)
      for (const PageResource* resource : menu->resources)
        if (std::find(resources.begin(), resources.end(), resource) == resources.end()) resources.push_back(resource);
    std::string styles;
    std::string scripts;
    for (const PageResource* resource : resources)
      (resource->script ? scripts : styles) += PageResourceTag(*resource, shared, true) + "\n";
    for (const PlacedMenu* menu : menus) {
      styles += "<link rel=\"stylesheet\" href=\"" + shared + "menu-" + menu->id + ".css\">\n";
      scripts += "<script src=\"" + shared + "menu-" + menu->id + ".js\" defer></script>\n";
    }
    // The host's style sheet stands last, so it wins over earlier rules of equal weight. Deferred
    // scripts run in page order, so the host's script likewise runs after those of the menus.
    styles += "<link rel=\"stylesheet\" href=\"" + shared + kPageStyleSheet + "\">\n";
    scripts += "<script src=\"" + shared + kPageScript + "\" defer></script>\n";
    return std::string(kHeadMarkBegin) + "\n" + styles + scripts + std::string(kHeadMarkEnd);
  }

  // A page that cannot be read is noted and the run goes on, but a failed write throws, and the
  // pages written before it stay changed.
  void PublishPage(const std::string& page, IntoResult& result) const {
    std::string current;
    if (const torrelux::FileStatus status =
            torrelux::ReadRegularFile((m_request.site / page).string(), kMaxPageBytes, current);
        !status) {
      result.skipped.emplace_back(page, torrelux::Describe(status));
      return;
    }
    const PagePlan plan = PlanPage(page, current);
    // Has to be tested first: such a plan has neither a reason nor a text, so the last branch
    // would write an empty page.
    if (!plan.placeholder) {
      result.withoutPlaceholder.push_back(page);
    } else if (!plan.reason.empty()) {
      result.skipped.emplace_back(page, plan.reason);
    } else if (plan.text == current) {
      result.unchanged.push_back(page);
    } else {
      WriteBelowSite(page, plan.text, false);
      result.changed.push_back(page);
    }
  }

  const ExtensionModule& m_module;
  const IntoRequest& m_request;
  const fs::path m_data;
  torrelux::CFolder m_site;
  std::set<std::string> m_pages;
  std::vector<PlacedMenu> m_menus;
  std::vector<SiteEntry> m_sharedCopies;  // below the shared folder, from the data folder or the library
  std::string m_library;
};

std::string Count(size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

IntoResult PublishIntoPages(const ExtensionModule& module, const IntoRequest& request) {
  return CIntoPublisher(module, request).Run();
}

// Reads like: 3 pages got the menu, 1 was unchanged, 0 were skipped, 2 have no placeholder.
// Missing linked files are not part of it.
std::string IntoSummary(const IntoResult& result) {
  return Count(result.changed.size(), "page got the menu", "pages got the menu") + ", " +
         Count(result.unchanged.size(), "was unchanged", "were unchanged") + ", " +
         Count(result.skipped.size(), "was skipped", "were skipped") + ", " +
         Count(result.withoutPlaceholder.size(), "has no placeholder", "have no placeholder");
}
