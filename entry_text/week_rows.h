#pragma once

#include <cstdint>
#include <vector>

#include "calendar.h"

namespace mwv {

// How weeks are numbered within a year: each starts on `firstWeekday`, and a
// year's week 1 is the first of them that holds at least `minimalDays` of its
// days. A week belongs to the year that numbers it, its week-numbering year.
struct WeekNumbering {
  int firstWeekday = 1;  // 1 = Monday .. 7 = Sunday
  int minimalDays = 4;   // 1..7
  friend constexpr bool operator==(WeekNumbering, WeekNumbering) = default;
};

// ISO 8601: Monday weeks, week 1 holding the year's first Thursday.
inline constexpr WeekNumbering kIsoWeeks{1, 4};

// The weeks of a planner whose rows start on `weekStart`: ISO 8601 for
// Monday rows, else rows from weekStart numbered by the language's minimal
// days in a first week (out of range values are taken as the nearest).
WeekNumbering PlannerWeekNumbering(int weekStart, int minimalDaysInFirstWeek);

struct YearWeek {
  int year;  // the week-numbering year
  int week;  // 1..53
  friend constexpr bool operator==(YearWeek, YearWeek) = default;
};

// The week of a day counted from 1970-01-01, for any year that fits an int;
// a numbering out of range is taken as its nearest valid one.
YearWeek WeekOfDay(std::int64_t days, WeekNumbering numbering);

// ISO 8601 week number (1..53): the week that holds the year's first
// Thursday is week 1, so 3 January 2027 falls in week 53 of 2026.
inline int IsoWeekNumber(CivilDate date) { return WeekOfDay(date.DayCount(), kIsoWeeks).week; }

// Seven days in a row of a calendar grid, from the numbering's first weekday.
struct WeekRow {
  std::int64_t firstDay;  // days since 1970-01-01 of the row's first day
  int weekYear;           // the week-numbering year of the row
  int week;               // 1..53, its number in that year
};

// The row holding `days`.
WeekRow WeekRowOf(std::int64_t days, WeekNumbering numbering);

// The rows a month's grid needs: four to six, the first holding the 1st; none
// for a month outside 1..12.
std::vector<WeekRow> MonthWeekRows(int year, int month, WeekNumbering numbering);

// Every row that holds a day of the planner's span, in order.
std::vector<WeekRow> PlannerWeeks(PlannerSpan span, WeekNumbering numbering);

}  // namespace mwv
