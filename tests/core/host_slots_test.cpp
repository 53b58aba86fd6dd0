/*
 * Calls the extension object as a host does and checks what each call returns or leaves behind.
 * Setters are checked through the object's fields, and list arguments for being copied or
 * extended. The last test shows that a group of setters has no stored effect, by serializing the
 * object before and after them.
 */
#include <gtest/gtest.h>

#include "core/corvano_extension.h"

TEST(HostSlots, ConstantsAndCopies) {
  CCorvanoExtension object;
  EXPECT_EQ(object.GetVersion(), 11);
  EXPECT_EQ(object.UseDIV(), 1);
  int width = 0, height = 0;
  object.GetMinimumSize(width, height);
  EXPECT_EQ(width, 16);
  EXPECT_EQ(height, 350);
  // Extreme block heights must come back as the extreme heights, without wrapping round.
  object.m_nBlockHeight = INT32_MAX;
  object.GetMinimumSize(width, height);
  EXPECT_EQ(height, INT32_MAX);
  object.m_nBlockHeight = INT32_MIN;
  object.GetMinimumSize(width, height);
  EXPECT_EQ(height, INT32_MIN);
  object.m_nBlockHeight = 50;

  const RECT rect{10, 20, 210, 370};
  object.Move(&rect);
  EXPECT_EQ(object.m_rect.right, 210);
  EXPECT_EQ(object.m_rect.bottom, 370);
  object.SetID(7);
  EXPECT_EQ(object.m_nID, 7);

  std::vector<std::u16string> folders = {u"pdf|docs"};
  object.SetPublishFolders(folders);
  // Emptying the caller's list shows that the object holds a copy of its own.
  folders.clear();
  EXPECT_EQ(object.m_PublishFolders, std::vector<std::u16string>{u"pdf|docs"});

  // A null folder is taken as an empty string.
  object.SetFontLibraryFolder(u"/lib/", nullptr);
  EXPECT_EQ(object.m_strFontLibraryFolder, u"/lib/");
  EXPECT_EQ(object.m_strFontAwesomeFolder, u"");
}

TEST(HostSlots, FontsAndLibrary) {
  CCorvanoExtension object;
  std::vector<std::u16string> fonts = {u"Verdana"};
  object.IncludeFonts(fonts);
  // The second call finds Arial already there and must not add it again.
  object.IncludeFonts(fonts);
  EXPECT_EQ(fonts, (std::vector<std::u16string>{u"Verdana", u"Arial"}));
  EXPECT_EQ(object.GetFontLibrary(), u"Font Awesome");
  // The field is an int, and 2 counts as set too: no font library is named then.
  object.m_bInlineSVG = 2;
  EXPECT_EQ(object.GetFontLibrary(), u"");
}

TEST(HostSlots, TrivialGroupsChangeNothing) {
  CCorvanoExtension object;
  IExtensionObject& host = object;
  for (std::u16string text : {host.GetBeginOfBodyHTML(), host.GetBkColor(), host.GetBkImage(),
                              host.GetEndOfBodyHTML(), host.GetHeaderHtml(), host.GetStartofPageHTML(),
                              host.GetUniqueName(), host.GetAssetFileName(3), host.GetTheme()})
    EXPECT_EQ(text, u"");
  EXPECT_EQ(host.GetAssetCount(), 0);
  EXPECT_EQ(host.GetDisplayMode(), 0);
  EXPECT_EQ(host.IncludePngFix(), 0);

  CMemoryStream before;
  CArchive storeBefore(before, CArchive::store);
  object.Serialize(storeBefore);
  host.SetAssetFileName(1, u"x");
  host.SetRootFolder(u"/r/");
  host.SetSharedFolder(nullptr);
  host.SetStyleSheet(u"a{}");
  host.SetUniqueName(u"n");
  CMemoryStream after;
  CArchive storeAfter(after, CArchive::store);
  object.Serialize(storeAfter);
  // Only what Serialize writes is compared.
  EXPECT_EQ(before.Bytes(), after.Bytes());
}
