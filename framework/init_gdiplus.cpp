/*
 * Runs one FreeType library under a lock, with m_token as both the handle and the mark that it
 * runs. AddObject() only counts; Start() must be called separately, but the count falling to 0
 * stops the library.
 */
#include "framework/init_gdiplus.h"

CInitGDIPlus::CInitGDIPlus() = default;

CInitGDIPlus::~CInitGDIPlus() { Shutdown(); }

bool CInitGDIPlus::Start() {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  if (m_token) return true;
  FT_Library library = nullptr;
  if (m_start(&library) != 0) return false;
  m_token = library;
  return true;
}

void CInitGDIPlus::Shutdown() {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  // Clearing the token afterwards lets the destructor call this again without stopping the library
  // twice.
  if (m_token) m_stop(m_token);
  m_token = nullptr;
}

void CInitGDIPlus::AddObject() {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  ++m_nLiveObjects;
}

void CInitGDIPlus::RemoveObject() {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  // Shutdown() locks m_lock again while it is held here, so the mutex must be recursive.
  if (--m_nLiveObjects == 0) Shutdown();
}

FT_Library CInitGDIPlus::Library() {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  return m_token;
}

int CInitGDIPlus::LiveObjects() {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  return m_nLiveObjects;
}
