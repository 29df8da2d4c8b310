#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mwv {

// The libraries an ELF shared object of this machine's kind names as needed
// (its DT_NEEDED entries, "libicuuc.so.72"), in the file's order; nothing
// when the file cannot be read as one.
std::optional<std::vector<std::string>> NeededLibraries(const std::string& path);

// The first of `libraries` that the dynamic loader cannot open, if any. Asks
// the loader itself rather than reading its message, which the locale
// translates.
std::optional<std::string> FirstMissingLibrary(const std::vector<std::string>& libraries);

}  // namespace mwv
