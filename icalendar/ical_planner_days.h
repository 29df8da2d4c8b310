// Placing an event's occurrences on the planner's days: a time written with
// a zone or in UTC in the planner's zone, a floating time or a date as written.
#pragma once

#include <libical/ical.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "ical_occurrences.h"
#include "special_dates.h"
#include "zone_rules.h"

namespace mwv::ical {

struct Placed {
  // The planner's zone has no rules to give: its message, such as UnknownZone's.
  std::optional<std::string> zoneProblem;
  // The planner holds SpecialDatesBuilder::kMaxOccurrences days: some were left out.
  bool full = false;
};

class PlannerDays {
 public:
  // The zone's rules are asked for at the first time written with a zone or in UTC.
  PlannerDays(SpecialDatesBuilder& dates, PlannerZoneRules& zone);

  // Adds the days of the span that the occurrences of `event` (from
  // dates.AddEvent, starting as `start` does) cover, each once with the part
  // KeptOver the others there: the first day from the start, the days after
  // it from midnight, the last up to the end. An occurrence that ends at
  // midnight adds no day; one that lasts no time is on the day it starts.
  Placed Place(std::uint32_t event, const icaltimetype& start, std::span<const Occurrence> occurrences);

 private:
  SpecialDatesBuilder& dates_;
  PlannerZoneRules& zone_;
  const ZoneRules* zoneRules_ = nullptr;  // read at the first time that needs them
  std::int64_t spanFirstDay_;             // days since 1970-01-01
  std::int64_t spanLastDay_;
};

}  // namespace mwv::ical
