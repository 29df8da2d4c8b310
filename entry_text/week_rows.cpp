#include "week_rows.h"

namespace mwv {

int WeekdayOfDayNumber(std::int64_t days) {
  // 1970-01-01 was a Thursday.
  return static_cast<int>(((days % 7 + 7) % 7 + 3) % 7) + 1;
}

WeekRow WeekRowOf(std::int64_t days, int weekStart) {
  const int back = (WeekdayOfDayNumber(days) - weekStart + 7) % 7;
  WeekRow row{days - back, 0, 0};
  const DayNumberDate fourth = CivilFromDays(row.firstDay + 3);
  row.isoWeek = IsoWeekNumber(static_cast<int>(fourth.year), fourth.month, fourth.day);
  // The week's year is that of its Thursday.
  const std::int64_t thursday = row.firstDay + 3 + 4 - WeekdayOfDayNumber(row.firstDay + 3);
  row.isoYear = static_cast<int>(CivilFromDays(thursday).year);
  return row;
}

std::vector<WeekRow> MonthWeekRows(int year, int month, int weekStart) {
  const std::int64_t first = DaysFromCivil(year, month, 1);
  const std::int64_t last = first + DaysInMonthOfYear(year, month) - 1;
  std::vector<WeekRow> rows;
  for (std::int64_t day = WeekRowOf(first, weekStart).firstDay; day <= last; day += 7) {
    rows.push_back(WeekRowOf(day, weekStart));
  }
  return rows;
}

std::vector<WeekRow> PlannerWeeks(PlannerSpan span, int weekStart) {
  const std::int64_t first = DaysFromCivil(span.year, span.startMonth, 1);
  const std::int64_t last = first + SpanDayCount(span) - 1;
  std::vector<WeekRow> rows;
  for (std::int64_t day = WeekRowOf(first, weekStart).firstDay; day <= last; day += 7) {
    rows.push_back(WeekRowOf(day, weekStart));
  }
  return rows;
}

}  // namespace mwv
