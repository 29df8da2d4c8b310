// Where the running program is installed, and what to do when a file it
// installed is missing or damaged. Standard library and POSIX only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mwv {

// The package that installs the programs, their modules and their data.
inline constexpr std::string_view kProgramPackage = "mwvcalgen";

// The folder above the running program's own (/usr for /usr/bin/mwvcalgen),
// from /proc/self/exe; the build tree mirrors the installed layout, so it
// serves there too. No environment variable moves it: what code and data a
// run uses is decided by where the program is, nothing else. "" for a
// program in /bin; nothing when the program's path cannot be read.
std::optional<std::string> InstallPrefix();

// `folder` under the install prefix ("lib/mwvcalgen" gives
// "/usr/lib/mwvcalgen"); "" when the prefix is not known, which no file is in.
std::string InstalledFolder(std::string_view folder);

// "reinstall the mwvcalgen package: sudo apt-get install --reinstall mwvcalgen".
std::string ReinstallAdvice();

}  // namespace mwv
