#pragma once

#include <cstdlib>

#include "special_dates.h"
#include "utf8_text.h"

namespace mwv {

inline int ShowingRank(DayEventKind kind) {
  return kind == DayEventKind::Holiday ? 0 : kind == DayEventKind::AllDay ? 1 : 2;
}

inline bool IsOn(const SpecialDates& dates, int day, const SpecialEvent& event) {
  for (const DayOccurrence& o : dates.On(day)) {
    if (o.event == &event) return true;
  }
  return false;
}

// What every load must give, whatever the input: each day's events are
// one-line UTF-8 texts, each event once, holidays first, then all-day events
// (whole days), then timed ones by start, each with a part of its day that
// can be drawn, and an event that runs on past a day, or began before it, on
// the day after, or before, too.
inline void CheckDates(const SpecialDates& dates) {
  const int days = SpanDayCount(dates.Span());
  for (int day = -2; day <= 367; ++day) {
    const auto events = dates.On(day);
    for (std::size_t i = 0; i < events.size(); ++i) {
      const SpecialEvent& event = *events[i].event;
      const DayPart& part = events[i].part;
      if (event.text.empty() || FirstMalformedUtf8(event.text) || FirstControlCharacter(event.text)) std::abort();
      if (part.startSecond < 0 || part.startSecond > part.endSecond || part.endSecond > kSecondsPerDay) std::abort();
      if ((part.beganEarlier && part.startSecond != 0) || (part.endsLater && part.endSecond != kSecondsPerDay)) {
        std::abort();
      }
      if (event.kind != DayEventKind::Timed && (part.startSecond != 0 || part.endSecond != kSecondsPerDay))
        std::abort();
      if (part.endsLater && day + 1 < days && !IsOn(dates, day + 1, event)) std::abort();
      if (part.beganEarlier && day > 0 && !IsOn(dates, day - 1, event)) std::abort();
      if (i > 0) {
        const DayOccurrence& before = events[i - 1];
        const int rank = ShowingRank(event.kind);
        const int rankBefore = ShowingRank(before.event->kind);
        if (rankBefore > rank) std::abort();
        if (rank == rankBefore && event.kind == DayEventKind::Timed && before.part.startSecond > part.startSecond) {
          std::abort();
        }
      }
      for (std::size_t j = 0; j < i; ++j) {
        if (events[j].event == events[i].event) std::abort();
      }
    }
  }
}

}  // namespace mwv
