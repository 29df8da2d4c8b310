#include "planner_time_zone.h"

#include <algorithm>

#include "utf8_text.h"

namespace mwv {

std::optional<PlannerTimeZone> PlannerTimeZone::Named(std::string_view name) {
  // An empty name would read as the local zone; a zone file's name is never long.
  if (name.empty() || name.size() > 255) return std::nullopt;
  if (!std::all_of(name.begin(), name.end(), [](char c) { return c > ' ' && c < 0x7F; })) return std::nullopt;
  return PlannerTimeZone(std::string(name));
}

std::string UnknownZone(std::string_view name) {
  return Quoted(name) + " is not a time zone this system knows; use an IANA name such as Europe/Berlin";
}

}  // namespace mwv
