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

// The Gregorian months a planner covers: from the first day of startMonth in
// year, twelve of them (to the day before the same date a year later), or
// up to fourteen, the months another calendar's year reaches into.
struct PlannerSpan {
  int year = 2004;     // 1753..2199 for both years of the span
  int startMonth = 1;  // 1..12; another is taken as the nearest of them
  int months = 12;     // 12..14; the span never reaches past the next year's end

  CivilDate First() const;
};

// 365 or 366 for twelve months; up to 428 for fourteen.
int SpanDayCount(PlannerSpan span);

// Days from the span's first day to the date: 0..SpanDayCount-1 inside the
// span, -1 outside it.
int DayOfSpan(PlannerSpan span, CivilDate date);

// The year's decimal text plus 10000: five characters for the years 1753..2199.
std::string YearPlus10000(long long year);
// Characters 4 and 5 (the last two digits), or those of them that exist.
std::string TwoDigitYearText(long long year);
// Characters 2 to 5 (the four-digit year), or those of them that exist.
std::string FourDigitYearText(long long year);

}  // namespace mwv
