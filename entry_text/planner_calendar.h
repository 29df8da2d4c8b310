// The calendars a planner can run in. The Gregorian date stays the planner's
// currency; every other calendar is a view of it through this interface, made
// by the calendars module (ICU, corrected by the authorities' tables).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "module_name.h"

namespace mwv {

// New calendars go at the end: the order is never changed.
enum class CalendarKind {
  Gregorian,
  Persian,
  Hebrew,
  IslamicUmalqura,
  IslamicCivil,
  Ethiopic,
  Coptic,
  Indian,
  Buddhist,
  Japanese,
  Roc,
  Chinese,
  Dangi
};

inline constexpr int kCalendarKindCount = 13;

// The names --calendar takes (CLDR's calendar keys), indexed by CalendarKind.
inline constexpr std::array<std::string_view, kCalendarKindCount> kCalendarKeys{
    "gregorian", "persian",  "hebrew",   "islamic-umalqura", "islamic-civil", "ethiopic", "coptic",
    "indian",    "buddhist", "japanese", "roc",              "chinese",       "dangi"};

constexpr std::string_view CalendarKey(CalendarKind kind) { return kCalendarKeys[static_cast<std::size_t>(kind)]; }

// The calendar a key names, as typed: lower case only.
std::optional<CalendarKind> CalendarKindOfKey(std::string_view key);

// One month of a calendar year.
struct CalendarMonth {
  std::int64_t firstDay = 0;  // days since 1970-01-01 (CivilDate::DayCount)
  int length = 0;             // days: 29..31, or 5..6 for the Ethiopian and Coptic thirteenth
  int number = 0;             // as a numeric date writes it: 1..13, a leap month repeating its month's number
  bool leap = false;          // a Chinese or Korean leap month, or Hebrew Adar I
  std::string name;           // on its own, as a heading shows it ("Farvardin", "閏六月")
  std::string shortName;
  std::string nameInDate;  // inside a date
  std::string shortNameInDate;
  std::string yearText;  // the year as this month's heading shows it: "1406", "令和9", "丙午"
};

// One year of a calendar, from its first day to its last.
struct CalendarYear {
  int year = 0;                       // as --year names it
  std::vector<CalendarMonth> months;  // 12 or 13, in order, each following the one before
  std::int64_t FirstDay() const { return months.front().firstDay; }
  std::int64_t LastDay() const { return months.back().firstDay + months.back().length - 1; }
};

// A day's place in its calendar.
struct CalendarDay {
  int year = 0;        // as --year names it
  int monthIndex = 0;  // 0-based, into that year's months
  int day = 0;         // 1..31
  friend bool operator==(const CalendarDay&, const CalendarDay&) = default;
};

// One calendar in one language.
class CalendarSystem {
 public:
  virtual ~CalendarSystem() = default;
  virtual CalendarKind Kind() const noexcept = 0;
  // The years --year takes: each lies wholly inside the Gregorian years the
  // planner supports (1753..2199).
  virtual int FirstYear() const noexcept = 0;
  virtual int LastYear() const noexcept = 0;
  // A year from FirstYear() to LastYear(); nothing for any other or on a failure.
  virtual std::optional<CalendarYear> Year(int year) const noexcept = 0;
  // The place of a day from the first day of FirstYear() to the last of
  // LastYear(); nothing outside them.
  virtual std::optional<CalendarDay> Day(std::int64_t day) const noexcept = 0;
  // A day's date as --also-calendar shows it: the day, its month's name in a
  // date and the year ("15 Mordad 1406"); empty where Day() has nothing.
  virtual std::string DateText(std::int64_t day) const noexcept = 0;
};

struct CalendarLoad {
  std::unique_ptr<const CalendarSystem> calendar;  // set when it could be made
  std::string error;                               // otherwise: what failed, for the user
};

// What the calendars module offers; the loader hands out one for the process.
class CalendarModule {
 public:
  // The calendar with its names in the language tagged `tag` (BCP 47; empty
  // for the built-in English).
  virtual CalendarLoad Load(CalendarKind kind, std::string_view tag) const noexcept = 0;
  // The calendar the language's region prefers (CLDR); Gregorian for one
  // this program does not have.
  virtual CalendarKind Preferred(std::string_view tag) const noexcept = 0;
  // The calendar's name in the language ("Persian Calendar"); empty on a failure.
  virtual std::string DisplayName(CalendarKind kind, std::string_view tag) const noexcept = 0;

 protected:
  ~CalendarModule() = default;
};

// The module's file name, for MWV_MODULE and the loader.
inline constexpr ModuleName<CalendarModule> kCalendarModule{"calendars_icu"};

// Through the calendars module, opened on the first call; when it or ICU is
// missing, the error says which package to install.
CalendarLoad LoadCalendar(CalendarKind kind, std::string_view tag);
// Gregorian when the module cannot be opened.
CalendarKind PreferredCalendar(std::string_view tag);
// The key itself when the module cannot be opened.
std::string CalendarDisplayName(CalendarKind kind, std::string_view tag);

}  // namespace mwv
