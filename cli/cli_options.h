// cli/: the command-line generator mwvcalgen-cli. Its options are declared
// here (cli_options.cpp, in the groups --help lists) and read into the
// PlannerChoices the window would hold, each value by its reader in
// option_values.h; cli_run.h then previews or writes them through the same
// core, with no display and no Qt.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "default_year.h"
#include "holidays.h"
#include "language_names.h"
#include "planner_calendar.h"
#include "planner_choices.h"
#include "planner_time_zone.h"
#include "zone_rules.h"

namespace CLI {
class App;
}

namespace mwv::cli {

inline constexpr std::string_view kProgramName = "mwvcalgen-cli";
// Every message to standard error starts with this.
inline constexpr std::string_view kMessagePrefix = "mwvcalgen-cli: ";
// The output name that stands for standard output.
inline constexpr std::string_view kStandardOutputName = "-";

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitWriteFailed = 1;
inline constexpr int kExitBadOption = 2;

// What one run of the generator is asked to do.
struct CliSettings {
  PlannerChoices choices;
  // Names of the language asked for, looked up once; none: the built-in English.
  std::shared_ptr<const LanguageNames> names;
  std::string outputPath;                // the file to write, or "-" for standard output
  std::optional<std::string> separator;  // none: the locale's, read for every entry
  std::vector<std::string> datesFiles;   // special dates, in the order given
  bool preview = false;                  // print one entry instead of writing
  // The zone timed events with a zone go on their dates in; none: the system's, at the run.
  std::optional<PlannerTimeZone> timeZone;
  // The rules of timeZone, read when its name was checked, so a run reads them once.
  std::shared_ptr<const ZoneRules> zoneRules;
  // Public holidays: the codes of countries and regions as the data spells
  // them, in the order given, and their types; whether the data has them is
  // asked when the run loads them.
  std::vector<std::string> holidayCodes;
  HolidayTypes holidayTypes = HolidayTypes::DaysOff();
  // The language the holidays are named in: --language's tag, empty for English.
  std::string languageTag;
  bool listHolidays = false;  // print every holiday code instead of writing
  bool listCalendars = false;  // print every calendar with its name instead of writing
};

// What only the system can tell of a value: whether a language has names,
// whether a zone has rules. Each opens the module that brings its library, so
// the options are read without them and asked of these afterwards, at most
// once an option. Tests hand in fakes.
struct SystemLookups {
  std::function<LanguageNamesResult(std::string_view tag)> languageNames = LoadLanguageNames;
  std::function<ZoneRulesLoad(const PlannerTimeZone& zone)> zoneRules = LoadZoneRules;
  // The planner's calendar, the one a language prefers, and today's day
  // number, for the default year of another calendar.
  std::function<CalendarLoad(CalendarKind kind, std::string_view tag)> calendar = LoadCalendar;
  std::function<CalendarKind(std::string_view tag)> preferredCalendar = PreferredCalendar;
  std::function<std::int64_t()> today = [] { return SystemToday().Today().DayCount(); };
};

// The outcome of reading the command line: either settings to run, or an exit
// code with the text to print (help and version on standard output, errors on
// standard error).
struct CliParse {
  std::optional<CliSettings> settings;
  int exitCode = kExitSuccess;
  std::string standardOutput;
  std::string standardError;
};

// Reads the arguments after the program name, then asks `lookups` about the
// language and the zone they name. `defaultYear` is the year used when none is
// given (and in the help's heading examples).
CliParse ParseCliOptions(const std::vector<std::string>& arguments, int defaultYear, const SystemLookups& lookups = {});

// Hands `describe` the options exactly as ParseCliOptions declares them, for
// tools that describe them elsewhere (the shell completion).
void DescribeOptions(int defaultYear, const std::function<void(const CLI::App&)>& describe);

// The help's list of the twelve month heading forms, each with its heading for
// August of the year in the given year format.
std::string HeadingFormsHelp(int year, YearFormat yearFormat);

}  // namespace mwv::cli
