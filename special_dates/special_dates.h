#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar.h"

namespace mwv {

// The message for a load that would hold more than SpecialDatesBuilder::kMaxOccurrences.
inline constexpr std::string_view kTooManyDays =
    "more than 10000000 days of special dates in all; a planner cannot show that many";

// One special date as read from a file; it may fall on several days.
struct SpecialEvent {
  std::string text;  // one line of UTF-8, no control characters
  bool allDay = true;
  std::uint32_t file;  // position of its file among those loaded, from 0
  std::uint32_t line;  // its line in a plain list, or the line of its BEGIN:VEVENT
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

  // The events of the day dayOfSpan (0 is the span's first day): all-day
  // events first, then timed ones by start; ties in file and line order.
  // Empty for a day outside the span.
  std::span<const SpecialEvent* const> On(int dayOfSpan) const;
  std::span<const SpecialEvent* const> On(int year, int month, int day) const {
    return On(DayOfSpan(span_, year, month, day));
  }

  // The file's name as it was given.
  const std::string& FileName(std::uint32_t file) const { return files_[file]; }
  // Where an event was read, for a message: "holidays.ics, line 12".
  std::string Where(const SpecialEvent& event) const;

  std::size_t EventCount() const { return events_.size(); }

 private:
  friend class SpecialDatesBuilder;
  SpecialDates() = default;

  PlannerSpan span_;
  std::vector<std::string> files_;
  std::vector<SpecialEvent> events_;
  std::vector<const SpecialEvent*> byDay_;  // every day's events, day after day
  std::vector<std::uint32_t> dayBegins_;    // SpanDayCount()+1 offsets into byDay_
};

// Collects the events of the files, in command-line order, and the days
// they fall on; Build sorts and indexes them once.
class SpecialDatesBuilder {
 public:
  explicit SpecialDatesBuilder(PlannerSpan span);

  PlannerSpan Span() const { return span_; }
  int DayCount() const { return dayCount_; }

  std::uint32_t AddFile(std::string name);
  const std::string& FileName(std::uint32_t file) const { return files_[file]; }

  // Events must be added in file order and, within a file, in reading order.
  std::uint32_t AddEvent(std::string text, bool allDay, std::uint32_t file, std::uint32_t line);

  // The event falls on dayOfSpan (0..DayCount-1), starting startSecond
  // seconds after midnight (0 for all-day events and for a day an event
  // carries on into). The same event on the same day is kept once, at its
  // earliest start. Returns false, adding nothing, once kMaxOccurrences
  // are held: a hostile file must not take all memory.
  bool AddOccurrence(std::uint32_t event, int dayOfSpan, int startSecond);
  static constexpr std::size_t kMaxOccurrences = 10'000'000;

  SpecialDates Build() &&;

 private:
  struct Occurrence {
    std::uint32_t event;
    std::int32_t startSecond;  // 0..86399
    std::int32_t day;          // 0..DayCount-1
  };
  PlannerSpan span_;
  int dayCount_;
  std::vector<std::string> files_;
  std::vector<SpecialEvent> events_;
  std::vector<Occurrence> occurrences_;
};

}  // namespace mwv
