#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "day_events.h"
#include "special_dates.h"

namespace mwv {

// What the chosen output format holds of a special date's text; the front end
// takes it from the format's row, so this folder needs no format table.
struct EventTextLimits {
  std::string_view kindOfFile;  // in warnings: "a Mindweave model"
  std::size_t maxBytes;         // longer texts are cut to fit
  // A length the format's readers take for something else: a text of that
  // length loses its last character.
  std::optional<std::size_t> lengthReadOtherwise;
  // Why the format cannot show a text as typed, or nothing; such a text is
  // written as it is, with a warning.
  std::optional<std::string_view> (*textProblem)(std::string_view text) = nullptr;
};

// The special dates of the holidays and the dates files, as the year walk
// asks for them: each with its kind, a timed one with its part of the day in
// minutes, and every text cut to what the chosen format holds.
class PlannerDates final : public DayEvents {
 public:
  // Each text that had to be cut, or that the format shows otherwise than
  // typed, adds a warning naming its file and line to `warnings`.
  PlannerDates(SpecialDates dates, const EventTextLimits& limits, std::vector<std::string>& warnings);

  std::span<const DayEvent> On(CivilDate date) const override;

 private:
  SpecialDates dates_;
  std::vector<std::string> cutTexts_;   // only the ones that were too long
  std::vector<DayEvent> texts_;         // every day's events, day after day
  std::vector<std::size_t> dayBegins_;  // one more than the span has days
};

}  // namespace mwv
