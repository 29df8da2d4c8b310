#pragma once

#include <string>
#include <string_view>

#include "calendar_names.h"

namespace mwv {

// The planner's words with their numbers and dates put in, in the language's digits.

// A word's {n} (and {nn}: two digits at least) replaced by n: "KW 31", "+5".
std::string WordWithNumber(std::string_view word, long long n, const CalendarNames& names);

// The label of a greyed day outside the planner: "Mon 30 Aug 2027", in the
// language's order, short names and digits.
std::string OutsideDayText(const CalendarNames& names, int weekday, int day, int month, int year);

// What a crowded day leaves out: "+5", in the plural form for n.
std::string MoreText(long long n, const CalendarNames& names);

}  // namespace mwv
