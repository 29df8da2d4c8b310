#pragma once

#include <string>

#include "calendar_names.h"
#include "planner_choices.h"

namespace mwv::pdf {

// Hours and times of day as the planner's clock writes them: "14" and
// "14:30", or "2 PM" and "2:30 PM" in the language's words for the halves of
// the day, in the order the language puts them.
class ClockText {
 public:
  ClockText(const CalendarNames& names, PdfClock clock);

  bool TwelveHour() const { return twelveHour_; }
  std::string Hour(int hour) const;    // 0..23
  std::string Time(int minute) const;  // 0..1440, minutes after midnight

 private:
  std::string WithPeriod(std::string time, int hour) const;

  const CalendarNames& names_;
  bool twelveHour_;
};

}  // namespace mwv::pdf
