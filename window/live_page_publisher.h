// Publishes the menu the live page shows into a private temporary site, on a worker thread of
// its own so that a large menu never holds up the window. Each request is published into a
// folder of its own; a request that arrives while an older one is still being published
// supersedes it, and the older result is thrown away unseen.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "hosting/module_loader.h"
#include "hosting/project.h"
#include "hosting/publish_menu.h"

struct LivePageResult {
  uint64_t generation = 0;      // the number Submit returned for the request
  std::filesystem::path site;   // the request's site folder
  std::filesystem::path page;   // its index.html; empty when the publish failed
  std::string error;            // why it failed
};

class CLivePagePublisher {
 public:
  // Called on the worker thread with the newest request's result; never after the destructor.
  using Done = std::function<void(const LivePageResult&)>;

  // Makes the private folder (mode 0700) under the system's temporary folder; std::runtime_error
  // when it cannot.
  CLivePagePublisher(const ExtensionModule& module, Done done);
  // Waits for a publish under way, then removes the private folder and all in it.
  ~CLivePagePublisher();
  CLivePagePublisher(const CLivePagePublisher&) = delete;
  CLivePagePublisher& operator=(const CLivePagePublisher&) = delete;

  // Queues `menu` to be published as `request` says (its `out` is replaced by a new folder of
  // the private one); returns the request's generation, higher than any before.
  uint64_t Submit(const ProjectMenu& menu, PublishRequest request);
  // Removes the site folder of a result that is no longer shown.
  static void Discard(const std::filesystem::path& site);

  const std::filesystem::path& Root() const { return m_root; }

 private:
  struct Request {
    uint64_t generation;
    ProjectMenu menu;
    PublishRequest publish;
  };
  void Run();
  // Whether a newer request than `generation` is waiting.
  bool Superseded(uint64_t generation);

  const ExtensionModule& m_module;
  Done m_done;
  std::filesystem::path m_root;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::optional<Request> m_pending;
  uint64_t m_generation = 0;
  bool m_stopping = false;
  std::thread m_worker;
};
