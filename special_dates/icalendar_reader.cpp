#include "icalendar_reader.h"

#include "module_loader.h"
#include "module_packages.h"

namespace mwv {
namespace {

ModuleLoad LoadReader() { return LoadModule({kICalendarModule, "iCalendar files", MWV_MODULE_PACKAGE_DATES_ICALENDAR}); }

}  // namespace

std::optional<std::string> ReadICalendarWithModule(std::string_view text, std::uint32_t file,
                                                   SpecialDatesBuilder& dates, PlannerZoneRules& zone,
                                                   std::vector<std::string>& warnings) {
  const ModuleLoad module = LoadReader();
  if (module.interface == nullptr) return module.error;
  return static_cast<const ICalendarReader*>(module.interface)->Read(text, file, dates, zone, warnings);
}

}  // namespace mwv
