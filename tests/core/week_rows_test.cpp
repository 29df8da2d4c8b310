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

// A row's week by the day that must fall in a year for the row to be that
// year's: with `minimal` days needed, its day at (7 - minimal) counting from
// 0; the row is numbered by that day's year and its week of that year.
std::pair<int, int> WeekByDeciding(sys_days rowStart, int minimal) {
  const sys_days deciding = rowStart + days{7 - minimal};
  const year_month_day ymd{deciding};
  return {static_cast<int>(ymd.year()),
          static_cast<int>((deciding - sys_days{ymd.year() / January / 1}).count() / 7 + 1)};
}

TEST(WeekRows, EveryMonthOfTheSupportedYearsForEveryWeekStart) {
  for (int y = kFirstYear; y <= kLastYear; ++y) {
    for (unsigned m = 1; m <= 12; ++m) {
      const year_month_day first{year{y}, month{m}, day{1}};
      const sys_days last = sys_days{year_month_day_last{year{y}, month_day_last{month{m}}}};
      for (int start = 1; start <= 7; ++start) {
        const std::vector<WeekRow> rows = MonthWeekRows(y, static_cast<int>(m), PlannerWeekNumbering(start, 4));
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
        }
      }
    }
  }
}

// Every row of every planner year, for every week start and every number of
// days a first week needs, against the row's deciding day; Monday rows with
// four days are ISO 8601, whose week holds the Thursday.
TEST(WeekRows, NumberedByTheDayThatMustFallInTheYear) {
  for (int y = kFirstYear; y <= kLastYear; ++y) {
    for (int start = 1; start <= 7; ++start) {
      for (int minimal = 1; minimal <= 7; ++minimal) {
        for (const WeekRow& row : PlannerWeeks({y, 1}, WeekNumbering{start, minimal})) {
          const auto [weekYear, week] = WeekByDeciding(sys_days{days{row.firstDay}}, minimal);
          ASSERT_EQ(row.weekYear, weekYear) << y << " start " << start << " minimal " << minimal;
          ASSERT_EQ(row.week, week) << y << " start " << start << " minimal " << minimal;
          for (int d = 0; d < 7; ++d) {
            ASSERT_EQ(WeekOfDay(row.firstDay + d, WeekNumbering{start, minimal}), (YearWeek{weekYear, week}));
          }
        }
      }
    }
  }
}

TEST(WeekRows, NumberedByTheWeekStartAndTheLanguagesFirstWeek) {
  struct Case {
    const char* name;
    year_month_day date;
    int weekStart, minimal;
    int weekYear, week;
  };
  for (const Case& c : {
           Case{"Monday rows are ISO weeks whatever the language's first week", 2027y / January / 3, 1, 1, 2026, 53},
           Case{"Monday rows: 6 August 2027 is ISO week 31", 2027y / August / 6, 1, 4, 2027, 31},
           Case{"Sunday rows, four days: 3 January 2027 starts week 1", 2027y / January / 3, 7, 4, 2027, 1},
           Case{"Sunday rows, one day: 3 January 2027 starts week 2", 2027y / January / 3, 7, 1, 2027, 2},
           Case{"Sunday rows, one day: 1 January 2027 is in week 1 of 2027", 2027y / January / 1, 7, 1, 2027, 1},
           Case{"Sunday rows, one day: 31 December 2026 is in week 1 of 2027", 2026y / December / 31, 7, 1, 2027, 1},
           Case{"Sunday rows, one day: 26 December 2026 ends week 52", 2026y / December / 26, 7, 1, 2026, 52},
           Case{"Saturday rows, one day: 1 January 2028 starts week 1", 2028y / January / 1, 6, 1, 2028, 1},
           Case{"Saturday rows, four days: 26 December 2026 starts week 52", 2026y / December / 26, 6, 4, 2026, 52},
           Case{"Sunday rows, one day: 24 December 2000 starts week 53", 2000y / December / 24, 7, 1, 2000, 53},
           Case{"Sunday rows, one day: 31 December 2000 is in week 1 of 2001", 2000y / December / 31, 7, 1, 2001, 1},
           Case{"A week start out of range is taken as Sunday", 2027y / January / 3, 9, 1, 2027, 2},
       }) {
    const WeekRow row = WeekRowOf(DayNumber(c.date), PlannerWeekNumbering(c.weekStart, c.minimal));
    EXPECT_EQ(row.weekYear, c.weekYear) << c.name;
    EXPECT_EQ(row.week, c.week) << c.name;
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
    const std::vector<WeekRow> weeks = PlannerWeeks(c.span, PlannerWeekNumbering(c.weekStart, 4));
    const std::int64_t first = c.span.First().DayCount();
    const std::int64_t last = first + SpanDayCount(c.span) - 1;
    EXPECT_EQ(weeks.size(), c.weeks) << c.span.year << "/" << c.span.startMonth << " start " << c.weekStart;
    ASSERT_FALSE(weeks.empty());
    EXPECT_LE(weeks.front().firstDay, first);
    EXPECT_GT(weeks.front().firstDay + 7, first);
    EXPECT_LE(weeks.back().firstDay, last);
    EXPECT_GT(weeks.back().firstDay + 7, last);
    for (const WeekRow& week : weeks) EXPECT_EQ(WeekdayOfDayCount(week.firstDay), c.weekStart);
  }
}

}  // namespace
}  // namespace mwv
