#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calendar_names.h"
#include "dates_loader.h"
#include "day_events.h"
#include "language_names.h"
#include "output_formats.h"
#include "planner_choices.h"
#include "planner_dates.h"
#include "planner_time_zone.h"

namespace mwv {

// What a planner reads beyond its choices, by name: the language, the dates
// files, the zone. Either front end fills it in; LoadPlannerSources reads it.
struct PlannerSources {
  std::string language;                 // a BCP 47 tag; empty: the built-in English names
  std::vector<std::string> datesFiles;  // in the order given
  std::string timeZone;                 // an IANA name, as typed; empty: the system's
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
  // The special dates, or nothing without dates files.
  const DayEvents* Events() const { return dates_.get(); }
  // Texts cut to fit the format, and what was left out, each naming its file and line.
  const std::vector<std::string>& Warnings() const { return warnings_; }

 private:
  std::shared_ptr<const LanguageNames> names_;
  std::unique_ptr<const PlannerDates> dates_;
  std::vector<std::string> warnings_;
};

// The source that could not be read.
enum class SourceKind { Language, DatesFiles, TimeZone };

struct SourcesLoad {
  std::optional<LoadedSources> loaded;  // set when every source was read
  SourceKind failed = SourceKind::Language;
  std::string error;  // otherwise: names the tag, the zone, or the file and line
};

// Reads the sources for a planner of `choices`: the language's names through
// the names module, each dates file for the planner's twelve months with its
// texts fitted to the chosen format, and a named zone checked with the zone
// module. Stops at the first problem; a module is opened only when a source
// needs it.
SourcesLoad LoadPlannerSources(const PlannerSources& sources, const PlannerChoices& choices,
                               const DatesFileReader& files);

}  // namespace mwv
