#pragma once

#include <string_view>

#include "planner_calendar.h"

namespace mwv {

// A calendar from ICU in the language tagged `tag` (BCP 47; empty for
// English), its dates taken from the authority's table where there is one
// (calendar_tables.h). Any bytes; never throws for a tag or calendar it
// cannot make, but says why.
CalendarLoad LoadIcuCalendar(CalendarKind kind, std::string_view tag);

// CLDR's preferred calendar of the language's region.
CalendarKind IcuPreferredCalendar(std::string_view tag);

// "Persian Calendar" in the language tagged `tag`; empty when ICU has none.
std::string IcuCalendarDisplayName(CalendarKind kind, std::string_view tag);

}  // namespace mwv
