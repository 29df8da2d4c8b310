// Planners beyond the window's January-to-December year: any start month,
// sets of highlighted weekdays, ISO week numbers.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "calendar.h"
#include "week_rows.h"
#include "core_bytes.h"
#include "day_entry.h"
#include "fake_day_events.h"
#include "hex_bytes.h"
#include "memory_sink.h"
#include "planner_refusal.h"
#include "year_walk.h"

namespace mwv {
namespace {

using testing_support::MemorySink;

using testing_support::Hex;

// ISO week of a date the way the standard defines it: the week is the one of
// the Thursday in the same Monday-to-Sunday week, counted in that Thursday's year.
unsigned IsoWeekByThursday(std::chrono::sys_days date) {
  using namespace std::chrono;
  const sys_days thursday = date + days{4 - static_cast<int>(weekday{date}.iso_encoding())};
  const year_month_day ymd{thursday};
  return static_cast<unsigned>((thursday - sys_days{ymd.year() / January / 1}).count() / 7 + 1);
}

TEST(IsoWeek, MatchesTheThursdayRuleForEveryDayOfTheSupportedYears) {
  using namespace std::chrono;
  for (sys_days date = sys_days{1753y / January / 1}; date <= sys_days{2200y / December / 31}; date += days{1}) {
    ASSERT_EQ(static_cast<unsigned>(IsoWeekNumber(CivilDate::FromDays(date))), IsoWeekByThursday(date))
        << date.time_since_epoch().count();
  }
}

TEST(IsoWeek, AwkwardYearEnds) {
  struct Case {
    const char* name;
    int year, month, day, week;
  };
  for (const Case& c : {Case{"Sunday 3 January 2027 is in the last week of 2026", 2027, 1, 3, 53},
                        Case{"Monday 4 January 2027 starts week 1", 2027, 1, 4, 1},
                        Case{"2020 starts on a Wednesday and is a leap year: 53 weeks", 2020, 12, 31, 53},
                        Case{"Friday 1 January 2016 is in week 53 of 2015", 2016, 1, 1, 53},
                        Case{"Friday 1 January 2021 is in week 53 of 2020", 2021, 1, 1, 53},
                        Case{"Sunday 1 January 2023 is in week 52 of 2022", 2023, 1, 1, 52},
                        Case{"Monday 29 December 2025 is week 1 of 2026", 2025, 12, 29, 1},
                        Case{"Tuesday 31 December 2024 is week 1 of 2025", 2024, 12, 31, 1}}) {
    EXPECT_EQ(IsoWeekNumber(*CivilDate::Make(c.year, c.month, c.day)), c.week) << c.name;
  }
}

TEST(WeekNumbers, EndOnlyMondaysEntries) {
  const FixedDateSeparator separator("/");
  DayEntryFormatter formatter(separator);
  PlannerChoices choices;
  choices.weekNumbers = true;
  EXPECT_EQ(formatter.BuildDayEntry(choices, CivilDate{2026, 12, 28}).text, "Monday 28/12/2026 W53");
  EXPECT_EQ(formatter.BuildDayEntry(choices, CivilDate{2027, 1, 3}).text, "Sunday 3/1/2027");
  EXPECT_EQ(formatter.BuildDayEntry(choices, CivilDate{2027, 1, 4}).text, "Monday 4/1/2027 W01");
  choices.weekdayPlacement = WeekdayPlacement::ShortAfter;
  choices.comma.ticked = true;
  EXPECT_EQ(formatter.BuildDayEntry(choices, CivilDate{2027, 8, 2}).text, "2/8/2027, Mon W31");
  choices.weekNumbers = false;
  EXPECT_EQ(formatter.BuildDayEntry(choices, CivilDate{2027, 8, 2}).text, "2/8/2027, Mon");
}

// A PDF planner's weeks start on its week start and are numbered as its
// pages number them: the week's first day ends with its number.
TEST(WeekNumbers, EndTheFirstDayOfAPdfPlannersWeeks) {
  const FixedDateSeparator separator("/");
  CalendarNames sundayFirst = EnglishNames();
  sundayFirst.firstWeekday = 7;
  sundayFirst.minimalDaysInFirstWeek = 1;
  DayEntryFormatter formatter(separator, sundayFirst);
  PlannerChoices choices;
  choices.weekNumbers = true;
  choices.format = OutputFormat::Pdf;
  choices.pdf.weekStart = 7;
  EXPECT_EQ(formatter.BuildDayEntry(choices, CivilDate{2026, 12, 27}).text, "Sunday 27/12/2026 W01");
  EXPECT_EQ(formatter.BuildDayEntry(choices, CivilDate{2027, 1, 3}).text, "Sunday 3/1/2027 W02");
  EXPECT_EQ(formatter.BuildDayEntry(choices, CivilDate{2027, 1, 4}).text, "Monday 4/1/2027");
  choices.pdf.weekStart = 1;  // Monday rows: ISO, whatever the language's first week
  EXPECT_EQ(formatter.BuildDayEntry(choices, CivilDate{2027, 1, 4}).text, "Monday 4/1/2027 W01");
  EXPECT_EQ(formatter.BuildDayEntry(choices, CivilDate{2027, 1, 3}).text, "Sunday 3/1/2027");
  choices.format = OutputFormat::Markdown;  // outlines keep ISO on Mondays whatever the week start
  choices.pdf.weekStart = 7;
  EXPECT_EQ(formatter.BuildDayEntry(choices, CivilDate{2027, 1, 3}).text, "Sunday 3/1/2027");
  EXPECT_EQ(formatter.BuildDayEntry(choices, CivilDate{2026, 12, 28}).text, "Monday 28/12/2026 W53");
}

// A text outline's lines, without their CR LF.
std::vector<std::string> Lines(const PlannerChoices& choices) {
  const FixedDateSeparator separator("/");
  DayEntryFormatter formatter(separator);
  MemorySink sink;
  EXPECT_EQ(WritePlanner(choices, formatter, sink), std::nullopt);
  std::vector<std::string> lines;
  for (std::string record : sink.records) lines.push_back(record.substr(0, record.size() - 2));
  return lines;
}

class StartMonth : public testing::Test {
 protected:
  StartMonth() {
    choices.format = OutputFormat::TextOutline;
    choices.year = 2027;
    choices.startMonth = 9;
  }
  PlannerChoices choices;
};

TEST_F(StartMonth, TwelveMonthsCrossIntoTheNextYearEachWithItsOwnYear) {
  const std::vector<std::string> lines = Lines(choices);
  ASSERT_EQ(lines.size(), 1u + 12u + 366u) << "September 2027 to August 2028 holds 29 February 2028";
  EXPECT_EQ(lines[0], "Diary 2027-2028");
  EXPECT_EQ(lines[1], "\t2027 September");
  EXPECT_EQ(lines[2], "\t\tWednesday 1/9/2027");
  std::vector<std::string> months;
  for (const std::string& line : lines) {
    if (line.size() > 1 && line[0] == '\t' && line[1] != '\t') months.push_back(line.substr(1));
  }
  EXPECT_EQ(months, (std::vector<std::string>{"2027 September", "2027 October", "2027 November", "2027 December",
                                              "2028 January", "2028 February", "2028 March", "2028 April", "2028 May",
                                              "2028 June", "2028 July", "2028 August"}));
  EXPECT_EQ(lines.back(), "\t\tThursday 31/8/2028");
}

TEST_F(StartMonth, TheModelFileStepsDownOnlyIntoItsFirstMonth) {
  choices.format = OutputFormat::MindweaveModel;
  const FixedDateSeparator separator("/");
  DayEntryFormatter formatter(separator);
  MemorySink sink;
  ASSERT_EQ(WritePlanner(choices, formatter, sink), std::nullopt);
  EXPECT_EQ(sink.records[1].substr(0, 2), std::string("\x01\x0E", 2)) << "September 2027 follows the title";
  EXPECT_EQ(sink.records[1].substr(2), "2027 September");
  int monthsSteppingDown = 0;
  for (const std::string& record : sink.records) {
    if (record.find("20") == 2 && record[0] == '\x01') ++monthsSteppingDown;
  }
  EXPECT_EQ(monthsSteppingDown, 1);
}

TEST_F(StartMonth, TheYearsAloneWithoutATitleAndJanuaryKeepsOneYear) {
  choices.title = TitleChoice::None;
  EXPECT_EQ(RootText(choices), "2027-2028");
  choices.startMonth = 1;
  EXPECT_EQ(RootText(choices), "2027");
}

TEST_F(StartMonth, BothYearsMustLieInTheSupportedRange) {
  struct Case {
    int year, startMonth;
    std::optional<RefusalReason> refusal;
  };
  for (const Case& c :
       {Case{2199, 1, std::nullopt}, Case{2198, 12, std::nullopt}, Case{2199, 2, RefusalReason::YearOutOfRange},
        Case{1753, 9, std::nullopt}, Case{1752, 9, RefusalReason::YearOutOfRange},
        Case{2027, 0, RefusalReason::StartMonthOutOfRange}, Case{2027, 13, RefusalReason::StartMonthOutOfRange}}) {
    choices.year = c.year;
    choices.startMonth = c.startMonth;
    const std::optional<Refusal> refusal = RefusalOf(choices);
    EXPECT_EQ(refusal ? std::optional(refusal->reason) : std::nullopt, c.refusal) << c.year << "/" << c.startMonth;
  }
  choices.year = 2199;
  choices.startMonth = 2;
  EXPECT_EQ(RefusalOf(choices)->message,
            "A planner from February 2199 runs into 2200, past 2199. Choose an earlier year or start in January.");
}

// The walk works each day's weekday out from the day before; every day of
// the supported years, from planners that start in every month, must name
// the weekday the standard library gives its date.
TEST_F(StartMonth, EveryDayNamesItsWeekdayAcrossMonthsYearsAndLeapDays) {
  using namespace std::chrono;
  constexpr const char* kNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  choices.dateLayout = DateLayout::YearMonthDay;
  choices.monthFormat = MonthFormat::TwoDigit;
  choices.dayFormat = DayFormat::TwoDigit;
  for (int y = kFirstYear; y < kLastYear; ++y) {
    choices.year = y;
    choices.startMonth = 1 + y % 12;
    std::size_t days = 0;
    for (const std::string& line : Lines(choices)) {
      if (!line.starts_with("\t\t")) continue;
      ++days;
      // "\t\tSaturday 2005/08/06"
      const std::size_t blank = line.find(' ');
      ASSERT_NE(blank, std::string::npos) << line;
      const year_month_day date{year{std::stoi(line.substr(blank + 1, 4))},
                                month{static_cast<unsigned>(std::stoi(line.substr(blank + 6, 2)))},
                                day{static_cast<unsigned>(std::stoi(line.substr(blank + 9, 2)))}};
      ASSERT_TRUE(date.ok()) << line;
      ASSERT_EQ(line.substr(2, blank - 2), kNames[weekday{sys_days{date}}.c_encoding()]) << line;
    }
    EXPECT_GE(days, 365u) << y;
  }
}

TEST(HighlightedWeekdays, ASetReplacesTheListsDays) {
  PlannerChoices choices;
  choices.highlight = Highlight::Monday;
  EXPECT_TRUE(HighlightedWeekdays(choices).Contains(1));
  EXPECT_FALSE(HighlightedWeekdays(choices).Contains(3));
  WeekdaySet monWedFri;
  for (const int day : {1, 3, 5}) monWedFri.Add(day);
  choices.highlightDays = monWedFri;
  for (int day = 1; day <= 7; ++day)
    EXPECT_EQ(HighlightedWeekdays(choices).Contains(day), day % 2 == 1 && day < 7) << day;
  choices.highlightDays = WeekdaySet{};
  for (int day = 1; day <= 7; ++day) EXPECT_FALSE(HighlightedWeekdays(choices).Contains(day)) << day;
}

TEST(HighlightedWeekdays, ModelFilesColourEveryDayOfTheSet) {
  PlannerChoices choices;
  choices.year = 2027;
  WeekdaySet monWedFri;
  for (const int day : {1, 3, 5}) monWedFri.Add(day);
  choices.highlightDays = monWedFri;
  const FixedDateSeparator separator("/");
  DayEntryFormatter formatter(separator);
  MemorySink sink;
  ASSERT_EQ(WritePlanner(choices, formatter, sink), std::nullopt);
  int coloured = 0;
  for (const std::string& record : sink.records) {
    if (record.size() < 2 || record[1] != '\x81') continue;
    ++coloured;
    const bool wanted = record.find("Monday") != std::string::npos || record.find("Wednesday") != std::string::npos ||
                        record.find("Friday") != std::string::npos;
    EXPECT_TRUE(wanted) << record.substr(11);
  }
  EXPECT_EQ(coloured, 52 + 52 + 53) << "2027 starts on a Friday";
}

}  // namespace
}  // namespace mwv

namespace mwv {
namespace {

using testing_support::FakeDayEvents;

class SpecialDatesInTheWalk : public testing::Test {
 protected:
  SpecialDatesInTheWalk() {
    choices.year = 2027;
    choices.highlight = Highlight::None;
    events.Add(CivilDate{2027, 1, 1}, "New Year").Add(CivilDate{2027, 1, 1}, "Holiday").Add(CivilDate{2027, 1, 31}, "Month end").Add(CivilDate{2027, 1, 2}, "x");
  }
  MemorySink Write() {
    const FixedDateSeparator separator("/");
    DayEntryFormatter formatter(separator);
    MemorySink sink;
    EXPECT_EQ(WritePlanner(choices, formatter, sink, &events), std::nullopt);
    return sink;
  }
  PlannerChoices choices;
  FakeDayEvents events;
};

TEST_F(SpecialDatesInTheWalk, TextOutlineLinesGoOneTabBelowTheirDay) {
  choices.format = OutputFormat::TextOutline;
  const std::vector<std::string> records = Write().records;
  ASSERT_EQ(records.size(), 1u + 12u + 365u + 4u);
  EXPECT_EQ(records[2], "\t\tFriday 1/1/2027\r\n");
  EXPECT_EQ(records[3], "\t\t\tNew Year\r\n");
  EXPECT_EQ(records[4], "\t\t\tHoliday\r\n");
  EXPECT_EQ(records[5], "\t\tSaturday 2/1/2027\r\n");
  EXPECT_EQ(records[6], "\t\t\tx\r\n");
}

// A record's level step is its depth minus the depth of the record before it.
TEST_F(SpecialDatesInTheWalk, ModelFileLevelStepsAroundSpecialDates) {
  const std::vector<std::string> records = Write().records;
  const auto step = [&](std::size_t i) { return static_cast<unsigned char>(records.at(i)[0]); };
  EXPECT_EQ(step(2), 0x01) << "1 January after its month";
  EXPECT_EQ(Hex(records[3]), "01 08 4E 65 77 20 59 65 61 72") << "New Year, one deeper, plain";
  EXPECT_EQ(step(4), 0x00) << "a second date on the same day";
  EXPECT_EQ(step(5), 0xFF) << "2 January back up from a date";
  EXPECT_EQ(step(6), 0x01);
  EXPECT_EQ(step(7), 0xFF) << "3 January";
  const std::size_t monthEnd = 2 + 31 + 3;  // title, January, 31 days and 3 dates before it
  EXPECT_EQ(records[monthEnd].substr(2), "Month end");
  EXPECT_EQ(step(monthEnd), 0x01);
  EXPECT_EQ(step(monthEnd + 1), 0xFE) << "February, two up from a date";
  EXPECT_EQ(records[monthEnd + 1].substr(2), "2027 February");
  EXPECT_EQ(step(monthEnd + 2), 0x01) << "1 February";
}

TEST_F(SpecialDatesInTheWalk, TheDatesColourMarksDaysWithDatesOverTheWeekdayHighlight) {
  choices.highlight = Highlight::Weekend;  // 2 January is a Saturday
  choices.datesColour = Rgb{0x11, 0x22, 0x33};
  const std::vector<std::string> records = Write().records;
  EXPECT_EQ(Hex(records[2].substr(1, 9)), "81 00 00 00 00 11 22 33 00") << "1 January, a Friday with dates";
  EXPECT_EQ(Hex(records[5].substr(1, 9)), "81 00 00 00 00 11 22 33 00") << "2 January, a Saturday with a date";
  EXPECT_EQ(Hex(records[7].substr(1, 9)), "81 00 00 00 00 00 FF FF 00") << "3 January, a Sunday without";
  EXPECT_NE(static_cast<unsigned char>(records[8][1]), 0x81) << "4 January, a Monday without";
}

TEST_F(SpecialDatesInTheWalk, WithoutDatesTheFileIsTheWindowsOwn) {
  const FixedDateSeparator separator("/");
  DayEntryFormatter formatter(separator);
  MemorySink without;
  FakeDayEvents none;
  ASSERT_EQ(WritePlanner(choices, formatter, without, &none), std::nullopt);
  EXPECT_EQ(without.Bytes(), testing_support::CoreBytes(choices, "/"));
}

}  // namespace
}  // namespace mwv
