#pragma once

#include <string>
#include <string_view>

#include "calendar_names.h"

namespace mwv {

// The year as the headings show it: two digits when the year list is at
// YearFormat::kTwoDigit, four digits at every other position.
std::string HeadingYearText(int year, int yearFormat);

// The heading of a month (1..12) in one of the twelve forms (HeadingForm).
// Forms 0-7 put the year first, 8-11 the month; form % 4 picks the month part:
// number, number (two digits at form 1 only), short name, long name. Names
// are the ones a month has on its own.
std::string MonthHeading(int form, int month, std::string_view yearText, const CalendarNames& names = EnglishNames());

}  // namespace mwv
