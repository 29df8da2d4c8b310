#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace mwv::testing_support {

// The whole file as bytes; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

// The names in a folder, sorted, hidden temporary files included.
std::vector<std::string> FolderContents(const std::filesystem::path& folder);

}  // namespace mwv::testing_support
