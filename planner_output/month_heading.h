#pragma once

#include <string>
#include <string_view>

namespace mwv {

// The year as the headings show it: two digits when the year list is at
// position 1, four digits at every other position.
std::string HeadingYearText(int year, int yearFormat);

// The heading of a month (1..12) in one of the twelve forms 0..11.
// Forms 0-7 put the year first, 8-11 the month; form % 4 picks the month part:
// number, number (two digits at form 1 only), short name, long name.
std::string MonthHeading(int form, int month, std::string_view yearText);

}  // namespace mwv
