#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "special_dates.h"
#include "zone_rules.h"

namespace mwv {

// Limits on expanding repeat rules (see ReadICalendar).
inline constexpr std::int64_t kMaxRuleSteps = 100'000;
inline constexpr std::int64_t kMaxRuleOccurrences = 50'000;
// libical looks for the first date of a yearly or monthly rule up to the
// year 20000: about half a second for a rule that never matches. The
// processor time one file's rules may take in all, so a file of many such
// rules ends with a message rather than after hours.
inline constexpr double kRuleSecondsPerFile = 20.0;

// Reads an iCalendar text with libical and adds its events to dates under
// the file `file` (from dates.AddFile): every VEVENT that is not cancelled
// and has a summary, on each day of the span it covers, repeats included.
// A timed event written with a zone (TZID, also one only the file's own
// VTIMEZONE defines) or in UTC goes on the dates of its start and end in
// the planner's zone, whose rules are asked of `zone` at the first such time
// (its message, such as UnknownZone's, is returned); a floating time or an
// all-day date keeps the date written. Returns the message for the first problem, naming the file
// and the line, or nothing. Problems inside components that are not read
// (VTODO, VJOURNAL, VALARM, X- components) are left alone. In a file with a
// METHOD (a scheduling message) an event without DTSTART is left out, with
// a message in `warnings`.
//
// Repeat rules are never walked past the span's last day, and a rule without
// COUNT starts walking just before the span's first day. A rule whose walk
// would take more than kMaxRuleSteps steps (INTERVAL periods of its FREQ,
// no more than COUNT) or give more than kMaxRuleOccurrences dates is refused
// with a message, and so is a file whose rules take more than ruleSeconds of
// processor time.
std::optional<std::string> ReadICalendar(std::string_view text, std::uint32_t file, SpecialDatesBuilder& dates,
                                         PlannerZoneRules& zone, std::vector<std::string>& warnings,
                                         double ruleSeconds = kRuleSecondsPerFile);

}  // namespace mwv
