// Drives the built module as a host does: dlopen, the five entry points, the object's slots.
#include <cairo.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "torrelux/extension.h"

// The module's calls to the outline-font engine bind to these first, so the test sees whether
// the engine is shut down.
namespace {
// Shared by every test in the process, so a test that reads a counter resets it first.
int g_engineStarts = 0;
int g_engineStops = 0;
void* FreeTypeSymbol(const char* name) {
  // RTLD_NOLOAD yields a handle only if the library is already in the process. Looking the name up
  // through that handle finds the real function instead of the one defined below under the same
  // name.
  static void* library = dlopen("libfreetype.so.6", RTLD_NOW | RTLD_NOLOAD);
  return library ? dlsym(library, name) : nullptr;
}
}  // namespace

// Counts the call and passes it on. Without the real library it returns 1, a nonzero FreeType
// error, so the module sees a failed start.
extern "C" __attribute__((visibility("default"))) int FT_Init_FreeType(void** library) {
  ++g_engineStarts;
  const auto real = reinterpret_cast<int (*)(void**)>(FreeTypeSymbol("FT_Init_FreeType"));
  return real ? real(library) : 1;
}

// Counts the stop before passing it on, so it is seen even when there is no library to forward to;
// then the result is 0, success.
extern "C" __attribute__((visibility("default"))) int FT_Done_FreeType(void* library) {
  ++g_engineStops;
  const auto real = reinterpret_cast<int (*)(void*)>(FreeTypeSymbol("FT_Done_FreeType"));
  return real ? real(library) : 0;
}

namespace {

// Keeps the module loaded for the whole suite and reaches it only by symbol name. Entry looks a
// function up, and Create pairs a new object with the module's own delete function, so that
// objects are freed by the side that made them.
class ModuleContract : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // RTLD_LOCAL keeps the module's symbols out of the global scope, so a test cannot link to them
    // by accident.
    s_handle = dlopen(TORRELUX_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(s_handle, nullptr) << dlerror();
  }
  // Objects must be gone by now, since their code is unmapped with the module.
  static void TearDownTestSuite() { dlclose(s_handle); }

  template <typename Fn>
  static Fn Entry(const char* name) {
    void* symbol = dlsym(s_handle, name);
    // A missing symbol fails the test but does not stop it; ASSERT_NE cannot be used in a function
    // that returns a value.
    EXPECT_NE(symbol, nullptr) << name;
    return reinterpret_cast<Fn>(symbol);
  }

  using Object = std::unique_ptr<IExtensionObject, DeleteExtensionObjectFn>;
  static Object Create() {
    return Object(Entry<CreateExtensionObjectFn>("CreateExtensionObject")(),
                  Entry<DeleteExtensionObjectFn>("DeleteExtensionObject"));
  }

  static void* s_handle;
};

void* ModuleContract::s_handle = nullptr;

}  // namespace

// The result counts the terminator when the text is cut but not when it fits: capacity 10 gives 10
// for nine characters, capacity 100 gives 25 for all 25. So "Torrelux" returns 8 at capacity 8,
// where it is cut, and at 9, where it is whole; only the written text tells them apart.
TEST_F(ModuleContract, TextEntryPointsHonourTheBufferCapacity) {
  struct Case {
    const char* entry;
    int capacity;
    int result;
    std::u16string written;
  } cases[] = {
      {"GetDescription", 100, 25, u"Implements a 3D Torrelux."},
      {"GetDescription", 10, 10, u"Implement"},
      {"GetDescription", 1, 1, u""},
      {"GetToolbarText", 100, 8, u"Torrelux"},
      {"GetToolbarText", 8, 8, u"Torrelu"},
      {"GetToolbarText", 9, 8, u"Torrelux"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + " " + std::to_string(c.capacity));
    char16_t buffer[128];
    // The filler makes a write past the capacity visible: the unit at index capacity must still be
    // '#'.
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    EXPECT_EQ(Entry<GetTextFn>(c.entry)(buffer, c.capacity), c.result);
    EXPECT_EQ(std::u16string(buffer), c.written);
    EXPECT_EQ(buffer[c.capacity], u'#') << "wrote past the capacity";
  }
  // The closing 0 lets the array be read as a string after calls that must write nothing.
  char16_t untouched[4] = {u'#', u'#', u'#', 0};
  EXPECT_EQ(Entry<GetTextFn>("GetDescription")(untouched, 0), 0);
  EXPECT_EQ(Entry<GetTextFn>("GetToolbarText")(untouched, -5), 0);
  EXPECT_EQ(std::u16string(untouched), u"###");
  EXPECT_EQ(Entry<GetTextFn>("GetDescription")(nullptr, 100), 0);
}

TEST_F(ModuleContract, ToolbarBitmapIsA16By16RgbSurfaceTheCallerOwns) {
  cairo_surface_t* bitmap = Entry<GetToolbarBitmapFn>("GetToolbarBitmap")();
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(cairo_surface_status(bitmap), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_format(bitmap), CAIRO_FORMAT_RGB24);
  EXPECT_EQ(cairo_image_surface_get_width(bitmap), 16);
  EXPECT_EQ(cairo_image_surface_get_height(bitmap), 16);
  // Rows are found by the surface's stride, and the top byte of each pixel is masked off because
  // RGB24 leaves it undefined; otherwise stray values there could count as extra colours.
  std::set<uint32_t> colours;
  const unsigned char* data = cairo_image_surface_get_data(bitmap);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      colours.insert(reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(bitmap))[x] & 0xFFFFFF);
  EXPECT_GE(colours.size(), 4u) << "artwork expected, not a blank square";
  cairo_surface_destroy(bitmap);
}

TEST_F(ModuleContract, SlotsAnswerThroughTheInterface) {
  Object object = Create();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetVersion(), 11);
  EXPECT_EQ(object->UseDIV(), 1);
  int width = 0, height = 0;
  object->GetMinimumSize(width, height);
  EXPECT_EQ(width, 16);
  EXPECT_EQ(height, 350);
  EXPECT_EQ(object->GetBreakPointCSS(1, 2, 3, 4), u"");
  EXPECT_EQ(object->GetFontLibrary(), u"Font Awesome");
  for (const std::u16string& text :
       {object->GetBeginOfBodyHTML(), object->GetBkColor(), object->GetBkImage(), object->GetEndOfBodyHTML(),
        object->GetHeaderHtml(), object->GetStartofPageHTML(), object->GetUniqueName(),
        object->GetAssetFileName(0), object->GetTheme()})
    EXPECT_EQ(text, u"");
  // Or-ing the three values gives 0 only if each is 0.
  EXPECT_EQ(object->GetAssetCount() | object->GetDisplayMode() | object->IncludePngFix(), 0);
  std::vector<std::u16string> fonts;
  object->IncludeFonts(fonts);
  EXPECT_EQ(fonts, std::vector<std::u16string>{u"Arial"});
}

TEST_F(ModuleContract, StoredRecordsCrossTheBoundaryAndDamageIsCaughtByType) {
  Object object = Create();
  object->SetID(5);
  CMemoryStream stream;
  CArchive store(stream, CArchive::store);
  object->Serialize(store);
  const std::vector<uint8_t> bytes = stream.Bytes();
  // The ID starts at byte 4 of the record, and its low byte comes first.
  EXPECT_EQ(bytes[4], 5);

  Object other = Create();
  // Thirty bytes end inside the record, so loading runs out of data. The exception is thrown in
  // the module and caught here by type, which works only if both sides agree on the type's
  // identity.
  CMemoryStream cut(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 30));
  CArchive load(cut, CArchive::load);
  try {
    other->Serialize(load);
    FAIL() << "no exception";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.cause(), CArchiveException::endOfFile);
  }
}

TEST_F(ModuleContract, DeletingObjectsThatNeverStartedTheEngineShutsNothingDown) {
  g_engineStops = 0;
  Object first = Create();
  Object second = Create();
  first.reset();
  second.reset();
  // Deleting null must be accepted and must not count as the last object going away.
  Entry<DeleteExtensionObjectFn>("DeleteExtensionObject")(nullptr);
  EXPECT_EQ(g_engineStops, 0);
}

TEST_F(ModuleContract, TheEngineRunsUntilTheLastObjectIsDeleted) {
  g_engineStarts = g_engineStops = 0;
  Object first = Create();
  Object second = Create();
  // Inline SVG icons need glyph outlines: switch them on through the stored record, whose last
  // field is the switch, and hand over the Font Awesome folder.
  CMemoryStream stored;
  CArchive store(stored, CArchive::store);
  first->Serialize(store);
  std::vector<uint8_t> bytes = stored.Bytes();
  // The switch takes the last four bytes, low byte first, so this sets it to 1.
  bytes[bytes.size() - 4] = 1;
  CMemoryStream changed(bytes);
  CArchive load(changed, CArchive::load);
  first->Serialize(load);
  // The u prefix of the empty literal carries over to the plain literals joined to it, giving one
  // UTF-16 path.
  first->SetFontLibraryFolder(u"", u"" TORRELUX_SOURCE_DIR "/node_modules/font-awesome/fonts/");

  // Finding an SVG proves that outlines were really asked for, without which the counts below
  // would say little.
  EXPECT_NE(first->GetHtml(u"").find(u"<svg"), std::u16string::npos);
  EXPECT_EQ(g_engineStarts, 1);
  first->GetHtml(u"");
  EXPECT_EQ(g_engineStarts, 1) << "started again while running";
  first.reset();
  EXPECT_EQ(g_engineStops, 0) << "stopped while an object lives";
  // The second object never drew an icon, yet its deletion stops the engine: what counts is the
  // objects alive, not those that used it.
  second.reset();
  EXPECT_EQ(g_engineStops, 1);
}

TEST_F(ModuleContract, ExportsTheFiveEntryPointsAndNothingElse) {
  const std::string command = "nm -D --defined-only '" TORRELUX_MODULE_PATH "'";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  ASSERT_NE(pipe, nullptr);
  std::set<std::string> symbols;
  char line[512];
  while (std::fgets(line, sizeof line, pipe.get())) {
    std::string name(line);
    // nm ends each line with the symbol's name, so the text after the last space is kept and then
    // loses its newline.
    name = name.substr(name.rfind(' ') + 1);
    name.erase(name.find_last_not_of("\n") + 1);
    symbols.insert(name);
  }
  const std::set<std::string> expected = {"CreateExtensionObject", "DeleteExtensionObject", "GetDescription",
                                          "GetToolbarBitmap", "GetToolbarText"};
  EXPECT_EQ(symbols, expected);
}

// Publishing and drawing, as the headless commands use the module, load neither the toolkit's
// GUI libraries nor GTK: those come only with the editor part, which the property sheet loads.
TEST_F(ModuleContract, HeadlessUseLoadsNoGuiLibraries) {
  // The module is used first and the mappings read afterwards, so that a library loaded on demand
  // by HTML, CSS or drawing shows up too.
  Object object = Create();
  EXPECT_NE(object->GetHtml(nullptr), u"");
  EXPECT_NE(object->GetCSS(), u"");
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 400);
  cairo_t* dc = cairo_create(surface);
  const RECT rect{0, 0, 200, 400};
  object->Draw(dc, &rect);
  cairo_destroy(dc);
  cairo_surface_destroy(surface);

  // Lists every file mapped into the process; lines without a slash are not files and are skipped.
  std::ifstream maps("/proc/self/maps");
  std::set<std::string> files;
  for (std::string line; std::getline(maps, line);)
    if (const size_t slash = line.find('/'); slash != std::string::npos)
      files.insert(line.substr(line.rfind('/') + 1));
  // Guards the loop below, which would pass on an empty list.
  ASSERT_TRUE(files.contains("torrelux.cvx64"));
  for (const std::string& file : files)
    for (const char* gui : {"libwx_gtk3u", "libgtk-3", "libgdk-3", "torrelux-editor"})
      EXPECT_EQ(file.find(gui), std::string::npos) << file;
}
