// The repeat rules against a folder of small calendars, each beside the
// dates it must give (recurrence/NAME.ics and NAME.dates), RFC 5545's own
// examples among them, read from disk as the command line reads them: one
// test a file. A .dates file holds "#" comments, "span FIRST LAST" (the days
// compared), optionally "zone NAME" (the planner's, else America/New_York),
// then each day of the event in order, with the time of its first start
// there for a timed one: "1997-09-02 09:00".
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "dates_loader.h"
#include "dates_test_support.h"
#include "disk_files.h"

namespace mwv {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAreArray;

struct Expected {
  std::string first, last;  // "YYYY-MM-DD", both compared
  std::string zone = "America/New_York";
  std::vector<std::string> days;
};

Expected ReadExpected(const fs::path& path) {
  Expected expected;
  std::istringstream lines(testing_support::ReadFile(path));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line.front() == '#') continue;
    if (line.rfind("span ", 0) == 0) {
      std::istringstream words(line.substr(5));
      words >> expected.first >> expected.last;
    } else if (line.rfind("zone ", 0) == 0) {
      expected.zone = line.substr(5);
    } else {
      expected.days.push_back(line);
    }
  }
  if (expected.first.size() != 10 || expected.last.size() != 10) throw std::runtime_error(path.string() + ": no span");
  return expected;
}

// Every day of the event in the planner years that hold the span, as the
// .dates files write them.
std::vector<std::string> DaysOf(const fs::path& calendar, const Expected& expected) {
  const PosixDatesFileReader files;
  const std::optional<PlannerTimeZone> zone = PlannerTimeZone::Named(expected.zone);
  if (!zone) throw std::runtime_error("no time zone " + expected.zone);
  std::vector<std::string> days;
  const int firstYear = std::stoi(expected.first.substr(0, 4));
  const int lastYear = std::stoi(expected.last.substr(0, 4));
  for (int year = firstYear; year <= lastYear; ++year) {
    const std::vector<std::string> paths{calendar.string()};
    LoadedDates loaded = LoadSpecialDates(paths, {PlannerSpan{year, 1}, *zone}, files);
    if (!loaded.dates) throw std::runtime_error(loaded.error);
    const SpecialDates& dates = *loaded.dates;
    for (int day = 0; day < SpanDayCount(dates.Span()); ++day) {
      const std::string name = testing_support::DateName(dates.Span().First().PlusDays(day));
      if (name < expected.first || name > expected.last) continue;
      for (const DayOccurrence& occurrence : dates.On(day)) {
        if (occurrence.event->kind != DayEventKind::Timed) {
          days.push_back(name);
          continue;
        }
        char time[16];
        std::snprintf(time, sizeof time, "%02d:%02d", occurrence.part.startSecond / 3600,
                      occurrence.part.startSecond / 60 % 60);
        days.push_back(name + " " + time);
      }
    }
  }
  return days;
}

std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(MWV_RECURRENCE_CASES)) {
    if (entry.path().extension() == ".ics") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class RecurrenceCase : public testing::TestWithParam<std::string> {};

TEST_P(RecurrenceCase, GivesTheDatesBesideIt) {
  const fs::path folder = MWV_RECURRENCE_CASES;
  const Expected expected = ReadExpected(folder / (GetParam() + ".dates"));
  EXPECT_THAT(DaysOf(folder / (GetParam() + ".ics"), expected), ElementsAreArray(expected.days));
}

INSTANTIATE_TEST_SUITE_P(Folder, RecurrenceCase, testing::ValuesIn(CaseNames()),
                         [](const testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
}  // namespace mwv
