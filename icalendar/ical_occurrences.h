// The occurrences of one event: its length, its starts (DTSTART, the dates
// of its repeat rules, RDATE) and the starts it is not shown at (EXDATE, and
// occurrences moved to an event of their own).
#pragma once

#include <libical/ical.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ical_repeats.h"

namespace mwv::ical {

// One occurrence: when it starts and how long it lasts.
struct Occurrence {
  std::int64_t start;   // wall-clock seconds in the zone of the event's DTSTART
  std::int64_t length;  // seconds, 0 or more; whole days, one at least, for an all-day event
  auto operator<=>(const Occurrence&) const = default;
};

// Occurrences replaced by an event of their own (a VEVENT with
// RECURRENCE-ID), by the UID of the event they belong to.
class MovedOccurrences {
 public:
  // Notes the occurrence `replacement` takes the place of; it must be read
  // as a child of its calendar's time zones.
  void Add(icalcomponent* replacement);
  // The starts moved away from the event with this UID; null when none.
  const std::vector<icaltimetype>* Of(const char* uid) const;

 private:
  std::unordered_map<std::string, std::vector<icaltimetype>> moved_;
};

// The event's length from `start` in seconds (see Occurrence); nothing when
// DTEND is not a date.
std::optional<std::int64_t> EventLength(icalcomponent* event, const icaltimetype& start);

struct EventOccurrences {
  std::vector<Occurrence> occurrences;  // sorted, each once
  std::optional<std::string> problem;   // what is wrong with a repeat rule, to follow "the event \"...\" "
};

// The occurrences of `event`, starting at `start` and lasting `length`, that
// may reach `reach`: DTSTART, the starts of every RRULE (expanded by
// `rules`) and every RDATE, less those EXDATE or `moved` excludes.
EventOccurrences OccurrencesOf(icalcomponent* event, const icaltimetype& start, std::int64_t length, SpanSeconds reach,
                               RuleExpander& rules, const MovedOccurrences& moved);

}  // namespace mwv::ical
