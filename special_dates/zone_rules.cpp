#include "zone_rules.h"

#include "module_loader.h"
#include "module_packages.h"

namespace mwv {

ZoneRulesLoad LoadZoneRules(const PlannerTimeZone& zone) {
  const auto module = LoadModule(kZoneRulesModule, "time zones", MWV_MODULE_PACKAGE_ZONE_RULES);
  if (module.interface == nullptr) return {nullptr, module.error};
  ZoneRulesLoad load = module.interface->Of(zone);
  if (!load.rules && load.error.empty()) load.error = UnknownZone(zone.Name());
  return load;
}

std::optional<std::string> CheckZone(const PlannerTimeZone& zone) {
  ZoneRulesLoad load = LoadZoneRules(zone);
  if (load.rules) return std::nullopt;
  return std::move(load.error);
}

const ZoneRules* ZoneRulesOnFirstUse::Rules(std::string& error) noexcept {
  // Called from inside the iCalendar module: nothing may go back out.
  try {
    if (!load_) load_ = LoadZoneRules(zone_);
    if (!load_->rules) error = load_->error;
    return load_->rules.get();
  } catch (...) {
    try {
      error = "not enough memory for the rules of the time zone";
    } catch (...) {
    }
    return nullptr;
  }
}

}  // namespace mwv
