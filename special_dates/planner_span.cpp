#include "planner_span.h"

namespace mwv {

// Howard Hinnant's days_from_civil: eras of 400 years keep the division exact.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  year -= month <= 2 ? 1 : 0;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;                                              // 0..399
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;      // 0..365
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;  // 0..146096
  return era * 146097 + dayOfEra - 719468;
}

DayNumberDate CivilFromDays(std::int64_t days) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t dayOfEra = days - era * 146097;  // 0..146096
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // 0..399
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);             // 0..365
  const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;  // 0..11, March first
  const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  return DayNumberDate{yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

int SpanDayCount(PlannerSpan span) {
  return static_cast<int>(DaysFromCivil(span.year + 1, span.startMonth, 1) -
                          DaysFromCivil(span.year, span.startMonth, 1));
}

int DayOfSpan(PlannerSpan span, int year, int month, int day) {
  const std::int64_t offset = DaysFromCivil(year, month, day) - DaysFromCivil(span.year, span.startMonth, 1);
  // Far-away dates map to -1 rather than wrapping into the span.
  if (offset < 0 || offset >= SpanDayCount(span)) return -1;
  return static_cast<int>(offset);
}

}  // namespace mwv
