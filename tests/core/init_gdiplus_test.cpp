/*
 * Tests how the static holder s_initGDIPlus ties FreeType's lifetime to the extension objects:
 * InitGDIPlus starts the library, objects are counted as they come and go, and the removal of the
 * last one stops it. The fixture replaces the holder's start and stop functions with counting
 * ones. As the holder is shared by the whole program, the fixture puts the real functions back
 * after each test.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/corvano_extension.h"
#include "framework/init_gdiplus.h"

namespace {

int g_starts = 0;
int g_stops = 0;

FT_Error CountedStart(FT_Library* library) {
  ++g_starts;
  return FT_Init_FreeType(library);
}

FT_Error CountedStop(FT_Library library) {
  ++g_stops;
  return FT_Done_FreeType(library);
}

class HolderTest : public testing::Test {
 protected:
  void SetUp() override {
    CCorvanoExtension::s_initGDIPlus.m_start = CountedStart;
    CCorvanoExtension::s_initGDIPlus.m_stop = CountedStop;
    g_starts = g_stops = 0;
  }
  void TearDown() override {
    // Released first, so that a library left running is still stopped by the function set for the
    // test.
    CCorvanoExtension::ReleaseGDIPlus();
    CCorvanoExtension::s_initGDIPlus.m_start = FT_Init_FreeType;
    CCorvanoExtension::s_initGDIPlus.m_stop = FT_Done_FreeType;
  }
  CInitGDIPlus& holder() { return CCorvanoExtension::s_initGDIPlus; }
};

}  // namespace

TEST_F(HolderTest, TheLastObjectShutsTheEngineDown) {
  auto first = std::make_unique<CCorvanoExtension>();
  auto second = std::make_unique<CCorvanoExtension>();
  EXPECT_EQ(holder().LiveObjects(), 2);
  ASSERT_EQ(CCorvanoExtension::InitGDIPlus(), 1);
  ASSERT_EQ(CCorvanoExtension::InitGDIPlus(), 1);
  // The second call also reports 1 but reuses the running library.
  EXPECT_EQ(g_starts, 1);
  first.reset();
  EXPECT_NE(holder().Library(), nullptr);
  EXPECT_EQ(g_stops, 0);
  second.reset();
  EXPECT_EQ(holder().Library(), nullptr);
  EXPECT_EQ(g_stops, 1);
  EXPECT_EQ(holder().LiveObjects(), 0);
}

TEST_F(HolderTest, NothingStartedMeansNoShutdown) {
  { CCorvanoExtension a, b; }
  EXPECT_EQ(g_stops, 0);
  EXPECT_EQ(holder().LiveObjects(), 0);
}

TEST_F(HolderTest, AFailedStartLeavesItIdle) {
  holder().m_start = [](FT_Library*) -> FT_Error { return FT_Err_Out_Of_Memory; };
  EXPECT_EQ(CCorvanoExtension::InitGDIPlus(), 0);
  EXPECT_EQ(holder().Library(), nullptr);
}

TEST_F(HolderTest, TheLockIsReentrant) {
  // The shutdown on the last removal takes the lock again on the same thread; a second thread
  // must still be able to count objects afterwards.
  CCorvanoExtension::InitGDIPlus();
  { CCorvanoExtension only; }
  std::thread other([] { CCorvanoExtension fromThread; });
  // If the lock were still held, the thread would block in the constructor and this join would
  // hang rather than fail.
  other.join();
  EXPECT_EQ(holder().LiveObjects(), 0);
}
