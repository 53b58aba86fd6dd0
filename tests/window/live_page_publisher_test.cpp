/*
 * Exercises CLivePagePublisher, which publishes menus on a worker thread and tells the outcome
 * through a callback. Submit returns a generation number; the fixture's Told stores results under
 * a mutex and WaitFor blocks until the wanted generation is the latest one told. The tests then
 * check that the newest request wins, that its site equals a direct PublishMenu, and that failures
 * arrive as results.
 */
#include "window/live_page_publisher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "hosting/menu_record.h"
#include "tests/support/site_files.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class LivePagePublisher : public testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("TORRELUX_DATA_DIR", TORRELUX_BINARY_DIR "/share/torrelux", 1); }

  // The default menu with `text` as its first item's label.
  ProjectMenu Menu(const char16_t* text) const {
    ProjectMenu menu;
    menu.id = 1;
    menu.rect = {0, 0, 200, 350};
    const ExtensionModule::Object object = m_module.CreateObject();
    CMenuSettings record = ReadRecord(*object);
    record.m_MenuItems[0].m_strText = text;
    WriteRecord(*object, record);
    // The edited record reaches the returned menu only through this call; the object itself ends
    // with the function.
    StoreMenu(*object, menu);
    return menu;
  }

  // Collects what the publisher tells, from its worker thread.
  void Told(const LivePageResult& result) {
    std::lock_guard lock(m_mutex);
    m_results.push_back(result);
    m_told.notify_all();
  }
  // Waits until the result of `generation` is told; whether it was within a minute.
  bool WaitFor(uint64_t generation) {
    std::unique_lock lock(m_mutex);
    return m_told.wait_for(lock, std::chrono::minutes(1), [&] {
      // Only the latest result is compared, so this suits the newest request: a generation already
      // followed by another would wait out the minute.
      return !m_results.empty() && m_results.back().generation == generation;
    });
  }

  ExtensionModule m_module{TORRELUX_MODULE_PATH};
  TempFolder m_temp;
  std::mutex m_mutex;
  std::condition_variable m_told;
  std::vector<LivePageResult> m_results;
};

TEST_F(LivePagePublisher, TheNewestRequestIsPublishedAsThePublishCommandDoesAndOlderOnesAreDropped) {
  // Kept outside the block so that the folder can be looked for after the publisher is destroyed.
  fs::path root;
  {
    CLivePagePublisher publisher(m_module, [this](const LivePageResult& result) { Told(result); });
    root = publisher.Root();
    EXPECT_EQ(fs::status(root).permissions() & fs::perms::all, fs::perms::owner_all) << "a private folder";
    uint64_t last = 0;
    for (const char16_t* text : {u"One", u"Two", u"Three", u"Four", u"Five"}) last = publisher.Submit(Menu(text), {});
    ASSERT_TRUE(WaitFor(last));

    // Declared after the publisher, so the mutex is released before the publisher's destructor
    // runs and Told can still take it then.
    std::lock_guard lock(m_mutex);
    // How many of the five requests are told depends on timing, so only their rising order is
    // checked, and below that one folder is left per result.
    for (size_t i = 1; i < m_results.size(); ++i) EXPECT_LT(m_results[i - 1].generation, m_results[i].generation);
    const LivePageResult& newest = m_results.back();
    EXPECT_EQ(newest.error, "");
    EXPECT_EQ(newest.page, newest.site / "index.html");
    EXPECT_EQ(newest.site.parent_path(), root);
    EXPECT_NE(SiteFiles(newest.site).at("index.html").find("Five"), std::string::npos);
    // Of the requests overtaken while they were published, no folder is left.
    size_t folders = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root)) ++folders;
    EXPECT_EQ(folders, m_results.size());

    PublishRequest request;
    request.out = m_temp.Path() / "direct";
    PublishMenu(m_module, Menu(u"Five"), request);
    EXPECT_EQ(SiteFiles(newest.site), SiteFiles(request.out));
  }
  EXPECT_FALSE(fs::exists(root)) << "the private folder goes with the publisher";
}

TEST_F(LivePagePublisher, AFailedPublishIsToldWithItsReason) {
  CLivePagePublisher publisher(m_module, [this](const LivePageResult& result) { Told(result); });
  ProjectMenu damaged = Menu(u"Home");
  // With five bytes left, the record cannot be loaded. Submit still returns a generation, and the
  // failure comes as a result with an error and an empty page.
  damaged.record.resize(5);
  const uint64_t generation = publisher.Submit(damaged, {});
  ASSERT_TRUE(WaitFor(generation));
  std::lock_guard lock(m_mutex);
  EXPECT_EQ(m_results.back().page, fs::path());
  EXPECT_NE(m_results.back().error, "");
}

}  // namespace
