#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "module_name.h"
#include "special_dates.h"
#include "zone_rules.h"

namespace mwv {

// What the iCalendar module offers: ReadICalendar (icalendar_file.h) behind
// libical, which only a run with an iCalendar file loads.
class ICalendarReader {
 public:
  // As ReadICalendar, with its default limits.
  virtual std::optional<std::string> Read(std::string_view text, std::uint32_t file, SpecialDatesBuilder& dates,
                                          PlannerZoneRules& zone, std::vector<std::string>& warnings) const noexcept = 0;

 protected:
  ~ICalendarReader() = default;
};

// The module's name and interface, for MWV_MODULE and the loader.
inline constexpr ModuleName<ICalendarReader> kICalendarModule{"dates_icalendar"};

// Reads an iCalendar text through the module, opened on the first call. When
// the module or libical is missing, the message says which package to install.
std::optional<std::string> ReadICalendarWithModule(std::string_view text, std::uint32_t file,
                                                   SpecialDatesBuilder& dates, PlannerZoneRules& zone,
                                                   std::vector<std::string>& warnings);

}  // namespace mwv
