#include "ical_time.h"

#include <algorithm>
#include <optional>

#include "calendar.h"

namespace mwv::ical {

std::int64_t LocalSeconds(const icaltimetype& t) {
  const std::int64_t days = DateOf(t).DayCount();
  if (t.is_date) return days * kDay;
  return days * kDay + t.hour * 3600 + t.minute * 60 + std::min(t.second, 59);
}

icaltimetype TimeFromLocal(std::int64_t seconds, const icaltimetype& like) {
  icaltimetype t = like;
  const std::int64_t days = FloorDiv(seconds, kDay);
  const CivilDate date = CivilDate::FromDayCount(days);
  t.year = date.Year();
  t.month = date.Month();
  t.day = date.Day();
  if (!t.is_date) {
    const auto secondOfDay = static_cast<int>(seconds - days * kDay);
    t.hour = secondOfDay / 3600;
    t.minute = secondOfDay / 60 % 60;
    t.second = secondOfDay % 60;
  }
  return t;
}

namespace {

// The zone's offset from UTC, in seconds, at the instant unixSeconds.
int OffsetAt(const icaltimezone* zone, std::int64_t unixSeconds) {
  icaltimetype utc =
      icaltime_from_timet_with_zone(static_cast<time_t>(unixSeconds), 0, icaltimezone_get_utc_timezone());
  int daylight = 0;
  return icaltimezone_get_utc_offset_of_utc_time(const_cast<icaltimezone*>(zone), &utc, &daylight);
}

}  // namespace

icaltimetype InZoneOf(icaltimetype t, const icaltimetype& reference) {
  if (t.is_date || reference.zone == nullptr || t.zone == nullptr || t.zone == reference.zone) return t;
  const std::int64_t instant = UnixSeconds(t);
  t.zone = reference.zone;
  return TimeFromLocal(instant + OffsetAt(reference.zone, instant), t);
}

// libical places a wall time the clocks skip with the offset after the
// change and a repeated one at its second occurrence; iCalendar asks for the
// offset before the change and the first occurrence.
std::int64_t UnixSeconds(const icaltimetype& t) {
  const std::int64_t wall = LocalSeconds(t);
  if (t.zone == nullptr || icaltime_is_utc(t)) return wall;
  // A day either side lies beyond any change that touches this wall time.
  const int before = OffsetAt(t.zone, wall - kDay);
  const int after = OffsetAt(t.zone, wall + kDay);
  std::optional<std::int64_t> first;
  for (const int offset : {before, after}) {
    const std::int64_t instant = wall - offset;
    if (OffsetAt(t.zone, instant) == offset && (!first || instant < *first)) first = instant;
  }
  return first ? *first : wall - before;
}

}  // namespace mwv::ical
