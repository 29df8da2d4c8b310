#pragma once

#include <absl/time/time.h>

#include <cstdint>
#include <optional>

#include "planner_time_zone.h"

namespace mwv {

// A planner's zone with its rules, read from the system's time zone data.
// Part of the iCalendar module: only that brings Abseil's zone code.
class ZoneRules {
 public:
  // Nothing when the system does not know the zone's name.
  static std::optional<ZoneRules> Of(const PlannerTimeZone& zone);

  // Wall-clock seconds here, counted from 1970-01-01 00:00, at the instant unixSeconds.
  std::int64_t WallSeconds(std::int64_t unixSeconds) const;

 private:
  explicit ZoneRules(absl::TimeZone zone) : zone_(zone) {}
  absl::TimeZone zone_;
};

}  // namespace mwv
