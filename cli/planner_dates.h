#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "day_events.h"
#include "output_formats.h"
#include "special_dates.h"

namespace mwv::cli {

// The special dates read from the dates files, as the year walk asks for
// them, with every text cut to what the chosen format holds.
class PlannerDates final : public DayEvents {
 public:
  // Each text that had to be cut, or that the format shows otherwise than
  // typed, adds a warning naming its file and line to `warnings`.
  PlannerDates(SpecialDates dates, const OutputFormatFacts& format, std::vector<std::string>& warnings);

  std::span<const std::string_view> On(int year, int month, int day) const override;

 private:
  SpecialDates dates_;
  std::vector<std::string> cutTexts_;    // only the ones that were too long
  std::vector<std::string_view> texts_;  // every day's texts, day after day
  std::vector<std::size_t> dayBegins_;   // one more than the span has days
};

}  // namespace mwv::cli
