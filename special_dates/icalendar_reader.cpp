#include "icalendar_reader.h"

#include "module_loader.h"
#include "module_packages.h"

namespace mwv {

std::optional<std::string> ReadICalendarWithModule(std::string_view text, std::uint32_t file,
                                                   SpecialDatesBuilder& dates) {
  const ModuleLoad module = LoadModule({kICalendarModule, "iCalendar files", MWV_LIBICAL_PACKAGE});
  if (module.interface == nullptr) return module.error;
  return static_cast<const ICalendarReader*>(module.interface)->Read(text, file, dates);
}

}  // namespace mwv
