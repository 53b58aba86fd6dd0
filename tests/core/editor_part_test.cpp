/*
 * Tests loading the editor part at run time. LoadEditorPart hands back a function pointer for the
 * property sheet, or a null pointer with an error text. The last test takes the other way in, an
 * object's Properties call, and compares the object's stored bytes before and after.
 */
#include "core/editor_part.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/corvano_extension.h"
#include "torrelux/archive.h"

namespace {

std::vector<uint8_t> StoredRecord(CCorvanoExtension& object) {
  CMemoryStream stream;
  CArchive ar(stream, CArchive::store);
  object.Serialize(ar);
  return stream.Bytes();
}

}  // namespace

// Three ways to fail: no such file, a library without the entry function, and a file that is no
// library. The error must name the file or the entry.
TEST(EditorPart, WhatCannotBeLoadedKeepsTheLoadersReason) {
  const struct {
    std::string file;
    std::string reason;
  } cases[] = {
      {"/nonexistent/torrelux-editor.so", "/nonexistent/torrelux-editor.so"},
      {TORRELUX_BINARY_DIR "/libtorrelux-framework.so", kEditorPartEntry},
      {TORRELUX_SOURCE_DIR "/README.md", "README.md"},
  };
  for (const auto& test : cases) {
    const CEditorPart part = LoadEditorPart(test.file);
    EXPECT_EQ(part.runPropertySheet, nullptr) << test.file;
    EXPECT_NE(part.error.find(test.reason), std::string::npos) << part.error;
  }
}

TEST(EditorPart, TheBuiltPartShowsNothingWithoutTheGuiApplication) {
  const CEditorPart part = LoadEditorPart(TORRELUX_BINARY_DIR "/torrelux-editor.so");
  // Must stop the test on null, as the pointer is called below.
  ASSERT_NE(part.runPropertySheet, nullptr) << part.error;
  EXPECT_EQ(part.error, "");
  CPropertySheetData data;
  EXPECT_EQ(part.runPropertySheet(nullptr, &data, nullptr), 0);
  EXPECT_EQ(part.runPropertySheet(nullptr, nullptr, nullptr), 0);
}

// This test program has no editor part beside it, as a module installed without one.
TEST(EditorPart, WithoutItPropertiesChangesNothing) {
  CCorvanoExtension object;
  const std::vector<uint8_t> before = StoredRecord(object);
  object.Properties(nullptr);
  EXPECT_EQ(StoredRecord(object), before);
  EXPECT_EQ(ModuleEditorPart().runPropertySheet, nullptr);
  EXPECT_NE(ModuleEditorPart().error.find(kEditorPartFile), std::string::npos) << ModuleEditorPart().error;
}
