#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "planner_choices.h"

// Item texts of the lists whose wording follows other choices; each list is
// always rebuilt with the same number of items in the same order.

// "< >", then the short or full weekday name before or after "(date)", with
// the comma when it is ticked.
std::vector<std::string> WeekdayPlacementItems(std::string_view weekdayName, bool comma);
// The same with another text in place of the date.
std::vector<std::string> WeekdayPlacementItems(std::string_view weekdayName, bool comma, std::string_view dateText);
// "< >", the two-digit and the four-digit year.
std::vector<std::string> YearFormatItems(int year);
// The twelve heading forms shown with August; the year in two digits when
// the year format is YearFormat::TwoDigit.
std::vector<std::string> HeadingItems(int year, mwv::YearFormat yearFormat);
// The four date layouts joined by the date separator.
std::vector<std::string> DateLayoutItems(std::string_view separator);
