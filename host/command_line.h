// The arguments of one command, split into its options and its other words, the same way for
// every command: an option that takes a value takes the next argument, or the text after "=" in
// "--name=value"; "--help" or "-h" anywhere asks for the command's usage, and every argument
// after "--" is a word.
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
  // What its second value is, for an option that takes two ("--add-child PATH TEXT"); null for
  // one that takes at most one.
  const char* second = nullptr;
};

struct CCommandLine {
  // In the order given. An option with two values gives two entries in a row under its name.
  std::vector<std::pair<std::string, std::string>> options;
  std::vector<std::string> words;
  bool help = false;
};

// Splits `args` by `known`. Once `wordsBeforeRaw` words have been seen, every further argument is
// a word, even when it starts with "-" (a link or a text may); the first "--" is still taken
// as the end of the options. An unknown option, or a missing
// value, is a UsageError.
CCommandLine SplitCommandLine(const Arguments& args, const std::vector<CKnownOption>& known,
                              size_t wordsBeforeRaw = SIZE_MAX);
