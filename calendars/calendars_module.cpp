// The calendars module: the CalendarModule interface over ICU.
#include "icu_calendar.h"
#include "module_entry.h"
#include "planner_calendar.h"

namespace mwv {
namespace {

class IcuCalendarModule final : public CalendarModule {
 public:
  CalendarLoad Load(CalendarKind kind, std::string_view tag) const noexcept override {
    // No exception may leave the module.
    try {
      return LoadIcuCalendar(kind, tag);
    } catch (...) {
      return {nullptr, ModuleFailure("calendars", "making the calendar")};
    }
  }
  CalendarKind Preferred(std::string_view tag) const noexcept override {
    try {
      return IcuPreferredCalendar(tag);
    } catch (...) {
      return CalendarKind::Gregorian;
    }
  }
  std::string DisplayName(CalendarKind kind, std::string_view tag) const noexcept override {
    try {
      return IcuCalendarDisplayName(kind, tag);
    } catch (...) {
      return {};
    }
  }
};

const IcuCalendarModule kModule;

}  // namespace
}  // namespace mwv

MWV_MODULE(mwv::kCalendarModule, mwv::kModule)
