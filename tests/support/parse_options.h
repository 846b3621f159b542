// The command line as the game's main sees it, program name first.
#pragma once

#include <string>
#include <vector>

#include "app/options.h"

namespace qv::test {

inline ParseResult parseCommandLine(std::vector<std::string> args) {
  args.insert(args.begin(), "quorvane");
  std::vector<const char*> argv;
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  return parseOptions(static_cast<int>(argv.size()), argv.data());
}

}  // namespace qv::test
