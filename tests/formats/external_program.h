// Runs the programs people read the formats with (pandoc, Emacs, xmllint).
#pragma once

#include <optional>
#include <string>
#include <vector>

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

// A folder of its own under the temporary folder, removed with the object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  std::string Path(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& bytes);

}  // namespace mwv::testing_support
