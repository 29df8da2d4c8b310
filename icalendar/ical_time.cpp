#include "ical_time.h"

#include <algorithm>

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

icaltimetype InZoneOf(icaltimetype t, const icaltimetype& reference) {
  if (t.is_date || reference.zone == nullptr || t.zone == nullptr || t.zone == reference.zone) return t;
  return icaltime_convert_to_zone(t, const_cast<icaltimezone*>(reference.zone));
}

std::int64_t UnixSeconds(const icaltimetype& t) {
  return static_cast<std::int64_t>(icaltime_as_timet_with_zone(t, t.zone));
}

}  // namespace mwv::ical
