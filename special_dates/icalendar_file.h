#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "special_dates.h"

namespace mwv {

// Limits on expanding one repeat rule (see ReadICalendar).
inline constexpr std::int64_t kMaxRuleSteps = 100'000;
inline constexpr std::int64_t kMaxRuleOccurrences = 50'000;

// Reads an iCalendar text with libical and adds its events to dates under
// the file `file` (from dates.AddFile): every VEVENT that is not cancelled
// and has a summary, on each day of the span it covers, repeats included.
// A timed event's day is the date written with its time, in its own zone.
// Returns the message for the first problem, naming the file and the line,
// or nothing. Problems inside components that are not read (VTODO,
// VJOURNAL, VALARM, X- components) are left alone.
//
// Repeat rules are never walked past the span's last day, and a rule without
// COUNT starts walking just before the span's first day. A rule whose walk
// would take more than kMaxRuleSteps steps of its frequency (seconds for
// FREQ=SECONDLY, hours for HOURLY, days up to WEEKLY) or give more than
// kMaxRuleOccurrences dates is refused with a message.
std::optional<std::string> ReadICalendar(std::string_view text, std::uint32_t file, SpecialDatesBuilder& dates);

// Whether the text's first line that is not blank is BEGIN:VCALENDAR.
bool StartsAsICalendar(std::string_view text);

}  // namespace mwv
