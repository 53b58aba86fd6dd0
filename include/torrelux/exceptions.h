// Exceptions of the platform layer. Their type information lives in the framework library so
// that what the module throws is caught by type in the host.
#pragma once

#include <exception>

#include "torrelux/export.h"

class TORRELUX_FRAMEWORK_API CException : public std::exception {
 public:
  ~CException() override;
};

// Raised by CArchive when a stored record cannot be read or written.
class TORRELUX_FRAMEWORK_API CArchiveException : public CException {
 public:
  enum Cause { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };

  explicit CArchiveException(Cause cause);
  ~CArchiveException() override;

  Cause cause() const noexcept { return m_cause; }
  const char* what() const noexcept override;

 private:
  Cause m_cause;
};

// Raised when an index or argument is outside what the callee accepts.
class TORRELUX_FRAMEWORK_API CInvalidArgException : public CException {
 public:
  ~CInvalidArgException() override;
  const char* what() const noexcept override;
};
