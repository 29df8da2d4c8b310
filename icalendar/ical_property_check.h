// Property lines handed to libical one at a time, each checked first, so that
// a line that decides the days is reported on its own line when it is wrong.
#pragma once

#include <libical/ical.h>

#include <optional>
#include <string>
#include <string_view>

#include "ical_content_lines.h"

namespace mwv::ical {

// Which properties must be readable: a time zone's all decide its offsets;
// of an event's, only those that decide its days (an unknown name, a GEO or
// PRIORITY libical cannot read say nothing a planner shows).
enum class MustRead { DayProperties, EveryProperty };

// Hands one property line, split into `parts`, to `parser`; a line with an
// empty value says nothing and is left out, since libical refuses it.
// Returns what is wrong with the line, to follow "file, line N: ": it is no
// property at all, libical cannot read it where it must, or a date in it does
// not exist.
std::optional<std::string> FeedProperty(icalparser* parser, std::string_view line, const LineParts& parts,
                                        MustRead mustRead);

}  // namespace mwv::ical
