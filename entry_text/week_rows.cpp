#include "week_rows.h"

#include <algorithm>

namespace mwv {
namespace {

WeekNumbering Valid(WeekNumbering numbering) {
  return {std::clamp(numbering.firstWeekday, 1, 7), std::clamp(numbering.minimalDays, 1, 7)};
}

// The first day of the week (starting on firstWeekday) that holds `days`.
std::int64_t WeekStartOf(std::int64_t days, int firstWeekday) {
  return days - (WeekdayOfDayNumber(days) - firstWeekday + 7) % 7;
}

// Where week 1 of `year` starts: with the week holding 1 January when that
// week has enough days of the year, else with the week after.
std::int64_t FirstWeekOf(std::int64_t year, WeekNumbering numbering) {
  const std::int64_t january1 = DaysFromCivil(year, 1, 1);
  const std::int64_t start = WeekStartOf(january1, numbering.firstWeekday);
  return 7 - (january1 - start) >= numbering.minimalDays ? start : start + 7;
}

}  // namespace

WeekNumbering PlannerWeekNumbering(int weekStart, int minimalDaysInFirstWeek) {
  if (weekStart == 1) return kIsoWeeks;
  return Valid({weekStart, minimalDaysInFirstWeek});
}

YearWeek WeekOfDay(std::int64_t days, WeekNumbering numbering) {
  numbering = Valid(numbering);
  const std::int64_t start = WeekStartOf(days, numbering.firstWeekday);
  // A week is numbered by the year of its last day, or else by the year before.
  std::int64_t year = CivilFromDays(start + 6).year;
  std::int64_t first = FirstWeekOf(year, numbering);
  if (start < first) first = FirstWeekOf(--year, numbering);
  return {static_cast<int>(year), static_cast<int>((start - first) / 7 + 1)};
}

int WeekdayOfDayNumber(std::int64_t days) {
  // 1970-01-01 was a Thursday.
  return static_cast<int>(((days % 7 + 7) % 7 + 3) % 7) + 1;
}

WeekRow WeekRowOf(std::int64_t days, WeekNumbering numbering) {
  numbering = Valid(numbering);
  const std::int64_t start = WeekStartOf(days, numbering.firstWeekday);
  const YearWeek week = WeekOfDay(start, numbering);
  return {start, week.year, week.week};
}

std::vector<WeekRow> MonthWeekRows(int year, int month, WeekNumbering numbering) {
  const std::int64_t first = DaysFromCivil(year, month, 1);
  const std::int64_t last = first + DaysInMonthOfYear(year, month) - 1;
  std::vector<WeekRow> rows;
  for (std::int64_t day = WeekRowOf(first, numbering).firstDay; day <= last; day += 7) {
    rows.push_back(WeekRowOf(day, numbering));
  }
  return rows;
}

std::vector<WeekRow> PlannerWeeks(PlannerSpan span, WeekNumbering numbering) {
  const std::int64_t first = DaysFromCivil(span.year, span.startMonth, 1);
  const std::int64_t last = first + SpanDayCount(span) - 1;
  std::vector<WeekRow> rows;
  for (std::int64_t day = WeekRowOf(first, numbering).firstDay; day <= last; day += 7) {
    rows.push_back(WeekRowOf(day, numbering));
  }
  return rows;
}

}  // namespace mwv
