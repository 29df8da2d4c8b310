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

// The date whose entry the window previews: 6 August of the chosen year, any int.
CivilDate PreviewDate(int year);

// The weekday of the preview date of a year (1 = Monday .. 7 = Sunday).
inline int PreviewWeekday(int year) { return PreviewDate(year).Weekday(); }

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

  DayEntry BuildDayEntry(const PlannerChoices& choices, CivilDate date) {
    DayEntry entry{{}, 0};
    entry.weekday = BuildDayEntry(choices, date, entry.text);
    return entry;
  }
  // The same entry written over `text`; returns its weekday. A caller that
  // builds many entries into one string allocates only while it grows.
  int BuildDayEntry(const PlannerChoices& choices, CivilDate date, std::string& text) {
    return BuildDayEntry(choices, date, date.Weekday(), text);
  }
  // The same for a date whose weekday (1 = Monday .. 7 = Sunday) the caller
  // knows, as a year walk does from the day before.
  int BuildDayEntry(const PlannerChoices& choices, CivilDate date, int weekday, std::string& text);
  // A day of another calendar: its year as --year names it, its month (number
  // and names) and day there; `date` is its Gregorian date, for week numbers.
  int BuildCalendarDayEntry(const PlannerChoices& choices, int year, const CalendarMonth& month, int day, int weekday,
                            CivilDate date, std::string& text);
  // The entry of 6 August of the chosen year.
  DayEntry BuildPreviewEntry(const PlannerChoices& choices) { return BuildDayEntry(choices, PreviewDate(choices.year)); }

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
    CivilDate gregorian;  // for the week number
  };
  int Build(const PlannerChoices& choices, const EntryDate& date, int weekday, std::string& text);

  const DateSeparatorSource& separator_;
  const CalendarNames& names_;
  int lastWeekday_ = 0;
};

}  // namespace mwv
