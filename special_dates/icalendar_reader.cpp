#include "icalendar_reader.h"

#include "module_loader.h"
#include "module_packages.h"

namespace mwv {

std::optional<std::string> ReadICalendarWithModule(std::string_view text, std::uint32_t file,
                                                   SpecialDatesBuilder& dates, PlannerZoneRules& zone,
                                                   std::vector<std::string>& warnings) {
  const auto module = LoadModule(kICalendarModule, "iCalendar files", MWV_MODULE_PACKAGE_DATES_ICALENDAR);
  if (module.interface == nullptr) return module.error;
  return module.interface->Read(text, file, dates, zone, warnings);
}

}  // namespace mwv
