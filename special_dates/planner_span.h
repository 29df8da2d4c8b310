#pragma once

#include <cstdint>

namespace mwv {

// The twelve months a planner covers: from the first day of startMonth in
// year to the day before the same date a year later.
struct PlannerSpan {
  int year = 2004;     // 1753..2199 for both years of the span
  int startMonth = 1;  // 1..12
};

// 365 or 366.
int SpanDayCount(PlannerSpan span);

// Days from the span's first day to this date (month 1..12, day 1..31):
// 0..SpanDayCount-1 inside the span, -1 outside it.
int DayOfSpan(PlannerSpan span, int year, int month, int day);

// Days since 1970-01-01 of a proleptic Gregorian date, for any year that fits an int.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day);

struct DayNumberDate {
  std::int64_t year;
  int month;  // 1..12
  int day;    // 1..31
};
// The date that many days after 1970-01-01; the inverse of DaysFromCivil.
DayNumberDate CivilFromDays(std::int64_t days);

}  // namespace mwv
