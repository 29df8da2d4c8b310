#pragma once

#include <string>
#include <string_view>

#include "calendar_names.h"
#include "planner_calendar.h"
#include "planner_choices.h"

namespace mwv {

// The year as the headings show it: two digits for YearFormat::TwoDigit, four
// digits for every other choice.
std::string HeadingYearText(int year, YearFormat yearFormat);

// The heading of a month (1..12) in one of the twelve forms. Forms 0-7 put
// the year first, 8-11 the month; the form modulo 4 picks the month part:
// number, number (two digits at form 1 only), short name, long name. Names
// are the ones a month has on its own.
std::string MonthHeading(HeadingForm form, int month, std::string_view yearText,
                         const CalendarNames& names = EnglishNames());

// The same for a month of another calendar, with its own names and the year
// as it writes it; two digits for YearFormat::TwoDigit when that year is a
// number.
std::string CalendarMonthHeading(HeadingForm form, const CalendarMonth& month, YearFormat yearFormat,
                                 const CalendarNames& names = EnglishNames());

}  // namespace mwv
