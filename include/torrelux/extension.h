// The Torrelux SDK: the object interface that a host drives and the module's five entry points.
// The order of the virtual functions below is the contract with the host; do not reorder them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "torrelux/archive.h"
#include "torrelux/types.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

// A page object as the host sees it. Text arguments are NUL-terminated UTF-16; a null pointer
// reads as empty text. Returned text belongs to the caller.
class IExtensionObject {
 public:
  /* 0 */ virtual ~IExtensionObject() = default;
  // 11.
  /* 1 */ virtual int GetVersion() = 0;
  // Paints the design-time picture into `dc` within `rect` (user space) and the clip `dc` has;
  // hands `dc` back unchanged. The screen's pixels per inch are taken as 96 times the vertical
  // device scale of the target surface.
  /* 2 */ virtual void Draw(cairo_t* dc, const RECT* rect) = 0;
  // Opens the property editor as a child of `parent` (a wxWindow*, or null); OK applies it.
  /* 3 */ virtual void Properties(void* parent) = 0;
  // The object's markup; the argument is ignored.
  /* 4 */ virtual std::u16string GetHtml(const char16_t* unused) = 0;
  /* 5 */ virtual std::u16string GetBeginOfBodyHTML() = 0;
  // Copies the local files that the menu links to into `publishFolder` (ends with "/").
  /* 6 */ virtual int CopyFiles(const char16_t* publishFolder, const char16_t* unused) = 0;
  /* 7 */ virtual void Move(const RECT* rect) = 0;
  // Stores or loads the settings record, as the archive's mode says. Loading damaged data
  // throws CArchiveException.
  /* 8 */ virtual void Serialize(CArchive& ar) = 0;
  // 1: the host wraps the markup in <div id="cv_ID">.
  /* 9 */ virtual int UseDIV() = 0;
  /* 10 */ virtual void GetMinimumSize(int& width, int& height) = 0;
  /* 11 */ virtual std::u16string GetBkColor() = 0;
  /* 12 */ virtual std::u16string GetBkImage() = 0;
  /* 13 */ virtual std::u16string GetEndOfBodyHTML() = 0;
  /* 14 */ virtual void SetAssetFileName(int index, const char16_t* name) = 0;
  // The site structure as XML text.
  /* 15 */ virtual void SetSiteStructure(const char16_t* xml) = 0;
  /* 16 */ virtual void SetID(int id) = 0;
  /* 17 */ virtual int GetAssetCount() = 0;
  // Links of all menu items, depth-first pre-order.
  /* 18 */ virtual int GetURLCount() = 0;
  /* 19 */ virtual std::u16string GetURL(int index) = 0;
  /* 20 */ virtual void SetURL(int index, const char16_t* url) = 0;
  /* 21 */ virtual std::u16string GetHeaderHtml() = 0;
  /* 22 */ virtual int GetDisplayMode() = 0;
  /* 23 */ virtual std::u16string GetAssetFileName(int index) = 0;
  /* 24 */ virtual void SetRootFolder(const char16_t* folder) = 0;
  // The page's document-ready script (uses jQuery).
  /* 25 */ virtual std::u16string GetDocumentReadyScript() = 0;
  // Adds the script and font files the page needs.
  /* 26 */ virtual void IncludeResource(std::vector<std::u16string>& resources) = 0;
  /* 27 */ virtual std::u16string GetTheme() = 0;
  // Entries "ext|subfolder": the site sub-folder for linked files of each extension.
  /* 28 */ virtual void SetPublishFolders(std::vector<std::u16string>& folders) = 0;
  /* 29 */ virtual void SetSharedFolder(const char16_t* folder) = 0;
  /* 30 */ virtual void SetStyleSheet(const char16_t* css) = 0;
  /* 31 */ virtual void SetUniqueName(const char16_t* name) = 0;
  /* 32 */ virtual std::u16string GetStartofPageHTML() = 0;
  /* 33 */ virtual std::u16string GetUniqueName() = 0;
  // The object's style rules.
  /* 34 */ virtual std::u16string GetCSS() = 0;
  // Adds the text font's family name unless an equal entry is present.
  /* 35 */ virtual void IncludeFonts(std::vector<std::u16string>& fonts) = 0;
  /* 36 */ virtual int IncludePngFix() = 0;
  /* 37 */ virtual void LoadBreakpointData(int breakpoint, int unused) = 0;
  /* 38 */ virtual std::u16string GetBreakPointCSS(int a, int b, int c, int d) = 0;
  // The icon-font library folder and the Font Awesome folder (each ends with "/").
  /* 39 */ virtual void SetFontLibraryFolder(const char16_t* library, const char16_t* fontAwesome) = 0;
  // The icon font the page must publish, or empty text.
  /* 40 */ virtual std::u16string GetFontLibrary() = 0;
};

// The module's entry points, exported with C linkage.
extern "C" {
// A new object with the default menu, or null when no memory is left.
IExtensionObject* CreateExtensionObject();
// Destroys an object; null does nothing.
void DeleteExtensionObject(IExtensionObject* object);
// Copy at most capacity - 1 characters and a NUL into `buffer`; return min(full length,
// capacity). A null buffer or a capacity of 0 or less writes nothing and returns 0.
int GetDescription(char16_t* buffer, int capacity);
int GetToolbarText(char16_t* buffer, int capacity);
// A 16 x 16 RGB image surface of the toolbar artwork, or null; the caller destroys it.
cairo_surface_t* GetToolbarBitmap();
}

// Entry-point types, as a host resolves them with dlsym.
using CreateExtensionObjectFn = IExtensionObject* (*)();
using DeleteExtensionObjectFn = void (*)(IExtensionObject*);
using GetTextFn = int (*)(char16_t*, int);
using GetToolbarBitmapFn = cairo_surface_t* (*)();

constexpr int kExtensionVersion = 11;
