#pragma once

#include <optional>
#include <string>

#include "day_entry.h"
#include "day_events.h"
#include "file_output.h"
#include "planner_choices.h"
#include "writer_context.h"

namespace mwv {

// Writes the whole planner to `path` through a temporary file. Returns a
// message naming the file and what failed, or nothing on success.
std::optional<std::string> WritePlannerFile(const PlannerChoices& choices, DayEntryFormatter& formatter,
                                            FileSystem& files, const std::string& path,
                                            const DayEvents* events = nullptr, const PdfRendering& pdf = {});

}  // namespace mwv
