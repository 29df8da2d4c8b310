// What a failing PDF test leaves to be opened: the temporary folders alive
// at the failure stay when their owners go; the others go as always.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "disk_files.h"

namespace mwv::testing_support {
namespace {

namespace fs = std::filesystem;

TEST(KeptFiles, AreTheFoldersAliveWhenAFailureKeepsThemAndNoOthers) {
  fs::path kept, gone, later;
  {
    const TemporaryFolder alive("mwv-kept");
    WriteFile(alive.Root() / "planner.pdf", "%PDF-1.5\n");
    kept = alive.Root();
    {
      const TemporaryFolder before("mwv-gone");
      gone = before.Root();
    }
    const std::vector<fs::path> paths = TemporaryFolder::KeepAllAlive();
    EXPECT_NE(std::find(paths.begin(), paths.end(), kept), paths.end());
    EXPECT_TRUE(TemporaryFolder::KeepAllAlive().empty()) << "each folder is named once";
    std::optional<TemporaryFolder> after;
    after.emplace("mwv-later");
    later = after->Root();
  }
  EXPECT_EQ(ReadFile(kept / "planner.pdf"), "%PDF-1.5\n");
  EXPECT_FALSE(fs::exists(gone));
  EXPECT_FALSE(fs::exists(later)) << "a folder made after the failure goes as always";
  fs::remove_all(kept);
}

}  // namespace
}  // namespace mwv::testing_support
