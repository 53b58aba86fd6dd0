/*
 * Finds and loads the editor part, keeping the entry point or the reason for failure together in
 * one CEditorPart.
 */
#include "core/editor_part.h"

#include "framework/program.h"
#include "torrelux/text.h"

CEditorPart LoadEditorPart(const std::filesystem::path& file) {
  CEditorPart part;
  part.runPropertySheet =
      reinterpret_cast<RunPropertySheetEntry>(torrelux::LoadEntryPoint(file, kEditorPartEntry, part.error));
  return part;
}

const CEditorPart& ModuleEditorPart() {
  // Concurrent first calls wait for one initialisation, so the load runs once.
  static const CEditorPart part = [] {
    // This function's own address identifies the module's file, whichever program loaded it.
    const std::u16string module = torrelux::FileOfCode(reinterpret_cast<const void*>(&ModuleEditorPart));
    if (module.empty()) return CEditorPart{nullptr, "the module's file is not known"};
    return LoadEditorPart(std::filesystem::path(torrelux::Utf16ToUtf8(module)).parent_path() / kEditorPartFile);
  }();
  return part;
}
