// torrelux icons: the icon fonts that a menu can use, or the icon names of one of them with
// their code points, as the module's glyph maps give them.
#include <cstdio>
#include <iostream>

#include "host/cli.h"
#include "host/command_line.h"
#include "host/commands.h"
#include "hosting/data_folder.h"
#include "hosting/format.h"
#include "hosting/icon_names.h"
#include "torrelux/text.h"

namespace {

constexpr char kUsage[] =
    "Usage: torrelux icons [FONT] [--search TEXT] [--font-library DIR]\n"
    "Without FONT, lists the icon fonts that a menu can use (edit --icon-font NAME), each with its\n"
    "number of icons. With FONT, lists its icon names (edit --icon NAME), each with a tab and its\n"
    "code point, in the order of the editor's icon list.\n"
    "  --search TEXT       only the icon names that hold TEXT, ignoring letter case; without FONT,\n"
    "                      in every font, each line starting with the font and a tab\n"
    "  --font-library DIR  the icon-font library (default: icon-fonts/ in the data folder)\n";

// A zero code stands for no code point and reads "none". Others get at least four hex digits,
// padded with zeros: 0xE9 gives U+00E9, while 0x1F600 keeps its five digits as U+1F600. The
// longest text, with eight digits, takes 11 bytes with its end, so the 16 bytes hold it.
std::string CodeText(char32_t code) {
  if (code == 0) return "none";
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
  return text;
}

// Lowers both texts before looking for one in the other, so a search for "ARR" finds "left-arrow";
// the match may start anywhere in the name.
bool Holds(const std::u16string& name, const std::u16string& search) {
  return torrelux::ToLower(name).find(torrelux::ToLower(search)) != std::u16string::npos;
}

// The font's icons that hold `search` (all of them when it is empty), one line each after
// `prefix`; how many were written.
size_t PrintIcons(const CIconFont& font, const std::u16string& search, const std::string& prefix) {
  size_t written = 0;
  for (const CIconName& icon : font.Icons()) {
    if (!search.empty() && !Holds(icon.name, search)) continue;
    std::cout << prefix << U8(icon.name) << '\t' << CodeText(icon.code) << '\n';
    ++written;
  }
  return written;
}

}  // namespace

int RunIcons(const ExtensionModule&, const Arguments& args) {
  const CCommandLine line = SplitCommandLine(args, {{"--search", "a text"}, {"--font-library", "a folder"}});
  if (line.help) {
    std::cout << kUsage;
    return kExitOk;
  }
  std::u16string search;
  std::string fontLibrary;
  for (const auto& [option, value] : line.options) {
    if (option == "--search") {
      // An empty text, as "--search=" gives, would read below as no search at all, so it is
      // refused here.
      if (value.empty()) throw UsageError("--search needs a text");
      search = torrelux::Utf8ToUtf16(value);
    } else {
      fontLibrary = FontLibraryOption(value);
    }
  }
  // A font name with blanks that lacks its quotes arrives as several words: My Icons gives "My"
  // and "Icons", and the message quotes the second.
  if (line.words.size() > 1) throw UsageError("unexpected '" + line.words[1] + "'; name one icon font, in quotes when it has blanks");
  const std::string library = fontLibrary.empty() ? IconFontLibraryFolder(DataFolder()) : fontLibrary;

  if (!line.words.empty()) {
    const std::u16string name = torrelux::Utf8ToUtf16(line.words[0]);
    // Checked before the CIconFont is built, so a mistyped name ends as a usage error.
    if (!IsKnownIconFont(library, name)) throw UsageError(UnknownIconFontMessage("FONT", library, name));
    // PrintIcons stands first because it prints as well as counts. An empty search succeeds even
    // for a font without icons; a search without a match goes on to the message and the failure
    // status.
    if (PrintIcons(CIconFont(library, name), search, "") > 0 || search.empty()) return kExitOk;
    std::cerr << "torrelux icons: no icon name of " << line.words[0] << " holds '" << U8(search) << "'\n";
    return kExitFailure;
  }
  size_t written = 0;
  for (const std::u16string& name : KnownIconFonts(library)) {
    const CIconFont font(library, name);
    if (search.empty()) {
      std::cout << U8(name) << '\t' << font.Icons().size() << " icons\n";
      // Counts fonts here and icons in the search branch; the sum only tells something from
      // nothing below.
      ++written;
    } else {
      written += PrintIcons(font, search, U8(name) + "\t");
    }
  }
  if (written > 0) return kExitOk;
  std::cerr << "torrelux icons: no icon name holds '" << U8(search) << "'\n";
  return kExitFailure;
}
