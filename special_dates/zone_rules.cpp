#include "zone_rules.h"

#include <new>

#include "module_loader.h"
#include "module_packages.h"

namespace mwv {

ZoneRulesLoad LoadZoneRules(const PlannerTimeZone& zone) {
  const ModuleLoad module = LoadModule({kZoneRulesModule, "time zones", MWV_MODULE_PACKAGE_ZONE_RULES});
  if (module.interface == nullptr) return {nullptr, module.error};
  std::unique_ptr<const ZoneRules> rules = static_cast<const ZoneRulesModule*>(module.interface)->Of(zone);
  if (!rules) return {nullptr, UnknownZone(zone.Name())};
  return {std::move(rules), {}};
}

std::optional<std::string> CheckZone(const PlannerTimeZone& zone) {
  ZoneRulesLoad load = LoadZoneRules(zone);
  if (load.rules) return std::nullopt;
  return std::move(load.error);
}

const ZoneRules* ZoneRulesOnFirstUse::Rules(std::string& error) {
  try {
    if (!load_) load_ = LoadZoneRules(zone_);
    if (!load_->rules) error = load_->error;
    return load_->rules.get();
  } catch (const std::bad_alloc&) {
    error = "not enough memory for the rules of the time zone";
    return nullptr;
  }
}

}  // namespace mwv
