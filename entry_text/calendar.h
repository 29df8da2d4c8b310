#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "civil_date.h"

namespace mwv {

// Fixed English names: the system's language is never used for them.
inline constexpr std::array<std::string_view, 13> MonthNames{"",        "January",  "February", "March",  "April",
                                                             "May",     "June",     "July",     "August", "September",
                                                             "October", "November", "December"};

// Indexed by weekday number, 1 = Monday .. 7 = Sunday.
inline constexpr std::array<std::string_view, 8> DayNames{"",         "Monday", "Tuesday",  "Wednesday",
                                                          "Thursday", "Friday", "Saturday", "Sunday"};

// ISO weekday (1 = Monday .. 7 = Sunday) of a proleptic Gregorian date, for any
// integer year; month 1..12 and day 1..31.
int WeekdayOf(long long year, int month, int day);

// ISO 8601 week number (1..53) of a date whose year lies well inside int:
// the week that holds the year's first Thursday is week 1, so 3 January 2027
// falls in week 53 of 2026.
int IsoWeekNumber(int year, int month, int day);

// Days since 1970-01-01 of a proleptic Gregorian date, for any year that fits an int.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day);

struct DayNumberDate {
  std::int64_t year;
  int month;  // 1..12
  int day;    // 1..31
};
// The date that many days after 1970-01-01; the inverse of DaysFromCivil.
DayNumberDate CivilFromDays(std::int64_t days);

// The Gregorian months a planner covers: from the first day of startMonth in
// year, twelve of them (to the day before the same date a year later), or
// up to fourteen, the months another calendar's year reaches into.
struct PlannerSpan {
  int year = 2004;     // 1753..2199 for both years of the span
  int startMonth = 1;  // 1..12
  int months = 12;     // 12..14; the span never reaches past the next year's end
};

// 365 or 366 for twelve months; up to 428 for fourteen.
int SpanDayCount(PlannerSpan span);

// Days from the span's first day to this date (month 1..12, day 1..31):
// 0..SpanDayCount-1 inside the span, -1 outside it.
int DayOfSpan(PlannerSpan span, int year, int month, int day);

// The year's decimal text plus 10000: five characters for the years 1753..2199.
std::string YearPlus10000(long long year);
// Characters 4 and 5 (the last two digits), or those of them that exist.
std::string TwoDigitYearText(long long year);
// Characters 2 to 5 (the four-digit year), or those of them that exist.
std::string FourDigitYearText(long long year);

}  // namespace mwv
