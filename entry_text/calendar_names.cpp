#include "calendar_names.h"

#include "calendar.h"

namespace mwv {
namespace {

constexpr CalendarNames MakeEnglishNames() {
  CalendarNames names{};
  for (std::size_t month = 1; month <= 12; ++month) {
    names.monthInDate[month] = names.monthAlone[month] = MonthNames[month];
    names.shortMonthInDate[month] = names.shortMonthAlone[month] = MonthNames[month].substr(0, 3);
  }
  for (std::size_t weekday = 1; weekday <= 7; ++weekday) {
    names.weekday[weekday] = DayNames[weekday];
    names.shortWeekday[weekday] = DayNames[weekday].substr(0, 3);
    names.narrowWeekday[weekday] = DayNames[weekday].substr(0, 1);
  }
  return names;
}

constexpr CalendarNames kEnglishNames = MakeEnglishNames();

}  // namespace

const CalendarNames& EnglishNames() { return kEnglishNames; }

}  // namespace mwv
