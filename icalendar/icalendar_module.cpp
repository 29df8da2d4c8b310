// The iCalendar module: the ICalendarReader interface over libical.
#include "icalendar_file.h"
#include "icalendar_reader.h"
#include "module_entry.h"

namespace mwv {
namespace {

class LibicalReader final : public ICalendarReader {
 public:
  std::optional<std::string> Read(std::string_view text, std::uint32_t file, SpecialDatesBuilder& dates,
                                  PlannerZoneRules& zone, std::vector<std::string>& warnings) const noexcept override {
    // No exception may leave the module.
    try {
      return ReadICalendar(text, file, dates, zone, warnings);
    } catch (...) {
      return ModuleFailure("iCalendar", "reading " + dates.FileName(file));
    }
  }
};

const LibicalReader kModule;

}  // namespace
}  // namespace mwv

MWV_MODULE(mwv::kICalendarModule, mwv::kModule)
