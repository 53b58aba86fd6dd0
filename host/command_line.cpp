#include "host/command_line.h"

#include <algorithm>
#include <cstring>

namespace {

const COptionSpec* FindSpec(const std::vector<COptionSpec>& specs, const std::string& name) {
  const auto found = std::find_if(specs.begin(), specs.end(), [&](const COptionSpec& spec) { return name == spec.name; });
  return found == specs.end() ? nullptr : &*found;
}

}  // namespace

CCommandLine SplitCommandLine(const Arguments& args, const std::vector<COptionSpec>& specs, size_t wordsBeforeRaw) {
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
    const COptionSpec* spec = FindSpec(specs, name);
    if (!spec || (!spec->value && equals != std::string::npos)) throw UsageError("unknown option '" + arg + "'");
    if (!spec->value) {
      line.options.emplace_back(name, std::string());
    } else if (equals != std::string::npos) {
      line.options.emplace_back(name, arg.substr(equals + 1));
    } else if (i + 1 < args.size()) {
      line.options.emplace_back(name, args[++i]);
    } else {
      throw UsageError(name + " needs " + spec->value);
    }
  }
  return line;
}
