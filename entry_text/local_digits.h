#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calendar_names.h"

namespace mwv {

// Numbers in the planner language's digits (CLDR's default numbering system:
// "۱۴۰۶" in Persian, "২০২৭" in Bengali); ASCII for the built-in English and
// most languages. Dates, years, week numbers and hours go through here; file
// names, page labels and Org's date tree keep ASCII.

// Whether the names write numbers in ASCII digits, when nothing needs changing.
bool HasLatinDigits(const CalendarNames& names);

// `text` with each ASCII digit written in the names' digits; other bytes as they are.
std::string LocalDigits(std::string_view text, const CalendarNames& names);
// The same, appended to `out`.
void AppendLocalDigits(std::string& out, std::string_view text, const CalendarNames& names);

// `value` in decimal in the names' digits, with zeros in front up to
// `minimumDigits` (at most 20); a minus sign before a negative value.
std::string NumberText(long long value, const CalendarNames& names, int minimumDigits = 1);

}  // namespace mwv
