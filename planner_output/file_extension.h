#pragma once

#include <string>
#include <string_view>

#include "planner_choices.h"

namespace mwv {

// The path with the format's extension in place of its own, or appended when
// its last part has no dot.
std::string ForceExtension(std::string_view path, OutputFormat format);

}  // namespace mwv
