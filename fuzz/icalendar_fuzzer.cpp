#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dates_checks.h"
#include "icalendar_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte picks the span's first month, so spans across a year end are covered too,
  if (size == 0) return 0;
  const mwv::PlannerSpan span{2027, 1 + data[0] % 12};
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  mwv::SpecialDatesBuilder builder(span);
  const std::uint32_t file = builder.AddFile("dates.ics");
  // ... and the planner's zone, among zones far apart and one with summer time.
  static mwv::PlannerTimeZone zones[] = {*mwv::PlannerTimeZone::Named("Pacific/Kiritimati"),
                                         *mwv::PlannerTimeZone::Named("Pacific/Pago_Pago"),
                                         *mwv::PlannerTimeZone::Named("Europe/Berlin")};
  std::vector<std::string> warnings;
  if (mwv::ReadICalendar(text, file, builder, zones[data[0] / 12 % 3], warnings)) return 0;
  mwv::CheckDates(std::move(builder).Build());
  return 0;
}
