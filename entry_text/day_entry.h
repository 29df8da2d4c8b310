// Entry text: turns a date and the user's choices into the text of a day
// entry. Names come from a CalendarNames table (English unless told), the
// separator from a DateSeparatorSource asked afresh for every entry.
#pragma once

#include <string>
#include <string_view>

#include "calendar.h"
#include "calendar_names.h"
#include "date_separator.h"
#include "planner_calendar.h"
#include "planner_choices.h"

namespace mwv {

// The date whose entry the window previews: 6 August of the chosen year.
inline constexpr int kPreviewMonth = 8;
inline constexpr int kPreviewDay = 6;

// The weekday of the preview date of a year (1 = Monday .. 7 = Sunday).
int PreviewWeekday(int year);

// Whether a day of this weekday (1 = Monday .. 7 = Sunday) gets the highlight
// colour.
bool IsHighlightDay(Highlight highlight, int weekday);

// A day's entry text and the weekday it was worked out for.
struct DayEntry {
  std::string text;
  int weekday;  // 1 = Monday .. 7 = Sunday
};

// With week numbers, an outline's Mondays end with their ISO week (" W31");
// in a PDF planner the first day of each week row ends with the number its
// pages give the week (PlannerWeekNumbering).
class DayEntryFormatter {
 public:
  // The names must outlive the formatter.
  explicit DayEntryFormatter(const DateSeparatorSource& separator, const CalendarNames& names = EnglishNames())
      : separator_(separator), names_(names) {}

  // Month 1..12 and day 1..length of the month; any integer year.
  DayEntry BuildDayEntry(const PlannerChoices& choices, int year, int month, int day) {
    DayEntry entry{{}, 0};
    entry.weekday = BuildDayEntry(choices, year, month, day, entry.text);
    return entry;
  }
  // The same entry written over `text`; returns its weekday. A caller that
  // builds many entries into one string allocates only while it grows.
  int BuildDayEntry(const PlannerChoices& choices, int year, int month, int day, std::string& text) {
    return BuildDayEntry(choices, year, month, day, WeekdayOf(year, month, day), text);
  }
  // The same for a date whose weekday (1 = Monday .. 7 = Sunday) the caller
  // knows, as a year walk does from the day before.
  int BuildDayEntry(const PlannerChoices& choices, int year, int month, int day, int weekday, std::string& text);
  // A day of another calendar: its year as --year names it, its month (number
  // and names) and day there; `date` is its Gregorian date, for week numbers.
  int BuildCalendarDayEntry(const PlannerChoices& choices, int year, const CalendarMonth& month, int day, int weekday,
                            const DayNumberDate& date, std::string& text);
  // The entry of 6 August of the chosen year.
  DayEntry BuildPreviewEntry(const PlannerChoices& choices) {
    return BuildDayEntry(choices, choices.year, kPreviewMonth, kPreviewDay);
  }

  // Weekday number of the latest call, 0 before the first.
  int LastWeekday() const { return lastWeekday_; }
  // Its full name, empty before the first call.
  std::string_view LastWeekdayName() const { return names_.weekday[static_cast<std::size_t>(lastWeekday_)]; }

  const CalendarNames& Names() const { return names_; }
  const DateSeparatorSource& Separator() const { return separator_; }

 private:
  // A date's parts as an entry shows them, in any calendar.
  struct EntryDate {
    int year;
    int month;  // its number
    std::string_view monthName, shortMonthName;
    int day;
    DayNumberDate gregorian;  // for the week number
  };
  int Build(const PlannerChoices& choices, const EntryDate& date, int weekday, std::string& text);

  const DateSeparatorSource& separator_;
  const CalendarNames& names_;
  int lastWeekday_ = 0;
};

}  // namespace mwv
