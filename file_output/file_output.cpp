#include "file_output.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <variant>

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

// A hidden name beside the target, cut so that it stays a valid name when the
// target's is: ".plan.mwv.x7Gq2a".
std::string TemporaryNameFor(const std::string& baseName) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uint64_t bits = 0;
  if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits)) {
    bits = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           (static_cast<std::uint64_t>(::getpid()) << 32);
  }
  std::string name(".");
  name.append(baseName, 0, 200).append(".");
  for (int i = 0; i < 6; ++i, bits /= sizeof kLetters - 1) name += kLetters[bits % (sizeof kLetters - 1)];
  return name;
}

std::string ReadLink(const std::string& path) {
  std::string target(PATH_MAX, '\0');
  const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
  if (length < 0) return {};
  target.resize(static_cast<std::size_t>(length));
  return target;
}

// Where a chain of links starting at `link` ends in nothing: the first link's
// own text when it points straight at nothing, else the missing path.
std::string MissingEndOf(const std::string& link) {
  std::string current = link;
  for (int hop = 0; hop < 40; ++hop) {
    const std::string to = ReadLink(current);
    if (to.empty()) break;
    const std::string next = to.front() == '/' ? to : FolderOf(current) + "/" + to;
    struct stat status {};
    if (::lstat(next.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return hop == 0 ? to : next;
    current = next;
  }
  return ReadLink(link);
}

// Where a named output really goes. Putting a new file in place of a device,
// a pipe or a link is never what is meant: devices and pipes are written in
// place, and a link to a regular file is followed, so the file is replaced and
// the link kept. A link that leads to nothing or to a folder is refused.
struct Target {
  std::string path;
  bool inPlace = false;
  std::optional<struct stat> replaced;  // the regular file now at `path`
};

std::variant<Target, std::string> TargetOf(const std::string& path) {
  struct stat own {};
  // A name that is not there yet, or cannot be looked at: the create says why.
  if (::lstat(path.c_str(), &own) != 0) return Target{path, false, std::nullopt};
  if (S_ISREG(own.st_mode)) return Target{path, false, own};
  if (S_ISDIR(own.st_mode)) return "\"" + path + "\" is a folder. Give the name of a file to write.";
  if (!S_ISLNK(own.st_mode)) return Target{path, true, std::nullopt};

  struct stat followed {};
  if (::stat(path.c_str(), &followed) != 0) {
    const int reason = errno;
    if (reason == ENOENT) {
      return "\"" + path + "\" is a link to \"" + MissingEndOf(path) +
             "\", which does not exist. Point the link at a file, or choose another name.";
    }
    return "\"" + path + "\" is a link that cannot be followed: " + Reason(reason) + ". Choose another name.";
  }
  if (S_ISDIR(followed.st_mode)) {
    return "\"" + path + "\" is a link to the folder \"" + ReadLink(path) + "\". Give the name of a file to write.";
  }
  if (!S_ISREG(followed.st_mode)) return Target{path, true, std::nullopt};
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return "\"" + path + "\" is a link that cannot be followed: " + Reason(errno) + ".";
  Target target{resolved, false, followed};
  std::free(resolved);
  return target;
}

// The replaced file's permission bits, and its owner and group as far as this
// process may set them: an owner other than itself only with privilege, a
// group only one it belongs to. The set-id and sticky bits are not carried
// over to a new file.
void KeepOwnerAndMode(int descriptor, const struct stat& replaced) {
  // Owner first: a change of owner clears permission bits set before it.
  // Refusals are expected and change nothing that matters: the user's own
  // group stays, or the file stays private.
  if (::fchown(descriptor, replaced.st_uid, replaced.st_gid) != 0 && errno == EPERM &&
      ::fchown(descriptor, static_cast<uid_t>(-1), replaced.st_gid) != 0) {
  }
  if (::fchmod(descriptor, replaced.st_mode & 0777) != 0) {
  }
}

class Descriptor {
 public:
  explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
  Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) {
      Close();
      descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
  }
  ~Descriptor() { Close(); }
  int Get() const { return descriptor_; }
  bool Open() const { return descriptor_ >= 0; }
  // The error of close(2), or 0.
  int Close() {
    if (descriptor_ < 0) return 0;
    return ::close(std::exchange(descriptor_, -1)) == 0 ? 0 : errno;
  }

 private:
  int descriptor_;
};

// The records of a file that replaces the target only whole.
class AtomicFile final : public OutputFile {
 public:
  // `temporary` is the file's name in the folder, empty while it has none.
  AtomicFile(Descriptor folder, Descriptor file, std::string temporary, std::string target, bool replacing)
      : folder_(std::move(folder)),
        file_(std::move(file)),
        temporary_(std::move(temporary)),
        target_(std::move(target)),
        targetName_(BaseNameOf(target_)),
        replacing_(replacing) {}

  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  ~AtomicFile() override { Discard(); }

  void Write(std::string_view record) override {
    if (error_ != 0) return;
    error_ = WriteAll(file_.Get(), record);
  }

  std::optional<std::string> Commit() override {
    if (error_ == 0 && ::fsync(file_.Get()) != 0) error_ = errno;
    bool named = false;
    if (error_ == 0 && temporary_.empty()) error_ = GiveName(named);
    if (error_ == 0 && !named) error_ = file_.Close();
    if (error_ == 0 && !named &&
        ::renameat(folder_.Get(), temporary_.c_str(), folder_.Get(), targetName_.c_str()) != 0) {
      error_ = errno;
    }
    if (error_ != 0) {
      Discard();
      return WriteFailure(target_, error_);
    }
    temporary_.clear();
    // So that the new name survives a power cut. A folder opened only as a
    // path, or a file system that cannot flush folders, goes without.
    (void)::fsync(folder_.Get());
    return std::nullopt;
  }

 private:
  // Names the unnamed file, whose data is flushed. A name that is still free
  // is given straight away (`named`); a link cannot replace a name, so
  // otherwise the file is linked under a temporary name and renamed over the
  // target: a kill between the two calls leaves that temporary name.
  int GiveName(bool& named) {
    const std::string self = "/proc/self/fd/" + std::to_string(file_.Get());
    if (!replacing_) {
      if (::linkat(AT_FDCWD, self.c_str(), folder_.Get(), targetName_.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        named = true;
        if (const int failure = file_.Close(); failure != 0) {
          ::unlinkat(folder_.Get(), targetName_.c_str(), 0);
          return failure;
        }
        return 0;
      }
      if (errno != EEXIST) return errno;  // else a file of that name came meanwhile: replace it
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string name = TemporaryNameFor(targetName_);
      if (::linkat(AT_FDCWD, self.c_str(), folder_.Get(), name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        temporary_ = std::move(name);
        return 0;
      }
      if (errno != EEXIST) return errno;
    }
    return EEXIST;
  }

  void Discard() {
    file_.Close();
    if (!temporary_.empty()) ::unlinkat(folder_.Get(), std::exchange(temporary_, std::string()).c_str(), 0);
  }

  Descriptor folder_;
  Descriptor file_;
  std::string temporary_;
  std::string target_;
  std::string targetName_;
  bool replacing_;
  int error_ = 0;
};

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

// An unnamed file in the folder, when the file system has them and the file
// can be given a name later (through /proc); else an invalid descriptor.
Descriptor UnnamedFileIn(const Descriptor& folder, mode_t mode, int& failure) {
  Descriptor file(::openat(folder.Get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
  if (!file.Open()) {
    // Unsupported by the kernel or the file system: fall back quietly.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) failure = errno;
    return file;
  }
  struct stat status {};
  if (::stat(("/proc/self/fd/" + std::to_string(file.Get())).c_str(), &status) != 0) return Descriptor();
  return file;
}

}  // namespace

std::string CreateFailure(const std::string& path, int errorNumber) {
  return "Could not create \"" + path + "\": " + Reason(errorNumber) + ". Choose a folder you can write to.";
}

std::string WriteFailure(const std::string& path, int errorNumber) {
  return "Could not write \"" + path + "\": " + Reason(errorNumber) + ". Any earlier file of that name is unchanged.";
}

std::string WriteThroughFailure(const std::string& path, int errorNumber) {
  return "Could not write \"" + path + "\": " + Reason(errorNumber) + ".";
}

bool PosixFileSystem::Exists(const std::string& path) const {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;
}

std::optional<FileIdentity> PosixFileSystem::Identity(const std::string& path) const {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

CreatedFile PosixFileSystem::Create(const std::string& path) {
  std::variant<Target, std::string> found = TargetOf(path);
  if (std::string* refusal = std::get_if<std::string>(&found)) return {nullptr, std::move(*refusal)};
  const Target& target = std::get<Target>(found);
  if (target.inPlace) {
    const int descriptor = ::open(target.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return {nullptr, CreateFailure(path, errno)};
    return {std::make_unique<InPlaceFile>(descriptor, path), {}};
  }

  const std::string folderPath = FolderOf(target.path);
  Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // A folder the user may write to but not list is still used, unflushed.
  if (!folder.Open() && errno == EACCES)
    folder = Descriptor(::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!folder.Open()) return {nullptr, CreateFailure(path, errno)};

  // A replaced file's permissions are set once it is created; until then it is private.
  const mode_t mode = target.replaced ? 0600 : 0666;
  int failure = 0;
  Descriptor file;
  std::string temporary;
  if (temporary_ == Temporary::UnnamedWherePossible) file = UnnamedFileIn(folder, mode, failure);
  if (failure != 0) return {nullptr, CreateFailure(path, failure)};
  for (int attempt = 0; !file.Open() && attempt < 100; ++attempt) {
    temporary = TemporaryNameFor(BaseNameOf(target.path));
    file = Descriptor(::openat(folder.Get(), temporary.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode));
    if (!file.Open() && errno != EEXIST) return {nullptr, CreateFailure(path, errno)};
  }
  if (!file.Open()) return {nullptr, CreateFailure(path, EEXIST)};
  if (target.replaced) KeepOwnerAndMode(file.Get(), *target.replaced);
  return {std::make_unique<AtomicFile>(std::move(folder), std::move(file), std::move(temporary), target.path,
                                       target.replaced.has_value()),
          {}};
}

void DescriptorSink::Write(std::string_view record) {
  if (error_) return;
  if (const int failure = WriteAll(descriptor_, record); failure != 0) {
    error_ = WriteThroughFailure(name_, failure);
  }
}

}  // namespace mwv
