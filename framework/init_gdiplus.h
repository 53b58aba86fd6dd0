// CInitGDIPlus: the holder of the outline-font engine (FreeType) that the module keeps one of
// for the whole process. It counts the live extension objects; the last one to go shuts the
// engine down. The host may publish on a thread of its own beside the window's (the live
// page): the engine's list of faces must then not change on two threads at once, so every face
// of the engine is opened and closed under FaceListLock(). A face itself belongs to one
// publishing call, on one thread, and is used without the lock.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>

#include "torrelux/export.h"

class TORRELUX_FRAMEWORK_API CInitGDIPlus {
 public:
  using StartFn = FT_Error (*)(FT_Library*);
  using StopFn = FT_Error (*)(FT_Library);

  CInitGDIPlus();
  // At unload: shuts the engine down if it is still running.
  ~CInitGDIPlus();
  CInitGDIPlus(const CInitGDIPlus&) = delete;
  CInitGDIPlus& operator=(const CInitGDIPlus&) = delete;

  // Starts the engine unless it runs; true when it runs afterwards.
  bool Start();
  // Shuts the engine down if this holder started it.
  void Shutdown();
  void AddObject();
  // The last object's removal shuts the engine down.
  void RemoveObject();

  // The running engine, or null.
  FT_Library Library();
  // Held while a face of the engine is opened or closed; starting and shutting the engine down
  // wait for it too.
  [[nodiscard]] std::unique_lock<std::recursive_mutex> FaceListLock() { return std::unique_lock(m_lock); }
  int LiveObjects();

  // The engine's start and stop calls; tests wrap them to count calls.
  StartFn m_start = FT_Init_FreeType;
  StopFn m_stop = FT_Done_FreeType;

 private:
  FT_Library m_token = nullptr;
  std::recursive_mutex m_lock;
  int m_nLiveObjects = 0;
};
