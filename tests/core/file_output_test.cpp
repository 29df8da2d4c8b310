// The file output with real files: what a replaced file keeps, what becomes
// of links, and what a kill in mid-write leaves behind.
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "date_separator.h"
#include "day_entry.h"
#include "disk_files.h"
#include "file_output.h"
#include "year_walk.h"

namespace mwv {

void PrintTo(PosixFileSystem::Temporary temporary, std::ostream* out) {
  *out << (temporary == PosixFileSystem::Temporary::Named ? "named" : "unnamed where possible");
}

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using testing_support::FolderContents;
using testing_support::ReadFile;
using testing_support::TemporaryFolder;
using testing_support::WriteFile;

struct stat StatusOf(const fs::path& path) {
  struct stat status {};
  EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
  return status;
}

// Writes `bytes` as one file through `files`; returns the failure, if any.
std::optional<std::string> Put(FileSystem& files, const fs::path& path, std::string_view bytes) {
  CreatedFile created = files.Create(path.string());
  if (!created.file) return created.error;
  created.file->Write(bytes);
  return created.file->Commit();
}

// Runs `work` in a child process and returns its exit code, or 128 + the
// signal that ended it.
int InChild(const std::function<int()>& work) {
  std::cout.flush();
  const pid_t child = ::fork();
  if (child == 0) ::_exit(work());
  int status = 0;
  EXPECT_EQ(::waitpid(child, &status, 0), child);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Each test in a folder of its own, with either kind of temporary file.
class FileOutput : public testing::TestWithParam<PosixFileSystem::Temporary> {
 protected:
  FileOutput() : files(GetParam()) {}

  std::vector<std::string> Entries() const { return FolderContents(folder); }

  TemporaryFolder home{"mwv-file-output"};
  const fs::path folder = home.Root();
  PosixFileSystem files;
};

TEST_P(FileOutput, AReplacedFileKeepsItsPermissionBits) {
  for (const mode_t mode : {0600u, 0640u, 0444u, 0755u, 0604u}) {
    const fs::path path = folder / "plan.mwv";
    WriteFile(path, "earlier");
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    EXPECT_EQ(Put(files, path, "new"), std::nullopt);
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(StatusOf(path).st_mode & 07777, mode) << std::oct << mode;
  }
  EXPECT_THAT(Entries(), ElementsAre("plan.mwv"));
}

TEST_P(FileOutput, ANewFileGetsTheUsualPermissionsUnderTheUmask) {
  for (const mode_t mask : {022u, 077u, 002u}) {
    const fs::path path = folder / ("new" + std::to_string(mask));
    const mode_t saved = ::umask(mask);
    const std::optional<std::string> failure = Put(files, path, "new");
    ::umask(saved);
    EXPECT_EQ(failure, std::nullopt);
    EXPECT_EQ(StatusOf(path).st_mode & 07777, 0666 & ~mask) << std::oct << mask;
  }
}

TEST_P(FileOutput, SetIdBitsAreNotCarriedOver) {
  const fs::path path = folder / "plan.mwv";
  WriteFile(path, "earlier");
  ASSERT_EQ(::chmod(path.c_str(), 06750), 0);
  EXPECT_EQ(Put(files, path, "new"), std::nullopt);
  EXPECT_EQ(StatusOf(path).st_mode & 07777, 0750u);
}

// As root the file is given back to its owner; a user keeps the group when it
// is one of theirs.
TEST_P(FileOutput, AReplacedFileKeepsItsOwnerAndGroup) {
  uid_t owner = ::geteuid();
  gid_t group = ::getegid();
  if (owner == 0) {
    owner = 4242;
    group = 4343;
  } else {
    std::vector<gid_t> groups(static_cast<std::size_t>(::getgroups(0, nullptr)));
    ::getgroups(static_cast<int>(groups.size()), groups.data());
    for (const gid_t other : groups) {
      if (other != group) group = other;
    }
  }
  const fs::path path = folder / "plan.mwv";
  WriteFile(path, "earlier");
  ASSERT_EQ(::chown(path.c_str(), owner, group), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  EXPECT_EQ(Put(files, path, "new"), std::nullopt);
  const struct stat status = StatusOf(path);
  EXPECT_EQ(status.st_uid, owner);
  EXPECT_EQ(status.st_gid, group);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// A user replacing a file of another owner, in a folder they may write to:
// the owner cannot be kept and is quietly left, the group is kept where the
// user belongs to it, and the permission bits are kept either way.
TEST_P(FileOutput, AUserWhoMayNotKeepTheOwnerKeepsTheGroupWhereTheyMay) {
  if (::geteuid() != 0) GTEST_SKIP() << "acting as another user needs root";
  constexpr uid_t kUser = 4242;
  constexpr gid_t kPrimary = 4343;
  constexpr gid_t kSecondary = 4444;
  constexpr gid_t kOthers = 4545;
  ASSERT_EQ(::chown(folder.c_str(), kUser, kPrimary), 0);
  const fs::path shared = folder / "shared.mwv";
  const fs::path foreign = folder / "foreign.mwv";
  for (const auto& [path, group] : {std::pair{shared, kSecondary}, std::pair{foreign, kOthers}}) {
    WriteFile(path, "earlier");
    ASSERT_EQ(::chown(path.c_str(), 0, group), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0660), 0);
  }
  const PosixFileSystem::Temporary temporary = GetParam();
  const int exitCode = InChild([&] {
    const gid_t groups[] = {kPrimary, kSecondary};
    if (::setgroups(2, groups) != 0 || ::setgid(kPrimary) != 0 || ::setuid(kUser) != 0) return 10;
    PosixFileSystem userFiles(temporary);
    if (Put(userFiles, shared, "new")) return 11;
    if (Put(userFiles, foreign, "new")) return 12;
    return 0;
  });
  ASSERT_EQ(exitCode, 0);
  struct Expected {
    fs::path path;
    gid_t group;
  };
  for (const Expected& e : {Expected{shared, kSecondary}, Expected{foreign, kPrimary}}) {
    const struct stat status = StatusOf(e.path);
    EXPECT_EQ(ReadFile(e.path), "new") << e.path;
    EXPECT_EQ(status.st_uid, kUser) << e.path;
    EXPECT_EQ(status.st_gid, e.group) << e.path;
    EXPECT_EQ(status.st_mode & 07777, 0660u) << e.path;
  }
  EXPECT_THAT(Entries(), ElementsAre("foreign.mwv", "shared.mwv"));
}

// A link is never replaced by a file: one that leads to nothing or to a folder
// is refused and left as it was; one to a file is followed.
TEST_P(FileOutput, LinksAreFollowedToAFileOrRefused) {
  fs::create_directory(folder / "real");
  WriteFile(folder / "real" / "plan.mwv", "earlier");
  ASSERT_EQ(::chmod((folder / "real" / "plan.mwv").c_str(), 0600), 0);
  fs::create_symlink("real/plan.mwv", folder / "tofile.mwv");
  fs::create_symlink("real/missing.mwv", folder / "dangling.mwv");
  fs::create_symlink("dangling.mwv", folder / "chain.mwv");
  fs::create_symlink("real", folder / "tofolder.mwv");
  fs::create_symlink("loop2.mwv", folder / "loop1.mwv");
  fs::create_symlink("loop1.mwv", folder / "loop2.mwv");

  struct Case {
    const char* name;
    std::string refusal;  // empty: written
  };
  const std::string at = folder.string() + "/";
  const std::vector<Case> cases{
      {"tofile.mwv", ""},
      {"dangling.mwv", "\"" + at + "dangling.mwv\" is a link to \"real/missing.mwv\", which does not exist."},
      {"chain.mwv", "\"" + at + "chain.mwv\" is a link to \"" + at + "real/missing.mwv\", which does not exist."},
      {"tofolder.mwv", "\"" + at + "tofolder.mwv\" is a link to the folder \"real\"."},
      {"loop1.mwv", "\"" + at + "loop1.mwv\" is a link that cannot be followed: Too many levels of symbolic links."},
  };
  for (const Case& c : cases) {
    const fs::path link = folder / c.name;
    const fs::path before = fs::read_symlink(link);
    const std::optional<std::string> failure = Put(files, link, "new");
    if (c.refusal.empty()) {
      EXPECT_EQ(failure, std::nullopt) << c.name;
    } else {
      EXPECT_THAT(failure.value_or(""), StartsWith(c.refusal)) << c.name;
    }
    EXPECT_TRUE(fs::is_symlink(link)) << c.name;
    EXPECT_EQ(fs::read_symlink(link), before) << c.name;
  }
  EXPECT_EQ(ReadFile(folder / "real" / "plan.mwv"), "new");
  EXPECT_EQ(StatusOf(folder / "real" / "plan.mwv").st_mode & 07777, 0600u) << "kept through the link";
  EXPECT_THAT(Entries(),
              ElementsAre("chain.mwv", "dangling.mwv", "loop1.mwv", "loop2.mwv", "real", "tofile.mwv", "tofolder.mwv"));
  EXPECT_THAT(FolderContents(folder / "real"), ElementsAre("plan.mwv"));
}

TEST_P(FileOutput, AFolderIsRefusedByName) {
  fs::create_directory(folder / "plans");
  EXPECT_EQ(Put(files, folder / "plans", "new"), std::string("\"")
                                                     .append((folder / "plans").string())
                                                     .append("\" is a folder. Give the name of a file to write."));
  EXPECT_TRUE(fs::is_empty(folder / "plans"));
}

// Devices are written in place, so their failure says nothing of an earlier
// file; a file written whole says the earlier one is unchanged.
TEST_P(FileOutput, OnlyAFileWrittenWholeClaimsTheEarlierOneIsUnchanged) {
  const std::optional<std::string> device = Put(files, "/dev/full", "new");
  EXPECT_EQ(device, "Could not write \"/dev/full\": No space left on device.");
  EXPECT_THAT(WriteFailure("plan.mwv", ENOSPC), HasSubstr("Any earlier file of that name is unchanged"));
}

INSTANTIATE_TEST_SUITE_P(Temporaries, FileOutput,
                         testing::Values(PosixFileSystem::Temporary::UnnamedWherePossible,
                                         PosixFileSystem::Temporary::Named),
                         [](const auto& param) {
                           return param.param == PosixFileSystem::Temporary::Named ? "Named" : "Unnamed";
                         });

// The real file output, with the process killed before record `killAt`
// (one past the last: in the commit).
class KilledAt final : public OutputFile {
 public:
  KilledAt(std::unique_ptr<OutputFile> file, int killAt) : file_(std::move(file)), killAt_(killAt) {}
  void Write(std::string_view record) override {
    if (++written_ == killAt_) ::raise(SIGKILL);
    file_->Write(record);
  }
  std::optional<std::string> Commit() override {
    if (++written_ == killAt_) ::raise(SIGKILL);
    return file_->Commit();
  }

 private:
  std::unique_ptr<OutputFile> file_;
  int killAt_;
  int written_ = 0;
};

bool FolderHasUnnamedFiles(const fs::path& folder) {
  const int file = ::open(folder.c_str(), O_TMPFILE | O_WRONLY, 0600);
  if (file < 0) return false;
  ::close(file);
  return true;
}

// A model file of 2005 is 379 records; the kill comes before the first, in the
// middle, before the closing byte and in the commit.
TEST(FileOutputKilled, InMidWriteLeavesTheEarlierFileAndNoOther) {
  const TemporaryFolder home("mwv-killed");
  const fs::path& folder = home.Root();
  if (!FolderHasUnnamedFiles(folder)) {
    GTEST_SKIP() << "the file system of " << folder << " has no unnamed files (O_TMPFILE)";
  }
  const fs::path path = folder / "plan.mwv";
  for (const bool earlier : {true, false}) {
    for (const int killAt : {1, 190, 379, 380}) {
      if (earlier) {
        WriteFile(path, "earlier");
      } else {
        fs::remove(path);
      }
      const int ended = InChild([&] {
        PosixFileSystem files;
        CreatedFile created = files.Create(path.string());
        if (!created.file) return 10;
        KilledAt file(std::move(created.file), killAt);
        PlannerChoices choices;
        choices.year = 2005;
        const FixedDateSeparator separator("/");
        DayEntryFormatter formatter(separator);
        WritePlanner(choices, formatter, file);
        return 11;
      });
      EXPECT_EQ(ended, 128 + SIGKILL) << killAt;
      const std::vector<std::string> names = FolderContents(folder);
      if (earlier) {
        EXPECT_THAT(names, ElementsAre("plan.mwv")) << killAt;
        EXPECT_EQ(ReadFile(path), "earlier") << killAt;
      } else {
        EXPECT_THAT(names, testing::IsEmpty()) << killAt;
      }
    }
  }
}

}  // namespace
}  // namespace mwv
