#pragma once

#include <optional>
#include <string>

#include "day_entry.h"
#include "day_events.h"
#include "file_output.h"
#include "outline_writer.h"
#include "planner_choices.h"
#include "writer_context.h"

namespace mwv {

// The title node's text: the title, a blank and the year in the language's
// digits, or the year alone when no title is chosen.
std::string RootText(const PlannerChoices& choices, const CalendarNames& names);
// The same in ASCII digits: the proposed file name, and the bound the checks hold it to.
std::string RootText(const PlannerChoices& choices);

// Walks the whole year through one writer: the title node, each month's
// heading followed by its days, each day followed by its special dates, and
// the end of the outline.
void WriteYear(const PlannerChoices& choices, DayEntryFormatter& formatter, OutlineWriter& writer,
               const DayEvents* events = nullptr);

// Writes the planner in the chosen format and commits it: the one path from
// choices to bytes. Returns what failed, or nothing.
// PDF pages are drawn by `pdf`'s renderer.
std::optional<std::string> WritePlanner(const PlannerChoices& choices, DayEntryFormatter& formatter, OutputFile& file,
                                        const DayEvents* events = nullptr, const PdfRendering& pdf = {});

}  // namespace mwv
