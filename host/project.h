// The host's project file: one menu object, its identifier and rectangle, and its stored record.
//
// Layout (little-endian): the 8 bytes "TRLXPROJ", int32 format version (1), int32 object id,
// the rectangle as four int32 (left, top, right, bottom), then the object's settings record as
// the object stores it.
#pragma once

#include <stdexcept>
#include <string>

#include "torrelux/extension.h"

// A project that cannot be read or written; what() names the file and the reason.
class ProjectError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ProjectPlacement {
  int32_t id = 1;
  RECT rect{0, 0, 200, 0};
};

// Loads the project into `object` and returns where the object sits.
ProjectPlacement LoadProject(const std::string& path, IExtensionObject& object);
// Writes the project atomically: a temporary file beside it, flushed, then renamed over it.
void SaveProject(const std::string& path, IExtensionObject& object, const ProjectPlacement& placement);
