// Runs the programs people read the formats with (pandoc, Emacs, xmllint).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "disk_files.h"

namespace mwv::testing_support {

struct ProgramRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// The program's full path when it is on PATH (or `name` is a path to it), else nothing.
std::optional<std::string> FindProgram(const std::string& name);

// Runs `arguments` (the program first, found on PATH) with `environment`
// added to this process's ("LC_ALL=C"), and waits for it.
ProgramRun RunProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {});

}  // namespace mwv::testing_support
