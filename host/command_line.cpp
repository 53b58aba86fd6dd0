#include "host/command_line.h"

#include <algorithm>
#include <cstring>

namespace {

const CKnownOption* FindOption(const std::vector<CKnownOption>& known, const std::string& name) {
  const auto found = std::find_if(known.begin(), known.end(), [&](const CKnownOption& option) { return name == option.name; });
  return found == known.end() ? nullptr : &*found;
}

}  // namespace

CCommandLine SplitCommandLine(const Arguments& args, const std::vector<CKnownOption>& known, size_t wordsBeforeRaw) {
  CCommandLine line;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (line.words.size() >= wordsBeforeRaw || arg.size() < 2 || arg[0] != '-') {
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
    if (!option || (!option->value && equals != std::string::npos)) throw UsageError("unknown option '" + arg + "'");
    if (!option->value) {
      line.options.emplace_back(name, std::string());
    } else if (equals != std::string::npos) {
      line.options.emplace_back(name, arg.substr(equals + 1));
    } else if (i + 1 < args.size()) {
      line.options.emplace_back(name, args[++i]);
    } else {
      throw UsageError(name + " needs " + option->value);
    }
  }
  return line;
}
