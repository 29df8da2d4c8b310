// Week rows of month grids and the planner's weeks, checked against std::chrono.
#include "week_rows.h"

#include <gtest/gtest.h>

#include <chrono>

#include "calendar.h"
#include "planner_choices.h"

namespace mwv {
namespace {

using namespace std::chrono;

std::int64_t DayNumber(year_month_day date) { return sys_days{date}.time_since_epoch().count(); }

// The ISO week and year of a date by the Thursday of its Monday-to-Sunday week.
std::pair<int, unsigned> IsoWeekOf(sys_days date) {
  const sys_days thursday = date + days{4 - static_cast<int>(weekday{date}.iso_encoding())};
  const year_month_day ymd{thursday};
  return {static_cast<int>(ymd.year()),
          static_cast<unsigned>((thursday - sys_days{ymd.year() / January / 1}).count() / 7 + 1)};
}

TEST(WeekRows, EveryMonthOfTheSupportedYearsForEveryWeekStart) {
  for (int y = kFirstYear; y <= kLastYear; ++y) {
    for (unsigned m = 1; m <= 12; ++m) {
      const year_month_day first{year{y}, month{m}, day{1}};
      const sys_days last = sys_days{year_month_day_last{year{y}, month_day_last{month{m}}}};
      for (int start = 1; start <= 7; ++start) {
        const std::vector<WeekRow> rows = MonthWeekRows(y, static_cast<int>(m), start);
        ASSERT_GE(rows.size(), 4U);
        ASSERT_LE(rows.size(), 6U);
        // The first row starts on the week start at or before the 1st; the last holds the last day.
        const sys_days firstRow{days{rows.front().firstDay}};
        ASSERT_EQ(static_cast<int>(weekday{firstRow}.iso_encoding()), start) << y << "-" << m << " start " << start;
        ASSERT_LE(firstRow, sys_days{first});
        ASSERT_GT(firstRow + days{7}, sys_days{first});
        const sys_days lastRow{days{rows.back().firstDay}};
        ASSERT_LE(lastRow, last);
        ASSERT_GT(lastRow + days{7}, last);
        for (std::size_t i = 0; i < rows.size(); ++i) {
          ASSERT_EQ(rows[i].firstDay, rows.front().firstDay + 7 * static_cast<std::int64_t>(i));
          const auto [isoYear, isoWeek] = IsoWeekOf(sys_days{days{rows[i].firstDay + 3}});
          ASSERT_EQ(rows[i].isoYear, isoYear) << y << "-" << m << " row " << i << " start " << start;
          ASSERT_EQ(static_cast<unsigned>(rows[i].isoWeek), isoWeek) << y << "-" << m << " row " << i;
        }
      }
    }
  }
}

// A row's number is the ISO week holding most of its days: four of its seven.
TEST(WeekRows, NumberedByTheWeekHoldingMostOfTheRow) {
  struct Case {
    const char* name;
    year_month_day date;
    int weekStart;
    int isoYear, isoWeek;
  };
  for (const Case& c : {
           Case{"Monday rows are plain ISO weeks", 2027y / August / 6, 1, 2027, 31},
           Case{"Sunday row of 3 January 2027 holds four days of week 1", 2027y / January / 3, 7, 2027, 1},
           Case{"Monday row of 3 January 2027 is week 53 of 2026", 2027y / January / 3, 1, 2026, 53},
           Case{"Saturday row from 26 December 2026 holds most of week 53", 2027y / January / 1, 6, 2026, 53},
           Case{"Tuesday row from 31 December 2024 lies mostly in week 1 of 2025", 2024y / December / 31, 2, 2025, 1},
           Case{"Wednesday row to 31 December 2024 lies mostly in week 52", 2024y / December / 31, 3, 2024, 52},
       }) {
    const WeekRow row = WeekRowOf(DayNumber(c.date), c.weekStart);
    EXPECT_EQ(row.isoYear, c.isoYear) << c.name;
    EXPECT_EQ(row.isoWeek, c.isoWeek) << c.name;
  }
}

TEST(PlannerWeeks, CoverTheSpanFromItsFirstToItsLastDay) {
  struct Case {
    PlannerSpan span;
    int weekStart;
    std::size_t weeks;
  };
  for (const Case& c : {Case{{2027, 1}, 1, 53}, Case{{2026, 1}, 1, 53}, Case{{2021, 1}, 1, 53}, Case{{2024, 1}, 1, 53},
                        Case{{2023, 1}, 7, 53}, Case{{2017, 1}, 7, 53}, Case{{2018, 1}, 1, 53}, Case{{2012, 1}, 7, 53},
                        Case{{2000, 1}, 7, 54}, Case{{2027, 9}, 1, 53}}) {
    const std::vector<WeekRow> weeks = PlannerWeeks(c.span, c.weekStart);
    const std::int64_t first = DaysFromCivil(c.span.year, c.span.startMonth, 1);
    const std::int64_t last = first + SpanDayCount(c.span) - 1;
    EXPECT_EQ(weeks.size(), c.weeks) << c.span.year << "/" << c.span.startMonth << " start " << c.weekStart;
    ASSERT_FALSE(weeks.empty());
    EXPECT_LE(weeks.front().firstDay, first);
    EXPECT_GT(weeks.front().firstDay + 7, first);
    EXPECT_LE(weeks.back().firstDay, last);
    EXPECT_GT(weeks.back().firstDay + 7, last);
    for (const WeekRow& week : weeks) EXPECT_EQ(WeekdayOfDayNumber(week.firstDay), c.weekStart);
  }
}

}  // namespace
}  // namespace mwv
