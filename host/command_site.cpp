// torrelux site: the site structure of a folder of pages, which --site and the editor's page
// picker take.
#include <iostream>

#include "framework/atomic_file.h"
#include "framework/files.h"
#include "host/command_line.h"
#include "host/commands.h"
#include "hosting/site_structure.h"

namespace {

constexpr char kUsage[] =
    "Usage: torrelux site SITE_DIR [-o FILE]\n"
    "Writes the site structure of the pages below SITE_DIR (every .html and .htm file), as XML\n"
    "that `show --site`, `publish --site` and the editor's page picker take: folders as folders,\n"
    "each page with its file name, link (./ and its path below SITE_DIR) and title, and a bookmark\n"
    "for each id in the page.\n"
    "  -o FILE     write FILE, replacing it atomically; - or no -o: standard output\n";

}  // namespace

// Builds the complete XML in memory before the output is touched, so an exception while the pages
// are read leaves an existing output file as it was.
int RunSite(const ExtensionModule&, const Arguments& args) {
  const CCommandLine line = SplitCommandLine(args, {{"-o", "a value"}});
  if (line.help) {
    std::cout << kUsage;
    return 0;
  }
  std::string output;
  // Only -o is declared above, so the option's name is not tested; a second option would need a
  // test here. The last -o wins.
  for (const auto& [option, value] : line.options) {
    // An empty output stands for standard output below, so an empty name is refused here and only
    // "-" maps to it.
    if (value.empty()) throw UsageError("-o needs a file name");
    output = value == "-" ? std::string() : value;
  }
  if (line.words.size() > 1) throw UsageError("unexpected '" + line.words[1] + "'");
  if (line.words.empty()) throw UsageError("name the site folder");
  const std::string& site = line.words[0];
  if (!torrelux::IsFolder(site)) throw std::runtime_error(site + ": not a folder");
  const std::string xml = SiteStructureXml(site);
  if (output.empty()) {
    std::cout << xml;
    return 0;
  }
  if (const torrelux::FileStatus status = torrelux::SaveFile(output, xml); !status)
    throw std::runtime_error(output + ": " + torrelux::Describe(status));
  // Printed only when a file was written; on the other path standard output carries the XML alone.
  std::cout << "wrote " << output << '\n';
  return 0;
}
