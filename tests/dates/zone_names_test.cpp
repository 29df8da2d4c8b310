#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "disk_files.h"
#include "zone_names.h"

namespace mwv {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

// The zone and link names of a tzdata.zi, each once and sorted; rules and
// continuation lines name nothing.
TEST(ZoneNames, AreTheZonesAndLinksOfTheCompiledData) {
  const testing_support::TemporaryFolder home("mwv-zones");
  const fs::path& folder = home.Root();
  testing_support::WriteFile(folder / "tzdata.zi",
                             "# version 2025b\n"
                             "R E 1981 ma - Mar lastSu 1u 1 S\n"
                             "Z Europe/Berlin 0:53:28 - LMT 1893 Ap\n"
                             "1 c CE%sT 1945 May 24 2\n"
                             "Z America/New_York -4:56:2 - LMT 1883 N 18 17u\n"
                             "L America/New_York US/Eastern\n"
                             "L Europe/Berlin Europe/Berlin\n");
  EXPECT_THAT(ZoneNamesIn(folder.string()), ElementsAre("America/New_York", "Europe/Berlin", "US/Eastern"));
  EXPECT_THAT(ZoneNamesIn((folder / "missing").string()), IsEmpty());
}

TEST(ZoneNames, TheSystemsDataHoldsTheUsualZones) {
  const std::vector<std::string> zones = ZoneNamesIn(SystemZoneFolder());
  for (const char* zone : {"Europe/Berlin", "America/New_York", "Asia/Tokyo", "UTC"}) {
    EXPECT_TRUE(std::binary_search(zones.begin(), zones.end(), zone)) << zone;
  }
}

TEST(ZoneNames, TheSystemZoneIsNamedByTzElseByWhereLocaltimePoints) {
  struct Case {
    const char* tz;
    const char* localtime;
    const char* name;
  };
  for (const Case& c :
       {Case{"Europe/Paris", "/usr/share/zoneinfo/Etc/UTC", "Europe/Paris"}, Case{":Asia/Tokyo", "", "Asia/Tokyo"},
        Case{":/usr/share/zoneinfo/America/Chicago", "", "America/Chicago"}, Case{"CET-1CEST", "", "CET-1CEST"},
        Case{"", "/usr/share/zoneinfo/Europe/Berlin", "Europe/Berlin"},
        Case{"", "../usr/share/zoneinfo/Etc/UTC", "Etc/UTC"}, Case{"", "/etc/my-own-zone", ""}, Case{"", "", ""}}) {
    EXPECT_EQ(ZoneNameOf(c.tz, c.localtime, "/usr/share/zoneinfo"), c.name) << c.tz << " " << c.localtime;
  }
}

}  // namespace
}  // namespace mwv
