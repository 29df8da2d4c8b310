#pragma once

#include <array>
#include <string_view>

#include "planner_choices.h"
#include "planner_words.h"

namespace mwv {

inline constexpr std::array<std::string_view, 10> kLatinDigits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

// Month and weekday names as one language writes them. Filled once per run
// and then only read, so an entry costs no lookup. Index 0 is unused; months
// are 1..12 and weekdays 1 = Monday .. 7 = Sunday.
struct CalendarNames {
  using Months = std::array<std::string_view, 13>;
  using Weekdays = std::array<std::string_view, 8>;
  Months monthInDate;       // the full name as it stands inside a date ("sierpnia")
  Months shortMonthInDate;  // its abbreviation there
  Months monthAlone;        // the full name on its own, as in a heading ("sierpień")
  Months shortMonthAlone;
  Weekdays weekday;
  Weekdays shortWeekday;
  Weekdays narrowWeekday;  // the initial a calendar grid heads its column with

  // How the language tells the time of day: a 12-hour clock ("2 PM") or
  // 24 hours ("14"), and the words for the two halves of the day.
  bool twelveHourClock = false;
  std::array<std::string_view, 2> dayPeriods{"AM", "PM"};
  bool dayPeriodFirst = false;  // "PM 2" rather than "2 PM"

  // How the language's calendars lay out a week: the weekday it starts on,
  // and the fewest days of a new year that its week 1 holds (ISO 8601:
  // Monday and 4).
  int firstWeekday = 1;  // 1 = Monday .. 7 = Sunday
  int minimalDaysInFirstWeek = 4;
  // Whether the language is written right to left (Hebrew, Arabic, ...).
  bool rightToLeft = false;
  // The language and region its texts are shaped and their fonts picked for,
  // such as "he-IL" or "zh-TW".
  std::string_view textLanguage = "en";
  // The digits 0 to 9 the language writes numbers with by default (CLDR's
  // numbering system: ASCII for most, Arabic-Indic, Persian, Bengali, ...).
  std::array<std::string_view, 10> digits = kLatinDigits;
  // The language's short date (CLDR's: "dd.MM.yy" in German, "M/d/yy" in
  // US English): the order of its parts, the text between the first two,
  // and whether day and month take two digits. Only a language from ICU has one.
  bool hasShortDate = false;
  DateLayout shortDateLayout = DateLayout::DayMonthYear;
  std::string_view shortDateSeparator = "/";
  bool shortDateTwoDigitDay = false;
  bool shortDateTwoDigitMonth = false;
  // The days of the language's weekend (CLDR's, by its likely region).
  WeekdaySet weekend = WeekdaysOf(Highlight::Weekend);
  // The planner's own words in the language, where it has a catalogue; else English.
  PlannerWordsView words;
};

// The window's own English tables; each short form is the first three letters.
const CalendarNames& EnglishNames();

}  // namespace mwv
