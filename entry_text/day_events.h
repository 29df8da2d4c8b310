#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "civil_date.h"

namespace mwv {

// What a special date is: the PDF sets a holiday apart and puts a timed
// event at its hours; the outline formats show every kind alike.
enum class DayEventKind : std::uint8_t { Holiday, AllDay, Timed };

inline constexpr int kMinutesPerDay = 24 * 60;

// How a holiday stands among the others: a public one of the whole day stands
// out; a bank, school, optional or observance day, or one from a time of its
// day (an eve from 14:00), does not.
struct HolidayLook {
  bool isPublic = true;
  std::int16_t fromMinute = 0;  // 1..1439: from that minute of its day on; 0: the whole day
  bool operator==(const HolidayLook&) const = default;
  bool StandsOut() const { return isPublic && fromMinute == 0; }
};

// A special date as one day shows it.
struct DayEvent {
  std::string_view text;  // a single line that fits the format being written
  DayEventKind kind = DayEventKind::AllDay;
  // Timed only: the part of the event on this day, in minutes after the day's
  // midnight in the planner's zone; 0 <= startMinute <= endMinute <= 1440.
  std::int16_t startMinute = 0;
  std::int16_t endMinute = 0;
  bool beganEarlier = false;  // it started on an earlier day
  bool endsLater = false;     // it runs on past this day's midnight
  HolidayLook holiday = {};   // Holiday only
};

// Where the year walk finds the special dates of each day; it parses nothing
// itself.
class DayEvents {
 public:
  virtual ~DayEvents() = default;
  // A day's special dates in the order they are shown: holidays, all-day
  // dates, then timed ones by start.
  virtual std::span<const DayEvent> On(CivilDate date) const = 0;
};

}  // namespace mwv
