// Time arithmetic of the iCalendar reader: wall-clock seconds and zones.
#pragma once

#include <libical/ical.h>

#include <cstdint>

#include "civil_date.h"

namespace mwv::ical {

inline constexpr std::int64_t kDay = 86400;

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

// The date of a time that IsValidTime passed (every time here has); 1970-01-01 for any other.
inline CivilDate DateOf(const icaltimetype& t) { return CivilDate::Make(t.year, t.month, t.day).value_or(CivilDate{}); }

// Wall-clock seconds of a time in its own zone, counted from 1970-01-01 00:00.
std::int64_t LocalSeconds(const icaltimetype& t);

// The time `seconds` of LocalSeconds stands for, with the zone and kind of `like`.
icaltimetype TimeFromLocal(std::int64_t seconds, const icaltimetype& like);

// `t` as wall-clock time in the zone of `reference`, when both zones are known.
icaltimetype InZoneOf(icaltimetype t, const icaltimetype& reference);

// Whether a time is written with a zone or in UTC, rather than floating or as a date.
inline bool IsZoned(const icaltimetype& t) { return !t.is_date && t.zone != nullptr; }

// The instant of a time written with a zone or in UTC, in seconds since 1970-01-01 00:00 UTC.
std::int64_t UnixSeconds(const icaltimetype& t);

}  // namespace mwv::ical
