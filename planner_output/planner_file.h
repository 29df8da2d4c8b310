#pragma once

#include <optional>
#include <string>
#include <vector>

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

// The first of the planner's input files that `output` is, by the file itself
// (through any path, link or hard link), so that writing the planner would
// replace it; nothing when writing replaces none of them.
std::optional<std::string> InputAtOutput(const FileSystem& files, const std::string& output,
                                         const std::vector<std::string>& inputs);

}  // namespace mwv
