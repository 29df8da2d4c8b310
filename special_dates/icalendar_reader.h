#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "planner_time_zone.h"
#include "special_dates.h"

namespace mwv {

// What the iCalendar module offers: ReadICalendar (icalendar_file.h) behind
// libical, and the zone rules, which only a run with an iCalendar file or a
// --time-zone loads.
class ICalendarReader {
 public:
  // As ReadICalendar, with its default limits. Never throws.
  virtual std::optional<std::string> Read(std::string_view text, std::uint32_t file, SpecialDatesBuilder& dates,
                                          const PlannerTimeZone& zone, std::vector<std::string>& warnings) const = 0;
  // Whether the system knows the zone. Never throws.
  virtual bool KnowsZone(const PlannerTimeZone& zone) const = 0;

 protected:
  ~ICalendarReader() = default;
};

// The module's file name, for MWV_MODULE and the loader.
inline constexpr std::string_view kICalendarModule = "dates_icalendar";

// Reads an iCalendar text through the module, opened on the first call. When
// the module or libical is missing, the message says which package to install.
std::optional<std::string> ReadICalendarWithModule(std::string_view text, std::uint32_t file,
                                                   SpecialDatesBuilder& dates, const PlannerTimeZone& zone,
                                                   std::vector<std::string>& warnings);

// Nothing when the system knows the zone; else the message for the user,
// naming the zone, or the package to install when the module cannot be opened.
std::optional<std::string> CheckZone(const PlannerTimeZone& zone);

}  // namespace mwv
