#include "ical_planner_days.h"

#include <algorithm>
#include <vector>

#include "calendar.h"
#include "ical_time.h"

namespace mwv::ical {
namespace {

// The days of the span one event covers, each with the part kept there.
// Its memory is one entry per day of the span, however many occurrences a
// repeat rule gives.
class EventDays {
 public:
  EventDays(std::int64_t firstSpanDay, std::int64_t lastSpanDay)
      : firstSpanDay_(firstSpanDay),
        lastSpanDay_(lastSpanDay),
        kept_(static_cast<std::size_t>(lastSpanDay - firstSpanDay + 1)),
        touchedFrom_(kept_.size()) {}

  // An occurrence from `start` to `end`, seconds of the planner's clock
  // counted from 1970-01-01 00:00; `end` is `start` for one that lasts no time.
  void Add(std::int64_t start, std::int64_t end) {
    const std::int64_t firstDay = FloorDiv(start, kDay);
    // A timed event that ends at midnight does not reach into the day that starts then.
    const std::int64_t lastDay = end == start ? firstDay : FloorDiv(end - 1, kDay);
    for (std::int64_t day = std::max(firstDay, firstSpanDay_); day <= std::min(lastDay, lastSpanDay_); ++day) {
      const std::int64_t midnight = day * kDay;
      const DayPart part{static_cast<std::int32_t>(day == firstDay ? start - midnight : 0),
                         static_cast<std::int32_t>(day == lastDay ? end - midnight : kDay), day > firstDay,
                         day < lastDay};
      const auto index = static_cast<std::size_t>(day - firstSpanDay_);
      Kept& kept = kept_[index];
      if (!kept.on || KeptOver(part, kept.part)) kept = Kept{true, part};
      touchedFrom_ = std::min(touchedFrom_, index);
      touchedTo_ = std::max(touchedTo_, index + 1);
    }
  }

  // Adds every day covered to `dates`, in the order of the days; false once
  // the builder holds all it may.
  bool AddTo(SpecialDatesBuilder& dates, std::uint32_t event) const {
    for (std::size_t day = touchedFrom_; day < touchedTo_; ++day) {
      if (!kept_[day].on) continue;
      if (!dates.AddOccurrence(event, static_cast<int>(day), kept_[day].part)) return false;
    }
    return true;
  }

 private:
  struct Kept {
    bool on = false;  // the event is on this day
    DayPart part;
  };
  std::int64_t firstSpanDay_;  // days since 1970-01-01
  std::int64_t lastSpanDay_;
  std::vector<Kept> kept_;   // per day of the span
  std::size_t touchedFrom_;  // the days [touchedFrom_, touchedTo_) hold all that are covered
  std::size_t touchedTo_ = 0;
};

}  // namespace

PlannerDays::PlannerDays(SpecialDatesBuilder& dates, PlannerZoneRules& zone)
    : dates_(dates),
      zone_(zone),
      spanFirstDay_(dates.Span().First().DayCount()),
      spanLastDay_(spanFirstDay_ + dates.DayCount() - 1) {}

Placed PlannerDays::Place(std::uint32_t event, const icaltimetype& start, std::span<const Occurrence> occurrences) {
  EventDays days(spanFirstDay_, spanLastDay_);
  for (const Occurrence& o : occurrences) {
    if (!IsZoned(start)) {
      days.Add(o.start, o.start + o.length);
      continue;
    }
    // From the start's own zone to the planner's.
    if (zoneRules_ == nullptr) {
      std::string error;
      zoneRules_ = zone_.Rules(error);
      if (zoneRules_ == nullptr) return Placed{std::move(error), false};
    }
    const std::int64_t instant = UnixSeconds(TimeFromLocal(o.start, start));
    const std::int64_t plannerStart = zoneRules_->WallSeconds(instant);
    // Where the planner's clocks go back, an event may seem to end before it
    // starts: it lasts no time there.
    days.Add(plannerStart, std::max(plannerStart, zoneRules_->WallSeconds(instant + o.length)));
  }
  return Placed{std::nullopt, !days.AddTo(dates_, event)};
}

}  // namespace mwv::ical
