#pragma once

#include <string>
#include <string_view>

#include "date_separator.h"
#include "planner_choices.h"

namespace mwv {

// Appends a date part with the separator, leaving none behind when either side is empty.
std::string JoinDatePart(std::string text, std::string_view part, std::string_view separator);

// Whether a day of this weekday (1 = Monday .. 7 = Sunday) gets the highlight
// colour for the highlight list's position (-1, 0 none, 1..7 a day, 8 weekend).
bool IsHighlightDay(int highlightPosition, int weekday);

// Turns a date and the current choices into a day entry, and remembers the
// date's weekday until the next call.
class DayEntryFormatter {
 public:
  explicit DayEntryFormatter(const DateSeparatorSource& separator) : separator_(separator) {}

  // Month 1..12 and day 1..length of the month; any integer year.
  std::string BuildDayEntry(const PlannerChoices& choices, int year, int month, int day);

  // Weekday number of the latest call, 0 before the first.
  int LastWeekday() const { return lastWeekday_; }
  // Its full English name, empty before the first call.
  std::string_view LastWeekdayName() const { return lastWeekdayName_; }

 private:
  const DateSeparatorSource& separator_;
  int lastWeekday_ = 0;
  std::string_view lastWeekdayName_;
};

}  // namespace mwv
