#pragma once

#include <string>

#include "planner_choices.h"

namespace mwv::pdf {

// How a day page's schedule is ruled so that it can be written on: each space
// between two rules at least a writing line high. Where the chosen slots are
// lower, the hours get a rule each (60-minute slots), then every other hour
// has none; every hour keeps its label. Where even that is too low, the
// schedule does not fit and the choices are refused.
struct ScheduleFit {
  int slotMinutes = 30;  // between the rules within an hour: the chosen slots, or 60
  int hoursPerRule = 1;  // 2: a rule every other hour
  std::string note;      // what was changed, a line for the user; empty when nothing was
  // Why no ruling fits, and the most hours that do (the core's words, no
  // option named); empty when one fits.
  std::string refusal;
};

ScheduleFit FitSchedule(const PdfChoices& choices);

}  // namespace mwv::pdf
