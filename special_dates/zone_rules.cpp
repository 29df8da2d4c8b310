#include "zone_rules.h"

#include <string>

namespace mwv {

std::optional<ZoneRules> ZoneRules::Of(const PlannerTimeZone& zone) {
  if (zone.IsLocal()) return ZoneRules(absl::LocalTimeZone());
  absl::TimeZone rules;
  if (!absl::LoadTimeZone(zone.Name(), &rules)) return std::nullopt;
  return ZoneRules(rules);
}

std::int64_t ZoneRules::WallSeconds(std::int64_t unixSeconds) const {
  const absl::CivilSecond wall = absl::ToCivilSecond(absl::FromUnixSeconds(unixSeconds), zone_);
  return (wall - absl::CivilSecond(1970, 1, 1, 0, 0, 0));
}

}  // namespace mwv
