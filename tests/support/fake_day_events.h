#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "day_events.h"

namespace mwv::testing_support {

// Special dates held in memory, as a dates file would give them.
class FakeDayEvents final : public DayEvents {
 public:
  // An all-day date, or whatever `shown` says of it beside its text.
  FakeDayEvents& Add(CivilDate date, std::string text, DayEvent shown = {}) {
    // A deque never moves its elements, so the views stay valid.
    shown.text = texts_.emplace_back(std::move(text));
    days_[date].push_back(shown);
    return *this;
  }
  // A timed event from start to end on that day, in minutes after midnight.
  FakeDayEvents& AddTimed(CivilDate date, std::string text, int startMinute, int endMinute) {
    return Add(date, std::move(text),
               {{}, DayEventKind::Timed, static_cast<std::int16_t>(startMinute), static_cast<std::int16_t>(endMinute)});
  }
  std::span<const DayEvent> On(CivilDate date) const override {
    const auto found = days_.find(date);
    return found == days_.end() ? std::span<const DayEvent>() : std::span(found->second);
  }

 private:
  std::deque<std::string> texts_;
  std::map<CivilDate, std::vector<DayEvent>> days_;
};

}  // namespace mwv::testing_support
