/*
 * Checks how a list of arguments is split into options, words and a help flag, without starting
 * the program. A small table of known options stands in for a command's own, and a helper flattens
 * each result, or the usage error thrown instead, into one string. A table of cases then compares
 * those strings, so one line shows the order of options, the order of words and any error.
 */
#include <gtest/gtest.h>

#include "host/command_line.h"

namespace {

// The texts after a name describe its values for error messages: `nullptr` means the option takes
// none, and two texts mean it takes two.
const std::vector<CKnownOption> kKnown = {
    {"--menu", "a menu id"}, {"-o", "a value"}, {"--add", nullptr}, {"--pair", "a path", "a text"}};

// With the default `SIZE_MAX` no word count is ever reached, so options are recognised up to a
// "--".
std::string Split(const Arguments& args, size_t wordsBeforeRaw = SIZE_MAX) {
  try {
    const CCommandLine line = SplitCommandLine(args, kKnown, wordsBeforeRaw);
    std::string text = line.help ? "help;" : "";
    for (const auto& [name, value] : line.options) text += name + "=" + value + ";";
    for (const std::string& word : line.words) text += "[" + word + "]";
    return text;
  } catch (const UsageError& e) {
    return std::string("error: ") + e.what();
  }
}

}  // namespace

TEST(CommandLine, SplitsOptionsAndWordsAlike) {
  const struct {
    Arguments args;
    // After this many words the rest is taken literally: with 1, "-1" after "p" is a word, with 2
    // it is an unknown option. One "--" at that point is dropped, a second is kept.
    size_t wordsBeforeRaw;
    std::string split;
  } cases[] = {
      {{"menu.trlx", "--menu", "4", "--add"}, SIZE_MAX, "--menu=4;--add=;[menu.trlx]"},
      {{"--menu=4", "-o", "--add", "a", "b"}, SIZE_MAX, "--menu=4;-o=--add;[a][b]"},
      {{"--menu="}, SIZE_MAX, "--menu=;"},
      {{"-", "--help", "x"}, SIZE_MAX, "help;[-][x]"},
      {{"p", "-1", "--menu", "2"}, 1, "[p][-1][--menu][2]"},
      {{"p", "-1"}, 2, "error: unknown option '-1'"},
      {{"--menu"}, SIZE_MAX, "error: --menu needs a menu id"},
      {{"--add=yes"}, SIZE_MAX, "error: unknown option '--add=yes'"},
      {{"-o=x"}, SIZE_MAX, "error: unknown option '-o=x'"},
      {{"--size", "3"}, SIZE_MAX, "error: unknown option '--size'"},
      {{"--", "--menu", "-o", "--"}, SIZE_MAX, "[--menu][-o][--]"},
      {{"p", "x", "--", "--", "-y"}, 2, "[p][x][--][-y]"},
      {{"--pair", "2", "-T", "--add"}, SIZE_MAX, "--pair=2;--pair=-T;--add=;"},
      {{"--pair", "2"}, SIZE_MAX, "error: --pair needs a path and a text"},
      {{"--pair=2", "T"}, SIZE_MAX, "error: unknown option '--pair=2'"},
      {{"--size", "3", "--help"}, SIZE_MAX, "help;"},
      {{"-h", "--menu"}, SIZE_MAX, "help;"},
      {{"--size", "--", "--help"}, SIZE_MAX, "error: unknown option '--size'"},
  };
  for (const auto& c : cases) EXPECT_EQ(Split(c.args, c.wordsBeforeRaw), c.split) << testing::PrintToString(c.args);
}
