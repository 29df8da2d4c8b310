#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dates_loader.h"
#include "default_year.h"
#include "holidays.h"
#include "language_names.h"
#include "output_formats.h"
#include "planner_calendar.h"
#include "planner_dates.h"
#include "planner_time_zone.h"
#include "planner_words.h"
#include "zone_rules.h"

namespace mwv {

// What a planner reads beyond its choices, by name: the language, the dates
// files, the zone, the holidays. Either front end fills it in;
// PreparePlanner (planner_preparation.h) reads it.
struct PlannerSources {
  std::string language;                   // a BCP 47 tag; empty: the built-in English names
  std::vector<std::string> datesFiles;    // in the order given
  std::string timeZone;                   // an IANA name, as typed; empty: the system's
  std::vector<std::string> holidayCodes;  // as typed, "DE-BY" or "at"; each adds its holidays
  HolidayTypes holidayTypes = HolidayTypes::DaysOff();
  bool latinDigits = false;  // the language's names with ASCII digits (--digits latin)
  friend bool operator==(const PlannerSources&, const PlannerSources&) = default;
};

// What the format holds of a special date's text, from its row of the table.
EventTextLimits EventTextLimitsOf(const OutputFormatFacts& format);

// Reads the zone's rules into it; returns why they cannot be read.
std::optional<std::string> ReadZoneRules(PlannerTimeZone& zone);

// What only the system can tell of a source: a language's names, a zone's
// rules, the planner's words in the language. Each opens the module or the
// file that brings them; tests hand in fakes, and the command line the zone
// its options checked.
struct SourceLookups {
  std::function<LanguageNamesResult(std::string_view tag)> languageNames = LoadLanguageNames;
  std::function<std::optional<std::string>(PlannerTimeZone& zone)> readZone = ReadZoneRules;
  std::function<PlannerWordsLoad(std::string_view tag)> plannerWords = [](std::string_view tag) {
    return LoadPlannerWords(tag, WordsFolder());
  };
  // The planner's calendar, the one a language prefers, and today's day
  // number, for the default year of another calendar.
  std::function<CalendarLoad(CalendarKind kind, std::string_view tag)> calendar = LoadCalendar;
  std::function<CalendarKind(std::string_view tag)> preferredCalendar = PreferredCalendar;
  std::function<std::int64_t()> today = [] { return SystemToday().Today().DayCount(); };
};

// Where the sources are read from: how the dates files are read, the folder
// of the holiday files (HolidayFolder() for the installed programs), and the
// system's lookups.
struct SourceFiles {
  const DatesFileReader& datesFiles;
  std::string holidayFolder;
  SourceLookups lookups = {};
};

}  // namespace mwv
