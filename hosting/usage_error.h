// The error of a wrong argument: what a command, or the hosting library reading an option's
// value for it, throws; the command line prints it with the usage.
#pragma once

#include <stdexcept>

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
