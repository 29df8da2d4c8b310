// cli/: the command-line generator mwvcalgen-cli. Its options are declared
// here (cli_options.cpp, in the groups --help lists) and read into the core's
// PlannerRequest (the choices the window would hold and the PlannerOptions
// beyond them), each value by its reader in option_values.h, and prepared by
// the core's PrepareChoices; cli_run.h then previews or writes them through
// the same core, with no display and no Qt.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "planner_preparation.h"
#include "planner_sources.h"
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
  // The planner, in the core's own terms: the choices the window also has,
  // the format, and the options beyond them with the sources they name.
  PlannerRequest request;
  // Its names and choices, prepared once the options were read (PrepareChoices).
  PreparedPlanner chosen;
  std::string outputPath;                // the file to write, or "-" for standard output
  std::optional<std::string> separator;  // none: the locale's, read for every entry
  bool preview = false;                  // print one entry instead of writing
  // The zone the sources name, with the rules read when its name was
  // checked, so a run reads them once.
  std::optional<PlannerTimeZone> zone;
  bool listHolidays = false;  // print every holiday code instead of writing
  bool listCalendars = false;  // print every calendar with its name instead of writing

  const PlannerChoices& Choices() const { return chosen.choices; }
};

// What only the system can tell of a value: whether a language has names,
// whether a zone has rules. Each opens the module that brings its library, so
// the options are read without them and asked of these afterwards, at most
// once an option. Tests hand in fakes.
using SystemLookups = SourceLookups;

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
