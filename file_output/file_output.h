#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "record_sink.h"

namespace mwv {

// A file being written. Records go to a temporary file beside the target;
// Commit puts it in the target's place only when every write succeeded.
// Dropping it uncommitted leaves the target as it was.
class OutputFile : public RecordSink {
 public:
  // Returns a message naming the file and the system's reason on failure.
  virtual std::optional<std::string> Commit() = 0;
};

struct CreatedFile {
  std::unique_ptr<OutputFile> file;  // null when the file could not be created
  std::string error;                 // names the file and the system's reason
};

// Which file a path names, whatever path or link leads to it.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual bool Exists(const std::string& path) const = 0;
  // The regular file `path` leads to, links followed; nothing for a path that
  // leads to no file, or to a device, pipe or folder.
  virtual std::optional<FileIdentity> Identity(const std::string& path) const = 0;
  virtual CreatedFile Create(const std::string& path) = 0;
};

// Files written whole or not at all. The records go to an unnamed temporary
// file (O_TMPFILE) in the target's folder, which gets a name only when every
// write succeeded and the data is flushed; where the file system has no
// unnamed files, to a hidden temporary file beside the target (which a kill
// in mid-write leaves behind). Then it is renamed over the target and the
// folder is flushed. A replaced file's permission bits are kept, and its owner
// and group where the process may set them.
// A device or pipe is written in place; a link to a file is followed and the
// file replaced; a link to nothing, or to a folder, is refused.
class PosixFileSystem final : public FileSystem {
 public:
  enum class Temporary { UnnamedWherePossible, Named };
  explicit PosixFileSystem(Temporary temporary = Temporary::UnnamedWherePossible) : temporary_(temporary) {}

  bool Exists(const std::string& path) const override;
  std::optional<FileIdentity> Identity(const std::string& path) const override;
  CreatedFile Create(const std::string& path) override;

 private:
  Temporary temporary_;
};

// Records written straight to an open descriptor (standard output);
// remembers the first failure for Commit.
class DescriptorSink final : public OutputFile {
 public:
  DescriptorSink(int descriptor, std::string name) : descriptor_(descriptor), name_(std::move(name)) {}
  void Write(std::string_view record) override;
  std::optional<std::string> Commit() override { return error_; }

 private:
  int descriptor_;
  std::string name_;
  std::optional<std::string> error_;
};

// The messages for a failed create or write of `path` with this errno value.
std::string CreateFailure(const std::string& path, int errorNumber);
// For a file written whole or not at all: says that an earlier file is unchanged.
std::string WriteFailure(const std::string& path, int errorNumber);
// For a device, a pipe or standard output, written in place.
std::string WriteThroughFailure(const std::string& path, int errorNumber);

}  // namespace mwv
