/*
 * Gives the archive and argument exceptions their fixed texts. what() returns string literals, so
 * it allocates nothing and the text outlives the exception object.
 */
#include "torrelux/exceptions.h"

CException::~CException() = default;

CArchiveException::CArchiveException(Cause cause) : m_cause(cause) {}
CArchiveException::~CArchiveException() = default;

const char* CArchiveException::what() const noexcept {
  // none leaves the switch and, like a value that matches no label, gets the general text below.
  switch (m_cause) {
    case endOfFile: return "unexpected end of stored data";
    case readOnly: return "archive is not open for storing";
    case writeOnly: return "archive is not open for loading";
    case badIndex: return "bad index in stored data";
    case badClass: return "bad class in stored data";
    case badSchema: return "bad schema in stored data";
    case genericException: return "stored data could not be written";
    case none: break;
  }
  return "archive error";
}

CInvalidArgException::~CInvalidArgException() = default;

const char* CInvalidArgException::what() const noexcept { return "invalid argument"; }
