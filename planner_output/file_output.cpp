#include "file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace mwv {
namespace {

std::string Reason(int errorNumber) { return std::strerror(errorNumber); }

// Writes all of a record, going on after a short write or an interruption.
int WriteAll(int descriptor, std::string_view record) {
  while (!record.empty()) {
    const ssize_t written = ::write(descriptor, record.data(), record.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    record.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

class AtomicFile final : public OutputFile {
 public:
  AtomicFile(int descriptor, std::string temporary, std::string target)
      : descriptor_(descriptor), temporary_(std::move(temporary)), target_(std::move(target)) {}

  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  ~AtomicFile() override { Discard(); }

  void Write(std::string_view record) override {
    if (error_ != 0) return;
    error_ = WriteAll(descriptor_, record);
  }

  std::optional<std::string> Commit() override {
    if (error_ == 0 && ::fsync(descriptor_) != 0) error_ = errno;
    if (error_ == 0) {
      const int descriptor = std::exchange(descriptor_, -1);
      if (::close(descriptor) != 0) error_ = errno;
    }
    if (error_ == 0 && ::rename(temporary_.c_str(), target_.c_str()) != 0) error_ = errno;
    if (error_ != 0) {
      Discard();
      return WriteFailure(target_, error_);
    }
    temporary_.clear();
    return std::nullopt;
  }

 private:
  void Discard() {
    if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
    if (!temporary_.empty()) ::unlink(std::exchange(temporary_, std::string()).c_str());
  }

  int descriptor_;
  std::string temporary_;
  std::string target_;
  int error_ = 0;
};

// Where a named output really goes. Putting a new file in place of a device,
// a pipe or a link is never what is meant: devices and pipes are written in
// place, and a link to a regular file is followed, so the file is replaced and
// the link kept.
struct Target {
  std::string path;
  bool inPlace = false;
};

Target TargetOf(const std::string& path) {
  struct stat own {};
  if (::lstat(path.c_str(), &own) != 0) return {path, false};
  if (!S_ISLNK(own.st_mode)) return {path, !S_ISREG(own.st_mode) && !S_ISDIR(own.st_mode)};
  struct stat followed {};
  if (::stat(path.c_str(), &followed) != 0 || S_ISDIR(followed.st_mode)) return {path, false};
  if (!S_ISREG(followed.st_mode)) return {path, true};
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return {path, false};
  Target target{resolved, false};
  std::free(resolved);
  return target;
}

// A device or pipe, written straight through.
class InPlaceFile final : public OutputFile {
 public:
  InPlaceFile(int descriptor, const std::string& path) : descriptor_(descriptor), sink_(descriptor, path) {}
  InPlaceFile(const InPlaceFile&) = delete;
  InPlaceFile& operator=(const InPlaceFile&) = delete;
  ~InPlaceFile() override { ::close(descriptor_); }

  void Write(std::string_view record) override { sink_.Write(record); }
  std::optional<std::string> Commit() override { return sink_.Commit(); }

 private:
  int descriptor_;
  DescriptorSink sink_;
};

}  // namespace

std::string CreateFailure(const std::string& path, int errorNumber) {
  return "Could not create \"" + path + "\": " + Reason(errorNumber) + ". Choose a folder you can write to.";
}

std::string WriteFailure(const std::string& path, int errorNumber) {
  return "Could not write \"" + path + "\": " + Reason(errorNumber) +
         ". Any earlier file of that name is unchanged.";
}

bool PosixFileSystem::Exists(const std::string& path) const {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;
}

CreatedFile PosixFileSystem::Create(const std::string& path) {
  const Target target = TargetOf(path);
  if (target.inPlace) {
    const int descriptor = ::open(target.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return {nullptr, CreateFailure(path, errno)};
    return {std::make_unique<InPlaceFile>(descriptor, path), {}};
  }
  // Cut so that the temporary name stays a valid name when the target's is.
  std::string pattern = FolderOf(target.path) + "/." + BaseNameOf(target.path).substr(0, 200) + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int descriptor = ::mkstemp(name.data());
  if (descriptor < 0) return {nullptr, CreateFailure(path, errno)};
  // mkstemp makes the file private; a planner gets the usual permissions.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(descriptor, 0666 & ~mask);
  return {std::make_unique<AtomicFile>(descriptor, name.data(), target.path), {}};
}

void DescriptorSink::Write(std::string_view record) {
  if (error_) return;
  if (const int failure = WriteAll(descriptor_, record); failure != 0) {
    error_ = WriteFailure(name_, failure);
  }
}

}  // namespace mwv
