#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar.h"
#include "day_events.h"

namespace mwv {

// The message for a load that would hold more than SpecialDatesBuilder::kMaxOccurrences.
inline constexpr std::string_view kTooManyDays =
    "more than 10000000 days of special dates in all; a planner cannot show that many";

inline constexpr std::int32_t kSecondsPerDay = 24 * 60 * 60;

// One special date as read from a file, or a holiday; it may fall on several days.
struct SpecialEvent {
  std::string text;  // one line of UTF-8, no control characters
  DayEventKind kind = DayEventKind::AllDay;
  std::uint32_t file;  // position of its file among those loaded, from 0
  std::uint32_t line;  // its line in a plain list, or the line of its BEGIN:VEVENT; 0 for a holiday
  // A holiday's place among the others.
  HolidayLook holiday = {};
};

// The part of an event on one day, in seconds after that day's midnight in
// the planner's zone; DayPart{} is the whole day.
struct DayPart {
  std::int32_t startSecond = 0;             // 0..86400
  std::int32_t endSecond = kSecondsPerDay;  // startSecond..86400; startSecond for an event that lasts no time
  bool beganEarlier = false;                // it started on an earlier day: startSecond is 0
  bool endsLater = false;                   // it runs on past this day: endSecond is 86400
  bool operator==(const DayPart&) const = default;
};

// Of two parts of one event on one day, whether `a` is the one the day
// keeps: the earlier start, then the longer part.
constexpr bool KeptOver(const DayPart& a, const DayPart& b) {
  if (a.startSecond != b.startSecond) return a.startSecond < b.startSecond;
  if (a.endSecond != b.endSecond) return a.endSecond > b.endSecond;
  if (a.beganEarlier != b.beganEarlier) return a.beganEarlier;
  return a.endsLater && !b.endsLater;
}

// An event as one day shows it.
struct DayOccurrence {
  const SpecialEvent* event;
  DayPart part;
};

// The events of every day of one planner span, each day's in showing order.
// Move-only: the day lists point into the event table.
class SpecialDates {
 public:
  SpecialDates(SpecialDates&&) = default;
  SpecialDates& operator=(SpecialDates&&) = default;
  SpecialDates(const SpecialDates&) = delete;
  SpecialDates& operator=(const SpecialDates&) = delete;

  PlannerSpan Span() const { return span_; }

  // The events of the day dayOfSpan (0 is the span's first day), each once
  // with its part of the day: holidays first, then all-day events, then
  // timed ones by start; ties in the order they were added (holidays in
  // theirs, then the files' in file and line order). Empty for a day outside the span.
  std::span<const DayOccurrence> On(int dayOfSpan) const;
  std::span<const DayOccurrence> On(CivilDate date) const { return On(DayOfSpan(span_, date)); }

  // The file's name as it was given.
  const std::string& FileName(std::uint32_t file) const { return files_[file]; }
  // Where an event was read, for a message: "holidays.ics, line 12"; for a
  // holiday, only the name its list was added under.
  std::string Where(const SpecialEvent& event) const;

  std::size_t EventCount() const { return events_.size(); }

 private:
  friend class SpecialDatesBuilder;
  SpecialDates() = default;

  PlannerSpan span_;
  std::vector<std::string> files_;
  std::vector<SpecialEvent> events_;
  std::vector<DayOccurrence> byDay_;      // every day's events, day after day
  std::vector<std::uint32_t> dayBegins_;  // SpanDayCount()+1 offsets into byDay_
};

// Collects the events of the holidays and the files, in command-line order,
// and the days they fall on; Build sorts and indexes them once.
class SpecialDatesBuilder {
 public:
  explicit SpecialDatesBuilder(PlannerSpan span);

  PlannerSpan Span() const { return span_; }
  int DayCount() const { return dayCount_; }

  std::uint32_t AddFile(std::string name);
  const std::string& FileName(std::uint32_t file) const { return files_[file]; }

  // Events must be added in file order and, within a file, in reading order.
  std::uint32_t AddEvent(std::string text, DayEventKind kind, std::uint32_t file, std::uint32_t line);
  void SetHolidayLook(std::uint32_t event, HolidayLook look) { events_[event].holiday = look; }

  // The event falls on dayOfSpan (0..DayCount-1), for `part` of it. The same
  // event on the same day is kept once, with the part KeptOver the others.
  // Returns false, adding nothing, once kMaxOccurrences are held: a hostile
  // file must not take all memory.
  bool AddOccurrence(std::uint32_t event, int dayOfSpan, DayPart part);
  static constexpr std::size_t kMaxOccurrences = 10'000'000;

  SpecialDates Build() &&;

 private:
  // 16 bytes: a load may hold kMaxOccurrences of them.
  struct Occurrence {
    std::uint32_t event;
    std::int32_t startSecond;  // as in DayPart
    std::int32_t endSecond;
    std::uint16_t day;  // 0..DayCount-1
    bool beganEarlier;
    bool endsLater;
    DayPart Part() const { return DayPart{startSecond, endSecond, beganEarlier, endsLater}; }
  };
  PlannerSpan span_;
  int dayCount_;
  std::vector<std::string> files_;
  std::vector<SpecialEvent> events_;
  std::vector<Occurrence> occurrences_;
};

}  // namespace mwv
