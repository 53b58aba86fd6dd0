#include "host/command_line.h"

#include <algorithm>

#include "hosting/nearest_names.h"

namespace {

const CKnownOption* FindOption(const std::vector<CKnownOption>& known, const std::string& name) {
  const auto found = std::find_if(known.begin(), known.end(), [&](const CKnownOption& option) { return name == option.name; });
  return found == known.end() ? nullptr : &*found;
}

// An option that is not one of `known` (or a value given to one that takes none), with the known
// names nearest to a long one typed; a short one is a single letter, near to every other.
UsageError UnknownOption(const std::string& arg, const std::string& name, const std::vector<CKnownOption>& known) {
  std::vector<std::string> names = {"--help"};
  for (const CKnownOption& option : known) names.push_back(option.name);
  const bool typo = name.rfind("--", 0) == 0 && !FindOption(known, name);
  return UsageError("unknown option '" + arg + "'" + (typo ? DidYouMean(name, names) : std::string()));
}

CCommandLine Split(const Arguments& args, const std::vector<CKnownOption>& known, size_t wordsBeforeRaw) {
  CCommandLine line;
  bool raw = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--" && !raw) {
      raw = true;
      continue;
    }
    if (raw || line.words.size() >= wordsBeforeRaw || arg.size() < 2 || arg[0] != '-') {
      line.words.push_back(arg);
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      line.help = true;
      continue;
    }
    const size_t equals = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
    const std::string name = arg.substr(0, equals);
    const CKnownOption* option = FindOption(known, name);
    if (!option || ((!option->value || option->second) && equals != std::string::npos))
      throw UnknownOption(arg, name, known);
    if (!option->value) {
      line.options.emplace_back(name, std::string());
    } else if (equals != std::string::npos) {
      line.options.emplace_back(name, arg.substr(equals + 1));
    } else {
      const size_t count = option->second ? 2 : 1;
      if (i + count >= args.size())
        throw UsageError(name + " needs " + option->value + (option->second ? std::string(" and ") + option->second : ""));
      for (size_t k = 0; k < count; ++k) line.options.emplace_back(name, args[++i]);
    }
  }
  return line;
}

bool AsksForHelp(const Arguments& args) {
  const auto end = std::find(args.begin(), args.end(), "--");
  return std::find(args.begin(), end, "--help") != end || std::find(args.begin(), end, "-h") != end;
}

}  // namespace

CCommandLine SplitCommandLine(const Arguments& args, const std::vector<CKnownOption>& known, size_t wordsBeforeRaw) {
  try {
    return Split(args, known, wordsBeforeRaw);
  } catch (const UsageError&) {
    // Asking for help is never refused: "--help" beside a wrong option still shows the usage.
    if (!AsksForHelp(args)) throw;
    CCommandLine help;
    help.help = true;
    return help;
  }
}
