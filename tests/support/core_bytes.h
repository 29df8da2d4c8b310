#pragma once

#include <string>

#include "date_separator.h"
#include "planner_choices.h"

namespace mwv::testing_support {

// The bytes the core writes for these choices: what every front end must produce.
std::string CoreBytes(const PlannerChoices& choices, const DateSeparatorSource& separator);
std::string CoreBytes(const PlannerChoices& choices, const std::string& separator);

}  // namespace mwv::testing_support
