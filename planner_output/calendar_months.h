// A planner in another calendar: its months, and the Gregorian days they cover.
#pragma once

#include <vector>

#include "calendar.h"
#include "planner_calendar.h"
#include "planner_choices.h"

namespace mwv {

// The planner's months in its calendar: from its start month (counted in
// that calendar's months) of its year to the month before the same one a
// year later, 12 or 13 of them. Empty for the Gregorian, or for a year or
// start month the calendar does not have.
struct PlannerMonth {
  int year;  // the calendar year it belongs to, as --year names it
  CalendarMonth month;
};
std::vector<PlannerMonth> PlannerCalendarMonths(const PlannerChoices& choices);

// The Gregorian months the planner's days lie in, in any calendar.
PlannerSpan PlannerSpanOf(const PlannerChoices& choices);

// The first and the last Gregorian year of the planner's days.
int FirstGregorianYearOf(const PlannerChoices& choices);
int LastGregorianYearOf(const PlannerChoices& choices);

}  // namespace mwv
