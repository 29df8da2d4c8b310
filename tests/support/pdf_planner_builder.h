#pragma once

#include <string>

#include "calendar_names.h"
#include "day_events.h"
#include "pdf_planner.h"
#include "planner_choices.h"

namespace mwv::testing_support {

// The PDF planner for these choices, collected from the core's year walk the
// way the PDF format's writer does: the outline's own texts and colours.
PdfPlanner BuildPdfPlanner(const PlannerChoices& choices, const CalendarNames& names = EnglishNames(),
                           const DayEvents* events = nullptr, const std::string& separator = "/");

}  // namespace mwv::testing_support
