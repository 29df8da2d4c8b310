#pragma once

#include <ostream>

#include "cli_options.h"
#include "file_output.h"

namespace mwv::cli {

// Carries out parsed settings: prints the preview, or writes the planner to
// the named file or to `standardOutput`.
// Returns the exit code; failures are reported on `err`.
int RunCli(const CliSettings& settings, FileSystem& files, OutputFile& standardOutput, std::ostream& out,
           std::ostream& err);

}  // namespace mwv::cli
