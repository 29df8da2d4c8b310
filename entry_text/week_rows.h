#pragma once

#include <cstdint>
#include <vector>

#include "calendar.h"

namespace mwv {

// Seven days in a row of a calendar grid, from the planner's week start.
struct WeekRow {
  std::int64_t firstDay;  // days since 1970-01-01 of the row's first day
  int isoYear;            // the ISO week-numbering year of its week
  int isoWeek;            // 1..53: the ISO week of the row's fourth day, which holds most of its days
};

// ISO weekday (1 = Monday .. 7 = Sunday) of a day counted from 1970-01-01.
int WeekdayOfDayNumber(std::int64_t days);

// The row holding `days`, for rows starting on weekStart (1 = Monday .. 7 = Sunday).
WeekRow WeekRowOf(std::int64_t days, int weekStart);

// The rows a month's grid needs: four to six, the first holding the 1st.
std::vector<WeekRow> MonthWeekRows(int year, int month, int weekStart);

// Every row that holds a day of the planner's span, in order.
std::vector<WeekRow> PlannerWeeks(PlannerSpan span, int weekStart);

}  // namespace mwv
