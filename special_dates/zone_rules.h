#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "module_name.h"
#include "planner_time_zone.h"

namespace mwv {

// A zone's rules, read from the system's time zone data by the zone module
// (Abseil). Only a run that places a time written with a zone or in UTC, or
// that checks a zone's name, opens it: a calendar of dates and floating
// times never does.
class ZoneRules {
 public:
  virtual ~ZoneRules() = default;
  // Wall-clock seconds in the zone, counted from 1970-01-01 00:00, at the instant unixSeconds.
  virtual std::int64_t WallSeconds(std::int64_t unixSeconds) const noexcept = 0;
};

struct ZoneRulesLoad {
  std::unique_ptr<const ZoneRules> rules;  // set when the zone is known
  std::string error;                       // otherwise: UnknownZone's message, what to install, or what
                                           // failed in the module; empty from the module for an unknown zone
};

// What the zone module offers.
class ZoneRulesModule {
 public:
  // No rules and no error when the system does not know the zone.
  virtual ZoneRulesLoad Of(const PlannerTimeZone& zone) const noexcept = 0;

 protected:
  ~ZoneRulesModule() = default;
};

// The module's name and interface, for MWV_MODULE and the loader.
inline constexpr ModuleName<ZoneRulesModule> kZoneRulesModule{"zone_rules"};

// The zone's rules through the zone module, which is opened on the first call.
ZoneRulesLoad LoadZoneRules(const PlannerTimeZone& zone);

}  // namespace mwv
