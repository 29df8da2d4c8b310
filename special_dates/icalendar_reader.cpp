#include "icalendar_reader.h"

#include "module_loader.h"
#include "module_packages.h"

namespace mwv {
namespace {

ModuleLoad LoadReader() { return LoadModule({kICalendarModule, "iCalendar files", MWV_LIBICAL_PACKAGE}); }

}  // namespace

std::optional<std::string> ReadICalendarWithModule(std::string_view text, std::uint32_t file,
                                                   SpecialDatesBuilder& dates, const PlannerTimeZone& zone,
                                                   std::vector<std::string>& warnings) {
  const ModuleLoad module = LoadReader();
  if (module.interface == nullptr) return module.error;
  return static_cast<const ICalendarReader*>(module.interface)->Read(text, file, dates, zone, warnings);
}

std::optional<std::string> CheckZone(const PlannerTimeZone& zone) {
  const ModuleLoad module = LoadReader();
  if (module.interface == nullptr) return module.error;
  if (static_cast<const ICalendarReader*>(module.interface)->KnowsZone(zone)) return std::nullopt;
  return UnknownZone(zone.Name());
}

}  // namespace mwv
