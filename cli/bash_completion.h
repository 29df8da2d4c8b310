#pragma once

#include <string>
#include <vector>

namespace mwv::cli {

// The bash completion script of mwvcalgen-cli: its option names, the values of
// every option whose values can be listed, and file names for options that
// take a FILE. Read from the options as the parser declares them, and each
// listed value is one the parser accepts; `holidayCodes` are the codes the
// holiday data has, offered after --holidays.
std::string BashCompletionScript(const std::vector<std::string>& holidayCodes);

}  // namespace mwv::cli
