// Files and folders on disk for the tests: one reader, one writer and one
// temporary folder, for every suite.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mwv::testing_support {

// The whole file as bytes, read in large blocks (an image of some megabytes
// is slow a character at a time in a debug build); empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

// `bytes` as the whole file, replacing any; throws when it cannot be written.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

// The names in a folder, sorted, hidden temporary files included.
std::vector<std::string> FolderContents(const std::filesystem::path& folder);

// A folder of its own under the temporary folder, which test programs of
// other builds may share; removed with the object, unless kept.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(std::string_view prefix = "mwv-test");
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  std::string Path(std::string_view name) const { return (root_ / name).string(); }

  // Keeps every folder alive now when it goes, so that what a failing
  // check was reading stays there to be opened; their paths.
  static std::vector<std::filesystem::path> KeepAllAlive();

 private:
  std::filesystem::path root_;
};

}  // namespace mwv::testing_support
