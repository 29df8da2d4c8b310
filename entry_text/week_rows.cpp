#include "week_rows.h"

#include <algorithm>

namespace mwv {
namespace {

WeekNumbering Valid(WeekNumbering numbering) {
  return {std::clamp(numbering.firstWeekday, 1, 7), std::clamp(numbering.minimalDays, 1, 7)};
}

// The first day of the week (starting on firstWeekday) that holds `days`.
std::int64_t WeekStartOf(std::int64_t days, int firstWeekday) {
  return days - (WeekdayOfDayCount(days) - firstWeekday + 7) % 7;
}

// Where week 1 of `year` starts: with the week holding 1 January when that
// week has enough days of the year, else with the week after.
std::int64_t FirstWeekOf(std::int64_t year, WeekNumbering numbering) {
  const std::int64_t january1 = civil_detail::DayCountOf(year, 1, 1);  // also the year before an int's first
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
  std::int64_t year = CivilDate::FromDayCount(start + 6).Year();
  std::int64_t first = FirstWeekOf(year, numbering);
  if (start < first) first = FirstWeekOf(--year, numbering);
  return {static_cast<int>(year), static_cast<int>((start - first) / 7 + 1)};
}

WeekRow WeekRowOf(std::int64_t days, WeekNumbering numbering) {
  numbering = Valid(numbering);
  const std::int64_t start = WeekStartOf(days, numbering.firstWeekday);
  const YearWeek week = WeekOfDay(start, numbering);
  return {start, week.year, week.week};
}

std::vector<WeekRow> MonthWeekRows(int year, int month, WeekNumbering numbering) {
  std::vector<WeekRow> rows;
  const std::optional<CivilDate> firstDate = CivilDate::Make(year, month, 1);
  if (!firstDate) return rows;
  const std::int64_t first = firstDate->DayCount();
  const std::int64_t last = first + DaysInMonthOfYear(year, month) - 1;
  for (std::int64_t day = WeekRowOf(first, numbering).firstDay; day <= last; day += 7) {
    rows.push_back(WeekRowOf(day, numbering));
  }
  return rows;
}

std::vector<WeekRow> PlannerWeeks(PlannerSpan span, WeekNumbering numbering) {
  const std::int64_t first = span.First().DayCount();
  const std::int64_t last = first + SpanDayCount(span) - 1;
  std::vector<WeekRow> rows;
  for (std::int64_t day = WeekRowOf(first, numbering).firstDay; day <= last; day += 7) {
    rows.push_back(WeekRowOf(day, numbering));
  }
  return rows;
}

}  // namespace mwv
