/*
 * Draws one menu into a PNG file. RunPreview creates an object, loads the project's menu and the
 * breakpoint into it, gives it its font folders, and only then asks it for its height, since these
 * may change it. Sizes are held twice: in the menu's own pixels at 96 per inch for placing the
 * object, and in image pixels scaled by --dpi for the picture. Both limits on the image are
 * checked before anything is drawn, and the file is written last.
 */
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "framework/atomic_file.h"
#include "framework/safe_files.h"
#include "host/command_line.h"
#include "host/commands.h"
#include "hosting/data_folder.h"
#include "hosting/drawing_part.h"
#include "hosting/library_fonts.h"
#include "hosting/menu_record.h"
#include "hosting/project.h"

namespace {

constexpr char kUsage[] =
    "Usage: torrelux preview [PROJECT] -o FILE.png [--width PX] [--dpi N] [--font-library DIR] [--menu ID]\n"
    "                        [--breakpoint N]\n"
    "Draws the design-time picture of the project's menu, or of the default menu when no project\n"
    "is named, as the editor shows it on the page, into a PNG as high as the menu.\n"
    "  -o FILE.png         the image to write\n"
    "  --width PX          the menu's width in pixels (default: the project's, else 200)\n"
    "  --dpi N             the screen's pixels per inch (default 96); 192 draws twice the pixels\n"
    "  --font-library DIR  the icon-font library (default: icon-fonts/ in the data folder)\n"
    "  --menu ID           the project's menu with this id (default: its first menu)\n"
    "  --breakpoint N      draw the menu as it is at the responsive breakpoint N (default -1)\n";

// cairo's image surfaces are at most this many pixels wide and high; the pixels of one image
// are bounded as well (256 MiB of memory), far above the picture of any real menu.
constexpr long long kMaxImageSide = 32767;
// 67,108,864 pixels, which 8192 x 8192 reaches exactly. An image may keep to the side limit both
// ways and still be refused by this one.
constexpr long long kMaxImagePixels = 64LL << 20;

// A breakpoint left out differs from one given: without it, RunPreview makes no call to load
// breakpoint data at all.
struct CPreviewOptions {
  std::string project;
  std::string output;
  int width = 0;  // 0: the project's width
  int dpi = 96;
  std::string fontLibrary;
  std::optional<int32_t> menu;
  std::optional<int> breakpoint;
  bool help = false;
};

CPreviewOptions ParseOptions(const Arguments& args) {
  const CCommandLine line =
      SplitCommandLine(args, {{"-o", "a value"}, {"--width", "a value"}, {"--dpi", "a value"},
                              {"--font-library", "a value"}, {"--menu", kMenuValue}, {"--breakpoint", "a value"}});
  CPreviewOptions options;
  options.help = line.help;
  for (const auto& [option, value] : line.options) {
    if (option == "-o") {
      options.output = value;
    } else if (option == "--width") {
      options.width = WholeNumber(option, value, 1, kMaxImageSide);
    } else if (option == "--dpi") {
      options.dpi = WholeNumber(option, value, 24, 960);
    } else if (option == "--font-library") {
      options.fontLibrary = FontLibraryOption(value);
    } else if (option == "--menu") {
      options.menu = MenuOption(value);
    } else {
      options.breakpoint = BreakpointOption(value);
    }
  }
  if (line.words.size() > 1) throw UsageError("one project file at a time");
  if (!line.words.empty()) options.project = line.words[0];
  // A request for help needs no output file, so it passes here and RunPreview prints the usage.
  if (!options.help && options.output.empty()) throw UsageError("name the image to write with -o FILE.png");
  if (options.output == "-") throw UsageError("-o - is standard output, which takes text only; name the image file");
  return options;
}

// Scales from 96 pixels per inch and rounds up, so that a partly covered last pixel is kept: 200
// at 192 dpi gives 400, and 201 at 120 dpi, which is 251.25, gives 252.
long long DevicePixels(long long length, int dpi) { return (length * dpi + 95) / 96; }

}  // namespace

int RunPreview(const ExtensionModule& module, const Arguments& args) {
  const CPreviewOptions options = ParseOptions(args);
  if (options.help) {
    std::cout << kUsage;
    return 0;
  }
  const ExtensionModule::Object object = module.CreateObject();
  ProjectMenu placement;
  if (!options.project.empty()) placement = LoadProjectMenu(options.project, *object, options.menu);
  // Comes after the project's menu is loaded, so that the breakpoint's data applies to that menu
  // and not to the default one.
  if (options.breakpoint) object->LoadBreakpointData(*options.breakpoint, 0);
  CheckLibraryFontInputs(SetFontFolders(*object, DataFolder(), options.fontLibrary), IconFontOf(*object));

  int minimumWidth = 0, height = 0;
  // The height of the picture comes from the object; its minimum width is not used, as the width
  // comes from the option or the placement.
  object->GetMinimumSize(minimumWidth, height);
  // Widened before the subtraction, so that a rectangle with extreme edges cannot overflow; one
  // with its edges swapped gives a negative width, which the next test refuses.
  const long long width = options.width ? options.width : static_cast<long long>(placement.rect.right) - placement.rect.left;
  if (width <= 0 || height <= 0)
    throw std::runtime_error("nothing to draw: the menu is " + std::to_string(width) + " x " + std::to_string(height) +
                             " pixels");
  const long long pixelWidth = DevicePixels(width, options.dpi), pixelHeight = DevicePixels(height, options.dpi);
  // The sides are tested before the product, which then stays far within its type. 9000 x 9000
  // keeps to the side limit but makes 81,000,000 pixels and is refused.
  if (pixelWidth > kMaxImageSide || pixelHeight > kMaxImageSide || pixelWidth * pixelHeight > kMaxImagePixels)
    throw std::runtime_error("the image would be " + std::to_string(pixelWidth) + " x " + std::to_string(pixelHeight) +
                             " pixels; at most " + std::to_string(kMaxImageSide) + " either way and " +
                             std::to_string(kMaxImagePixels) + " in all");

  // The cast loses nothing: at the smallest dpi, 24, an image side of 32767 means a menu at most
  // 131068 wide.
  const RECT rect{0, 0, static_cast<int32_t>(width), height};
  object->Move(&rect);
  // The image is made whole before the file is replaced, so that a failure leaves the old one.
  std::string png;
  // Adds the output file's name to a drawing error; exceptions of other kinds pass unchanged.
  try {
    png =
        DrawingPart().drawPng(*object, rect, static_cast<int>(pixelWidth), static_cast<int>(pixelHeight), options.dpi);
  } catch (const std::runtime_error& e) {
    throw std::runtime_error("cannot write " + options.output + ": " + e.what());
  }
  if (const torrelux::FileStatus saved = torrelux::SaveFile(options.output, png); !saved)
    throw std::runtime_error(options.output + ": " + torrelux::Describe(saved));
  std::cout << "wrote " << options.output << " (" << pixelWidth << " x " << pixelHeight << " pixels)\n";
  return 0;
}
