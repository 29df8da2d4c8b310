#pragma once

#include <cstdlib>

#include "special_dates.h"
#include "utf8_text.h"

namespace mwv {

// What every load must give, whatever the input: each day's events are
// one-line UTF-8 texts, all-day ones first, each event once.
inline void CheckDates(const SpecialDates& dates) {
  for (int day = -2; day <= 367; ++day) {
    bool timedSeen = false;
    const auto events = dates.On(day);
    for (std::size_t i = 0; i < events.size(); ++i) {
      const SpecialEvent& event = *events[i];
      if (event.text.empty() || FirstMalformedUtf8(event.text) || FirstControlCharacter(event.text)) std::abort();
      if (event.allDay && timedSeen) std::abort();
      timedSeen = timedSeen || !event.allDay;
      for (std::size_t j = 0; j < i; ++j) {
        if (events[j] == events[i]) std::abort();
      }
    }
  }
}

}  // namespace mwv
