#include "clock_text.h"

#include <cstdio>

#include "local_digits.h"

namespace mwv::pdf {

ClockText::ClockText(const CalendarNames& names, PdfClock clock)
    : names_(names), twelveHour_(clock == PdfClock::Language ? names.twelveHourClock : clock == PdfClock::TwelveHour) {}

std::string ClockText::WithPeriod(std::string time, int hour) const {
  const std::string period(names_.dayPeriods[hour < 12 ? 0 : 1]);
  return names_.dayPeriodFirst ? period + " " + time : time + " " + period;
}

std::string ClockText::Hour(int hour) const {
  hour %= 24;
  if (!twelveHour_) return NumberText(hour, names_);
  return WithPeriod(NumberText(hour % 12 == 0 ? 12 : hour % 12, names_), hour);
}

std::string ClockText::Time(int minute) const {
  const int hour = minute / 60 % 24, rest = minute % 60;
  char text[16];
  if (!twelveHour_) {
    std::snprintf(text, sizeof text, "%02d:%02d", hour, rest);
    return LocalDigits(text, names_);
  }
  std::snprintf(text, sizeof text, "%d:%02d", hour % 12 == 0 ? 12 : hour % 12, rest);
  return WithPeriod(LocalDigits(text, names_), hour);
}

}  // namespace mwv::pdf
