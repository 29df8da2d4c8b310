#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "dates_loader.h"
#include "dates_test_support.h"
#include "disk_files.h"

namespace mwv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::Listing;
using testing_support::MemoryFiles;
using testing_support::TextsOn;

TEST(DatesLoader, ReadsAFileAsICalendarByItsNameOrItsFirstLine) {
  struct Case {
    const char* path;
    const char* text;
    bool iCalendar;
  };
  for (const Case& c :
       {Case{"a.ics", "", true}, Case{"A.ICS", "01-01 x", true},
        Case{"dates.txt", "\r\n  \r\n  begin:vcalendar  \r\n", true},
        Case{"dates",
             "\xEF\xBB\xBF"
             "BEGIN:VCALENDAR\n",
             true},
        Case{"dates.txt", "01-01 x", false}, Case{"notes", "BEGIN:VEVENT\n", false}, Case{"ics", "", false},
        Case{"a.ics.txt", "", false}, Case{"dates.txt", "# BEGIN:VCALENDAR\n", false}}) {
    EXPECT_EQ(IsICalendarFile(c.path, c.text), c.iCalendar) << c.path << " " << c.text;
  }
}

const std::string kCalendar =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
    "BEGIN:VEVENT\r\nSUMMARY:B timed 10\r\nDTSTART:20271001T100000\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nSUMMARY:B timed 9\r\nDTSTART:20271001T090000\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nSUMMARY:B all day\r\nDTSTART;VALUE=DATE:20271001\r\nEND:VEVENT\r\n"
    "END:VCALENDAR\r\n";

TEST(DatesLoader, OrdersADayAllDayFirstThenByStartThenByFileAndLine) {
  MemoryFiles files;
  files.Add("a.txt", "10-01 A first\n10-01 A second\n")
      .Add("b.ics", kCalendar)
      .Add("c.ics",
           "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:C timed 9\r\nDTSTART:20271001T090000\r\nEND:VEVENT\r\n"
           "BEGIN:VEVENT\r\nSUMMARY:C all day\r\nDTSTART;VALUE=DATE:20271001\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
  const std::vector<std::string> paths{"c.ics", "a.txt", "b.ics"};
  LoadedDates loaded = LoadSpecialDates(paths, {PlannerSpan{2027, 9}, PlannerTimeZone::Utc()}, files);
  ASSERT_TRUE(loaded.dates) << loaded.error;
  EXPECT_THAT(TextsOn(*loaded.dates, CivilDate{2027, 10, 1}),
              ElementsAre("C all day", "A first", "A second", "B all day", "C timed 9", "B timed 9", "B timed 10"));
  const auto day = loaded.dates->On(CivilDate{2027, 10, 1});
  EXPECT_EQ(loaded.dates->Where(*day[1].event), "a.txt, line 1");
  EXPECT_EQ(loaded.dates->Where(*day[3].event), "b.ics, line 11");
  EXPECT_EQ(loaded.dates->Where(*day[4].event), "c.ics, line 2");
}

TEST(DatesLoader, HolidaysComeFirstInTheirOwnOrderThenTheFilesDates) {
  MemoryFiles files;
  files.Add("a.txt", "12-25 Family dinner\n")
      .Add("b.ics",
           "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:B timed\r\nDTSTART:20271225T090000\r\nEND:VEVENT\r\n"
           "BEGIN:VEVENT\r\nSUMMARY:B all day\r\nDTSTART;VALUE=DATE:20271225\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
  const std::vector<HolidayDate> holidays{{CivilDate{2027, 12, 26}, "Boxing Day"},
                                          {CivilDate{2027, 12, 25}, "Christmas Day"},
                                          {CivilDate{2026, 12, 25}, "Christmas before the span"},
                                          {CivilDate{2027, 12, 25}, "Second holiday"},
                                          {CivilDate{2028, 9, 1}, "After the span"}};
  const std::vector<std::string> paths{"b.ics", "a.txt"};
  LoadedDates loaded = LoadSpecialDates(paths, {PlannerSpan{2027, 9}, PlannerTimeZone::Utc()}, files, holidays);
  ASSERT_TRUE(loaded.dates) << loaded.error;
  EXPECT_THAT(TextsOn(*loaded.dates, CivilDate{2027, 12, 25}),
              ElementsAre("Christmas Day", "Second holiday", "B all day", "Family dinner", "B timed"));
  EXPECT_THAT(Listing(*loaded.dates), ElementsAre(testing::_, "2027-12-26 Boxing Day"));
  EXPECT_EQ(loaded.dates->EventCount(), 3u + 3u);
  const auto day = loaded.dates->On(CivilDate{2027, 12, 25});
  EXPECT_EQ(day[0].event->kind, DayEventKind::Holiday);
  EXPECT_EQ(loaded.dates->Where(*day[0].event), "holidays");
  EXPECT_EQ(loaded.dates->Where(*day[2].event), "b.ics, line 6");
}

struct BadHoliday {
  const char* name;
  HolidayDate holiday;
  const char* message;
};
void PrintTo(const BadHoliday& c, std::ostream* out) { *out << c.name; }

class DatesLoaderBadHolidays : public testing::TestWithParam<BadHoliday> {};

// The writers rely on every text being one line: holiday data that is not
// stops the load as a bad file would.
TEST_P(DatesLoaderBadHolidays, FailTheLoadNamingTheHoliday) {
  const MemoryFiles files;
  const std::vector<HolidayDate> holidays{{CivilDate{2027, 12, 25}, "Christmas Day"}, GetParam().holiday};
  const LoadedDates loaded = LoadSpecialDates({}, {PlannerSpan{2027, 9}, PlannerTimeZone::Utc()}, files, holidays);
  EXPECT_FALSE(loaded.dates);
  EXPECT_EQ(loaded.error, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    DatesLoader, DatesLoaderBadHolidays,
    testing::Values(BadHoliday{"NoName", {CivilDate{2027, 12, 26}, " "}, "holidays: the holiday on 2027-12-26 has no name"},
                    BadHoliday{"LineBreak",
                               {CivilDate{2027, 12, 26}, "Boxing\nDay"},
                               "holidays: the name of the holiday on 2027-12-26 holds the control character U+000A"},
                    BadHoliday{"CutUtf8",
                               {CivilDate{2027, 12, 26}, "F\xC3"},
                               "holidays: the name of the holiday on 2027-12-26 is not valid UTF-8"},
                    // Checked whether or not the planner shows it.
                    BadHoliday{"OutsideTheSpan",
                               {CivilDate{2031, 12, 26}, "Tab\tbed"},
                               "holidays: the name of the holiday on 2031-12-26 holds the control character U+0009"}),
    [](const testing::TestParamInfo<BadHoliday>& param) { return std::string(param.param.name); });

TEST(DatesLoader, AnyBadFileFailsTheWholeLoadWithItsMessage) {
  MemoryFiles files;
  files.Add("good.txt", "10-01 Fine\n").Add("bad.txt", "10-01 Fine\n10-32 Not fine\n");
  const std::vector<std::string> paths{"good.txt", "bad.txt", "good.txt"};
  const LoadedDates loaded = LoadSpecialDates(paths, {PlannerSpan{2027, 9}, PlannerTimeZone::Utc()}, files);
  EXPECT_FALSE(loaded.dates);
  EXPECT_EQ(loaded.error, "bad.txt, line 2: 10-32 is not a date; expected MM-DD text or YYYY-MM-DD text");

  const std::vector<std::string> missing{"good.txt", "nowhere.txt"};
  const LoadedDates unread = LoadSpecialDates(missing, {PlannerSpan{2027, 9}, PlannerTimeZone::Utc()}, files);
  EXPECT_FALSE(unread.dates);
  EXPECT_EQ(unread.error, "Cannot read the dates file nowhere.txt: No such file or directory");
}

TEST(DatesLoader, NoFilesGiveNoDatesForAnyDay) {
  const MemoryFiles files;
  const LoadedDates loaded = LoadSpecialDates({}, {PlannerSpan{2028, 1}, PlannerTimeZone::Utc()}, files);
  ASSERT_TRUE(loaded.dates);
  for (int day = -1; day <= 366; ++day) EXPECT_TRUE(loaded.dates->On(day).empty()) << day;
}

TEST(DatesLoader, AsksOnlyForDaysOfTheSpan) {
  MemoryFiles files;
  files.Add("a.txt", "09-01 First\n08-31 Last\n");
  const std::vector<std::string> paths{"a.txt"};
  const LoadedDates loaded = LoadSpecialDates(paths, {PlannerSpan{2027, 9}, PlannerTimeZone::Utc()}, files);
  ASSERT_TRUE(loaded.dates);
  EXPECT_EQ(SpanDayCount(loaded.dates->Span()), 366);
  EXPECT_THAT(TextsOn(*loaded.dates, CivilDate{2027, 9, 1}), ElementsAre("First"));
  EXPECT_THAT(TextsOn(*loaded.dates, CivilDate{2028, 8, 31}), ElementsAre("Last"));
  EXPECT_EQ(loaded.dates->On(365).size(), 1u);
  for (const CivilDate date : {CivilDate{2027, 8, 31}, CivilDate{2028, 9, 1}, CivilDate{2026, 9, 1},
                               CivilDate{2029, 8, 31}, CivilDate{1027, 9, 1}}) {
    EXPECT_TRUE(loaded.dates->On(date).empty()) << testing_support::DateName(date);
  }
  EXPECT_TRUE(loaded.dates->On(366).empty());
  EXPECT_TRUE(loaded.dates->On(-1).empty());
}

TEST(PosixDatesFileReader, ReadsFilesAndNamesTheProblemWithOthers) {
  const testing_support::TemporaryFolder folder("mwv-dates-reader");
  const std::string path = folder.Path("dates.txt");
  testing_support::WriteFile(path, "12-25 Christmas\n");
  const PosixDatesFileReader reader;
  EXPECT_EQ(reader.Read(path).text, "12-25 Christmas\n");
  EXPECT_EQ(reader.Read(path).error, "");
  std::remove(path.c_str());
  EXPECT_EQ(reader.Read(path).error, "Cannot read the dates file " + path + ": No such file or directory");
  EXPECT_EQ(reader.Read("/").error, "Cannot read the dates file /: Is a directory");
}

TEST(PosixDatesFileReader, StopsAtTheSizeLimitInsteadOfFillingMemory) {
  const FileText endless = PosixDatesFileReader().Read("/dev/zero");
  EXPECT_EQ(endless.error, "Cannot read the dates file /dev/zero: it is larger than 64 MiB");
  EXPECT_TRUE(endless.text.empty());
}

}  // namespace
}  // namespace mwv
