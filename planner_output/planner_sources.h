#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calendar_names.h"
#include "dates_loader.h"
#include "day_events.h"
#include "holidays.h"
#include "language_names.h"
#include "output_formats.h"
#include "planner_choices.h"
#include "planner_dates.h"
#include "planner_time_zone.h"

namespace mwv {

// What a planner reads beyond its choices, by name: the language, the dates
// files, the zone, the holidays. Either front end fills it in;
// LoadPlannerSources reads it.
struct PlannerSources {
  std::string language;                   // a BCP 47 tag; empty: the built-in English names
  std::vector<std::string> datesFiles;    // in the order given
  std::string timeZone;                   // an IANA name, as typed; empty: the system's
  std::vector<std::string> holidayCodes;  // as typed, "DE-BY" or "at"; each adds its holidays
  HolidayTypes holidayTypes = HolidayTypes::DaysOff();
  friend bool operator==(const PlannerSources&, const PlannerSources&) = default;
};

// What the format holds of a special date's text, from its row of the table.
EventTextLimits EventTextLimitsOf(const OutputFormatFacts& format);

// The sources read, ready to write with.
class LoadedSources {
 public:
  LoadedSources(std::shared_ptr<const LanguageNames> names, std::unique_ptr<const PlannerDates> dates,
                std::vector<std::string> warnings)
      : names_(std::move(names)), dates_(std::move(dates)), warnings_(std::move(warnings)) {}

  // The language's names; the built-in English when none was asked for.
  const CalendarNames& Names() const { return names_ ? names_->Names() : EnglishNames(); }
  // The holidays and special dates, or nothing without holidays and dates files.
  const DayEvents* Events() const { return dates_.get(); }
  // Texts cut to fit the format, and what was left out, each naming its file and line.
  const std::vector<std::string>& Warnings() const { return warnings_; }

 private:
  std::shared_ptr<const LanguageNames> names_;
  std::unique_ptr<const PlannerDates> dates_;
  std::vector<std::string> warnings_;
};

// The source that could not be read.
enum class SourceKind { Language, DatesFiles, TimeZone, Holidays };

struct SourceProblem {
  SourceKind kind = SourceKind::Language;
  std::string error;  // names the tag, the zone, the code, or the file and line
  // For the holidays: what was wrong, and the code it is about, if one is.
  HolidayProblem holidays = HolidayProblem::None;
  std::string holidayCode;
};

struct SourcesLoad {
  std::optional<LoadedSources> loaded;  // set when every source was read
  SourceProblem problem;                // otherwise
};

// Where the sources are read from: how the dates files are read, and the
// folder of the holiday files (HolidayFolder() for the installed programs).
struct SourceFiles {
  const DatesFileReader& datesFiles;
  std::string holidayFolder;
};

// Reads the sources for a planner of `choices`: the language's names through
// the names module, a named zone checked with the zone module, then the
// holidays and dates files (LoadPlannerDates). Stops at the first problem; a
// module is opened only when a source needs it.
SourcesLoad LoadPlannerSources(const PlannerSources& sources, const PlannerChoices& choices, const SourceFiles& files);

struct DatesLoad {
  std::unique_ptr<const PlannerDates> dates;  // none without holidays and dates files
  std::vector<std::string> warnings;
  std::optional<SourceProblem> problem;  // the holidays' or a dates file's
};

// The holidays of the codes (named in the sources' language) over the
// planner's years, then each dates file for its twelve months, timed events
// placed in `zone` (with its rules when they are read already), every text
// fitted to the chosen format. The holidays come first among a day's dates.
DatesLoad LoadPlannerDates(const PlannerSources& sources, const PlannerChoices& choices, const PlannerTimeZone& zone,
                           const ZoneRules* zoneRules, const SourceFiles& files);

}  // namespace mwv
