#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "host/commands.h"
#include "host/project.h"
#include "torrelux/text.h"

namespace {

// cairo's image surfaces are at most this many pixels wide and high.
constexpr long long kMaxImageSide = 32767;

struct CPreviewOptions {
  std::string project;
  std::string output;
  int width = 0;  // 0: the project's width
  int dpi = 96;
};

int WholeNumber(const std::string& option, const std::string& text, int low, int high, const char* what) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || errno != 0 || value < low || value > high)
    throw UsageError(option + " takes a whole number of " + what + " from " + std::to_string(low) + " to " +
                     std::to_string(high));
  return static_cast<int>(value);
}

CPreviewOptions ParseOptions(const Arguments& args) {
  CPreviewOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool takesValue = arg == "-o" || arg == "--width" || arg == "--dpi";
    if (takesValue && i + 1 >= args.size()) throw UsageError(arg + " needs a value");
    if (arg == "-o") {
      options.output = args[++i];
    } else if (arg == "--width") {
      options.width = WholeNumber(arg, args[++i], 1, kMaxImageSide, "pixels");
    } else if (arg == "--dpi") {
      options.dpi = WholeNumber(arg, args[++i], 24, 960, "pixels per inch");
    } else if (!arg.empty() && arg[0] == '-') {
      throw UsageError("unknown option '" + arg + "'");
    } else if (options.project.empty()) {
      options.project = arg;
    } else {
      throw UsageError("one project file at a time");
    }
  }
  if (options.output.empty()) throw UsageError("name the image to write with -o FILE.png");
  return options;
}

// $TORRELUX_DATA_DIR, else share/torrelux beside the program.
std::filesystem::path DataFolder() {
  if (const char* env = std::getenv("TORRELUX_DATA_DIR"); env && *env) return env;
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? std::filesystem::current_path() : self.parent_path()) / "share" / "torrelux";
}

std::u16string FolderText(const std::filesystem::path& folder) {
  return torrelux::Utf8ToUtf16((folder / "").string());
}

struct CSurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

long long DevicePixels(long long length, int dpi) { return (length * dpi + 95) / 96; }

}  // namespace

int RunPreview(const ExtensionModule& module, const Arguments& args) {
  const CPreviewOptions options = ParseOptions(args);
  const ExtensionModule::Object object = module.CreateObject();
  ProjectPlacement placement;
  if (!options.project.empty()) placement = LoadProject(options.project, *object);
  const std::filesystem::path data = DataFolder();
  const std::u16string library = FolderText(data / "icon-fonts");
  const std::u16string fontAwesome = FolderText(data / "font-awesome" / "fonts");
  object->SetFontLibraryFolder(library.c_str(), fontAwesome.c_str());

  int minimumWidth = 0, height = 0;
  object->GetMinimumSize(minimumWidth, height);
  const long long width = options.width ? options.width : static_cast<long long>(placement.rect.right) - placement.rect.left;
  if (width <= 0 || height <= 0)
    throw std::runtime_error("nothing to draw: the menu is " + std::to_string(width) + " x " + std::to_string(height) +
                             " pixels");
  const long long pixelWidth = DevicePixels(width, options.dpi), pixelHeight = DevicePixels(height, options.dpi);
  if (pixelWidth > kMaxImageSide || pixelHeight > kMaxImageSide)
    throw std::runtime_error("the image would be " + std::to_string(pixelWidth) + " x " + std::to_string(pixelHeight) +
                             " pixels; at most " + std::to_string(kMaxImageSide) + " either way");

  const RECT rect{0, 0, static_cast<int32_t>(width), height};
  object->Move(&rect);
  std::unique_ptr<cairo_surface_t, CSurfaceDeleter> surface(cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, static_cast<int>(pixelWidth), static_cast<int>(pixelHeight)));
  cairo_surface_set_device_scale(surface.get(), options.dpi / 96.0, options.dpi / 96.0);
  {
    std::unique_ptr<cairo_t, CContextDeleter> cr(cairo_create(surface.get()));
    cairo_set_source_rgb(cr.get(), 1, 1, 1);  // the page under the object
    cairo_paint(cr.get());
    object->Draw(cr.get(), &rect);
  }
  const cairo_status_t status = cairo_surface_write_to_png(surface.get(), options.output.c_str());
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + options.output + ": " + cairo_status_to_string(status));
  std::cout << "wrote " << options.output << " (" << pixelWidth << " x " << pixelHeight << " pixels)\n";
  return 0;
}
