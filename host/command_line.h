// The arguments of one command, split into its options and its other words, the same way for
// every command: an option that takes a value takes the next argument, or the text after "=" in
// "--name=value"; "--help" or "-h" anywhere asks for the command's usage.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/commands.h"

struct CKnownOption {
  const char* name;
  // What the option's value is, for the message when it is missing ("a menu id"); null for an
  // option without a value.
  const char* value;
};

struct CCommandLine {
  std::vector<std::pair<std::string, std::string>> options;  // in the order given
  std::vector<std::string> words;
  bool help = false;
};

// Splits `args` by `known`. Once `wordsBeforeRaw` words have been seen, every further argument is
// a word, even when it starts with "-" (a link or a text may). An unknown option, or a missing
// value, is a UsageError.
CCommandLine SplitCommandLine(const Arguments& args, const std::vector<CKnownOption>& known,
                              size_t wordsBeforeRaw = SIZE_MAX);
