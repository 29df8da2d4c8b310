#include "ical_occurrences.h"

#include <algorithm>

#include "calendar.h"
#include "ical_libical.h"
#include "ical_time.h"

namespace mwv::ical {
namespace {

// Starts an event is not shown at.
struct Exclusions {
  std::vector<std::int64_t> times;  // wall-clock seconds in the zone of the event's start
  std::vector<std::int64_t> days;   // days since 1970-01-01, for dates

  bool Excludes(std::int64_t start) const {
    return std::binary_search(times.begin(), times.end(), start) ||
           std::binary_search(days.begin(), days.end(), FloorDiv(start, kDay));
  }
};

Exclusions ExcludedStarts(icalcomponent* event, const icaltimetype& start, const MovedOccurrences& moved) {
  Exclusions excluded;
  const auto exclude = [&](icaltimetype t) {
    if (!IsValidTime(t)) return;
    if (t.is_date) {
      excluded.days.push_back(DateOf(t).DayCount());
    } else {
      excluded.times.push_back(start.is_date ? FloorDiv(LocalSeconds(t), kDay) * kDay
                                             : LocalSeconds(InZoneOf(t, start)));
    }
  };
  for (icalproperty* exdate = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); exdate != nullptr;
       exdate = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
    exclude(icalproperty_get_datetime_with_component(exdate, event));
  }
  // A replacement itself is not excluded by the occurrences moved away from its series.
  if (icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) == nullptr) {
    if (const char* uid = FirstText(event, ICAL_UID_PROPERTY, icalproperty_get_uid)) {
      if (const std::vector<icaltimetype>* starts = moved.Of(uid)) {
        for (const icaltimetype& t : *starts) exclude(t);
      }
    }
  }
  std::sort(excluded.times.begin(), excluded.times.end());
  std::sort(excluded.days.begin(), excluded.days.end());
  return excluded;
}

// A period of an RDATE lasts from `start` to its end, or for its duration.
std::int64_t PeriodLength(const icalperiodtype& period, const icaltimetype& start, icalproperty* rdate,
                          icalcomponent* event) {
  if (icaltime_is_null_time(period.end)) return std::max<std::int64_t>(0, DurationSeconds(period.duration));
  icaltimetype end = period.end;
  if (!IsValidTime(end)) return 0;
  if (!end.is_date && end.zone == nullptr) end.zone = ZoneOf(rdate, event);
  const std::int64_t length = IsZoned(start) && IsZoned(end) ? UnixSeconds(end) - UnixSeconds(start)
                                                             : LocalSeconds(InZoneOf(end, start)) - LocalSeconds(start);
  return std::max<std::int64_t>(0, length);
}

}  // namespace

void MovedOccurrences::Add(icalcomponent* replacement) {
  icalproperty* id = icalcomponent_get_first_property(replacement, ICAL_RECURRENCEID_PROPERTY);
  const char* uid = FirstText(replacement, ICAL_UID_PROPERTY, icalproperty_get_uid);
  if (id != nullptr && uid != nullptr) {
    moved_[uid].push_back(icalproperty_get_datetime_with_component(id, replacement));
  }
}

const std::vector<icaltimetype>* MovedOccurrences::Of(const char* uid) const {
  const auto found = moved_.find(uid);
  return found == moved_.end() ? nullptr : &found->second;
}

std::optional<std::int64_t> EventLength(icalcomponent* event, const icaltimetype& start) {
  std::int64_t length = 0;
  if (icalproperty* end = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
    const icaltimetype endTime = icalproperty_get_datetime_with_component(end, event);
    if (!IsValidTime(endTime)) return std::nullopt;
    // Between zoned times the time that passes, so an hour the clocks repeat counts.
    length = IsZoned(start) && IsZoned(endTime) ? UnixSeconds(endTime) - UnixSeconds(start)
                                                : LocalSeconds(InZoneOf(endTime, start)) - LocalSeconds(start);
  } else if (icalproperty* duration = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
    length = DurationSeconds(icalproperty_get_duration(duration));
  }
  if (start.is_date) return std::max<std::int64_t>(1, (length + kDay - 1) / kDay) * kDay;
  return std::max<std::int64_t>(0, length);
}

EventOccurrences OccurrencesOf(icalcomponent* event, const icaltimetype& start, std::int64_t length, SpanSeconds reach,
                               RuleExpander& rules, const MovedOccurrences& moved) {
  EventOccurrences result;
  std::vector<Occurrence>& all = result.occurrences;
  const std::int64_t startLocal = LocalSeconds(start);
  all.push_back(Occurrence{startLocal, length});
  std::vector<std::int64_t> ruleStarts;
  for (icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); rule != nullptr;
       rule = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
    ruleStarts.clear();
    if (auto what = rules.AddStarts(icalproperty_get_rrule(rule), start, length, reach, ruleStarts)) {
      return EventOccurrences{{}, std::move(what)};
    }
    for (const std::int64_t at : ruleStarts) all.push_back(Occurrence{at, length});
  }
  for (icalproperty* rdate = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); rdate != nullptr;
       rdate = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
    const icaldatetimeperiodtype value = icalproperty_get_rdate(rdate);
    const bool period = icaltime_is_null_time(value.time);
    icaltimetype t = period ? value.period.start : value.time;
    if (!IsValidTime(t)) continue;
    if (!t.is_date && t.zone == nullptr) t.zone = ZoneOf(rdate, event);
    std::int64_t local = LocalSeconds(InZoneOf(t, start));
    // A date given for a timed event keeps the event's time of day.
    if (t.is_date && !start.is_date) local += startLocal - FloorDiv(startLocal, kDay) * kDay;
    if (start.is_date) local = FloorDiv(local, kDay) * kDay;
    all.push_back(Occurrence{local, period && !start.is_date ? PeriodLength(value.period, t, rdate, event) : length});
  }
  std::sort(all.begin(), all.end());
  all.erase(std::unique(all.begin(), all.end()), all.end());
  const Exclusions excluded = ExcludedStarts(event, start, moved);
  std::erase_if(all, [&](const Occurrence& o) { return excluded.Excludes(o.start); });
  return result;
}

}  // namespace mwv::ical
