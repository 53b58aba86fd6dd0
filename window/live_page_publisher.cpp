/*
 * Passes requests from the window to one worker thread through the single slot m_pending, which
 * m_mutex guards along with m_generation and m_stopping. Submit overwrites the slot, so requests
 * that pile up during a publish shrink to the newest. Run publishes without the lock, so Submit
 * does not wait for a publish to end.
 */
#include "window/live_page_publisher.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>

CLivePagePublisher::CLivePagePublisher(const ExtensionModule& module, Done done)
    : m_module(module), m_done(std::move(done)) {
  std::error_code error;
  const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
  // mkdtemp writes the folder's final name over the X's, so the pattern must be a writable string.
  std::string pattern = ((error ? std::filesystem::path("/tmp") : temporary) / "torrelux-live-XXXXXX").string();
  if (!mkdtemp(pattern.data()))
    throw std::runtime_error("no folder for the live page could be made in " + temporary.string());
  m_root = pattern;
  m_worker = std::thread([this] { Run(); });
}

CLivePagePublisher::~CLivePagePublisher() {
  {
    std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_wake.notify_all();
  // The worker may still be writing under m_root, so it must end before the folder is removed.
  m_worker.join();
  std::error_code ignored;
  std::filesystem::remove_all(m_root, ignored);
}

uint64_t CLivePagePublisher::Submit(const ProjectMenu& menu, PublishRequest request) {
  uint64_t generation;
  {
    std::lock_guard lock(m_mutex);
    generation = ++m_generation;
    request.out = m_root / std::to_string(generation);
    // A request replaced here was never published, so it leaves no folder.
    m_pending = Request{generation, menu, std::move(request)};
  }
  m_wake.notify_all();
  return generation;
}

void CLivePagePublisher::Discard(const std::filesystem::path& site) {
  std::error_code ignored;
  if (!site.empty()) std::filesystem::remove_all(site, ignored);
}

bool CLivePagePublisher::Superseded(uint64_t generation) {
  std::lock_guard lock(m_mutex);
  return m_stopping || m_generation != generation;
}

void CLivePagePublisher::Run() {
  for (;;) {
    Request request;
    {
      std::unique_lock lock(m_mutex);
      m_wake.wait(lock, [this] { return m_stopping || m_pending; });
      if (m_stopping) return;
      request = std::move(*m_pending);
      // A moved-from optional still holds a value; without the reset the loop would publish again.
      m_pending.reset();
    }
    LivePageResult result;
    result.generation = request.generation;
    result.site = request.publish.out;
    try {
      result.page = PublishMenu(m_module, request.menu, request.publish).page;
    } catch (const std::exception& e) {
      result.error = e.what();
    }
    // Only the newest request's result is told; one overtaken while it was published is gone.
    if (Superseded(request.generation)) {
      Discard(result.site);
      continue;
    }
    m_done(result);
  }
}
