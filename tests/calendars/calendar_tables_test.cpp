// The reader of the calendars' tables: what it accepts, what it refuses with
// the line, and how a day finds its year.
#include <gtest/gtest.h>

#include "calendar.h"
#include "calendar_tables.h"

namespace mwv {
namespace {

constexpr std::string_view kTwoYears =
    "# comment\n"
    "2023\t2023-01-22\t1=29 2=30 2L=29 3=29 4=30 5=30 6=29 7=30 8=30 9=29 10=30 11=29 12=30\n"
    "\n"
    "2024\t2024-02-10\t1=29 2=30 3=29 4=29 5=30 6=29 7=30 8=30 9=29 10=30 11=30 12=29\n";

TEST(CalendarTables, ReadYearsAndFindTheirDays) {
  const CalendarTableRead read = ReadCalendarTable(kTwoYears);
  ASSERT_TRUE(read.table) << read.error;
  const CalendarTable& table = *read.table;
  ASSERT_EQ(table.years.size(), 2U);
  EXPECT_EQ(table.years[0].months.size(), 13U);
  EXPECT_TRUE(table.years[0].months[2].leap);
  EXPECT_EQ(table.years[0].months[2].number, 2);
  EXPECT_EQ(table.YearOfDay(CivilDate{2023, 1, 21}.DayCount()), nullptr);
  EXPECT_EQ(table.YearOfDay(CivilDate{2023, 1, 22}.DayCount())->year, 2023);
  EXPECT_EQ(table.YearOfDay(CivilDate{2024, 2, 9}.DayCount())->year, 2023);
  EXPECT_EQ(table.YearOfDay(CivilDate{2024, 2, 10}.DayCount())->year, 2024);
  EXPECT_EQ(table.YearOfDay(CivilDate{2025, 1, 28}.DayCount())->year, 2024);
  EXPECT_EQ(table.YearOfDay(CivilDate{2025, 1, 29}.DayCount()), nullptr);
  EXPECT_EQ(table.Year(2024)->firstDay, (CivilDate{2024, 2, 10}.DayCount()));
  EXPECT_EQ(table.Year(2025), nullptr);
}

TEST(CalendarTables, RefuseDamagedLinesNamingThem) {
  struct Case {
    const char* name;
    std::string_view text;
    const char* error;
  };
  for (const Case& c : {
           Case{"no months", "2023\t2023-01-22\t\n", "line 1: not YEAR, FIRST-DAY and MONTHS"},
           Case{"no tabs", "2023 2023-01-22 1=29\n", "line 1: not YEAR, FIRST-DAY and MONTHS"},
           Case{"bad date", "2023\t2023-02-30\t1=29\n", "line 1: not YEAR, FIRST-DAY and MONTHS"},
           Case{"month 14", "2023\t2023-01-22\t14=29\n", "line 1: not YEAR, FIRST-DAY and MONTHS"},
           Case{"length 32", "2023\t2023-01-22\t1=32\n", "line 1: not YEAR, FIRST-DAY and MONTHS"},
           Case{"trailing blank", "2023\t2023-01-22\t1=29 \n", "line 1: not YEAR, FIRST-DAY and MONTHS"},
           Case{"huge number", "2023\t2023-01-22\t1=99999999999999999999\n", "line 1: not YEAR, FIRST-DAY and MONTHS"},
           Case{"gap", "1\t2023-01-01\t1=31\n2\t2023-02-02\t1=28\n", "line 2: the year does not begin where the one before ends"},
           Case{"skipped year", "1\t2023-01-01\t1=31\n3\t2023-02-01\t1=28\n", "line 2: the year does not follow the one before"},
       }) {
    const CalendarTableRead read = ReadCalendarTable(c.text);
    EXPECT_FALSE(read.table) << c.name;
    EXPECT_EQ(read.error, c.error) << c.name;
  }
  std::string fourteen = "2023\t2023-01-22\t";
  for (int i = 0; i < 14; ++i) fourteen += (i ? " " : "") + std::string("1=29");
  EXPECT_FALSE(ReadCalendarTable(fourteen).table);
}

}  // namespace
}  // namespace mwv
