#include "planner_time_zone.h"

namespace mwv {

std::optional<PlannerTimeZone> PlannerTimeZone::Named(std::string_view name) {
  absl::TimeZone zone;
  // An empty name would read as UTC.
  if (name.empty() || !absl::LoadTimeZone(std::string(name), &zone)) return std::nullopt;
  return PlannerTimeZone(zone);
}

PlannerTimeZone PlannerTimeZone::Local() { return PlannerTimeZone(absl::LocalTimeZone()); }

PlannerTimeZone PlannerTimeZone::Utc() { return PlannerTimeZone(absl::UTCTimeZone()); }

std::int64_t PlannerTimeZone::WallSeconds(std::int64_t unixSeconds) const {
  const absl::CivilSecond wall = absl::ToCivilSecond(absl::FromUnixSeconds(unixSeconds), zone_);
  return (wall - absl::CivilSecond(1970, 1, 1, 0, 0, 0));
}

}  // namespace mwv
