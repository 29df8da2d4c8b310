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

struct PlannerTimeZone::Read {
  std::optional<ZoneRulesLoad> load;
};

PlannerTimeZone::PlannerTimeZone(std::string name) : name_(std::move(name)), read_(std::make_shared<Read>()) {}

const ZoneRules* PlannerTimeZone::Rules(std::string& error) const noexcept {
  // Called from inside the iCalendar module: nothing may go back out.
  try {
    if (!read_->load) read_->load = LoadZoneRules(*this);
    if (!read_->load->rules) error = read_->load->error;
    return read_->load->rules.get();
  } catch (...) {
    try {
      error = "not enough memory for the rules of the time zone";
    } catch (...) {
    }
    return nullptr;
  }
}

void PlannerTimeZone::SetRules(ZoneRulesLoad load) {
  if (!load.rules && load.error.empty()) load.error = UnknownZone(name_);
  read_->load = std::move(load);
}

}  // namespace mwv
