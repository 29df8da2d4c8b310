#include "planner_calendar.h"

#include "module_loader.h"
#include "module_packages.h"

namespace mwv {
namespace {

const CalendarModule* OpenCalendars(std::string* error) {
  const TypedModuleLoad<CalendarModule> module =
      LoadModule(kCalendarModule, "other calendars", MWV_MODULE_PACKAGE_CALENDARS_ICU);
  if (module.interface == nullptr && error != nullptr) *error = module.error;
  return module.interface;
}

}  // namespace

std::optional<CalendarKind> CalendarKindOfKey(std::string_view key) {
  for (std::size_t i = 0; i < kCalendarKeys.size(); ++i) {
    if (kCalendarKeys[i] == key) return static_cast<CalendarKind>(i);
  }
  return std::nullopt;
}

CalendarLoad LoadCalendar(CalendarKind kind, std::string_view tag) {
  std::string error;
  const CalendarModule* calendars = OpenCalendars(&error);
  if (calendars == nullptr) return {nullptr, error};
  return calendars->Load(kind, tag);
}

CalendarKind PreferredCalendar(std::string_view tag) {
  const CalendarModule* calendars = OpenCalendars(nullptr);
  return calendars == nullptr ? CalendarKind::Gregorian : calendars->Preferred(tag);
}

std::string CalendarDisplayName(CalendarKind kind, std::string_view tag) {
  const CalendarModule* calendars = OpenCalendars(nullptr);
  std::string name = calendars == nullptr ? std::string() : calendars->DisplayName(kind, tag);
  return name.empty() ? std::string(CalendarKey(kind)) : name;
}

}  // namespace mwv
