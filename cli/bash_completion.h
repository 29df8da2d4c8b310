#pragma once

#include <string>

namespace mwv::cli {

// The bash completion script of mwvcalgen-cli: its option names, the values of
// every option whose values can be listed, and file names for options that
// take a FILE. Read from the options as the parser declares them, and each
// listed value is one the parser accepts.
std::string BashCompletionScript();

}  // namespace mwv::cli
