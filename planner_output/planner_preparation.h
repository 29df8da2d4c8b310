// One way from the options and the files they name to a planner ready to
// write: the language's names first, the choices built once with them and
// refused once, then the zone, the holidays and the dates files. The command
// line, the window's Generate and the options dialog's preview all prepare
// their planners here.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calendar_names.h"
#include "day_events.h"
#include "language_names.h"
#include "planner_choices.h"
#include "planner_dates.h"
#include "planner_options.h"
#include "planner_problem.h"
#include "planner_sources.h"
#include "planner_time_zone.h"
#include "zone_rules.h"

namespace mwv {

// What a planner is asked to be: a front end's own choices (the year, the
// title, the wording), the format, and the options beyond them.
struct PlannerRequest {
  PlannerChoices window;
  OutputFormat format = OutputFormat::MindweaveModel;
  PlannerOptions options;
};

// A planner ready to write. Copies share what was read.
struct PreparedPlanner {
  PlannerChoices choices;                          // in the request's format, with the language's week
  std::shared_ptr<const LanguageNames> language;   // none: the built-in English
  PlannerTimeZone zone = PlannerTimeZone::Local();  // the one timed events are placed in, with its rules
  std::shared_ptr<const PlannerDates> dates;       // none without holidays and dates files
  // Texts cut to fit the format, and what was left out, each naming its file and line.
  std::vector<std::string> warnings;

  const CalendarNames& Names() const { return language ? language->Names() : EnglishNames(); }
  const DayEvents* Events() const { return dates.get(); }
};

// A planner, or the one problem that stops it.
struct PlannerPreparation {
  std::optional<PreparedPlanner> planner;
  std::optional<PlannerProblem> problem;  // set when there is no planner
};

// Prepares the whole planner, stopping at the first problem.
PlannerPreparation PreparePlanner(const PlannerRequest& request, const SourceFiles& files);

// The first half of PreparePlanner alone: the names, the choices and their
// refusal. What needs no dates (the command line's preview of one entry)
// stops here; ReadPlannerSources reads the rest.
PlannerPreparation PrepareChoices(const PlannerRequest& request, const SourceLookups& lookups);

// The second half: the zone, the holidays and the dates files of `sources`
// for a planner whose choices are prepared.
PlannerPreparation ReadPlannerSources(PreparedPlanner chosen, const PlannerSources& sources, const SourceFiles& files);

// A planner from the sources that can be read, and every problem: a language
// without names gives the built-in English, an unknown zone the system's,
// and each holiday code and dates file that cannot be read is left out alone,
// the others kept. Options or choices that make no planner give none.
struct PlannerWithProblems {
  std::optional<PreparedPlanner> planner;
  std::vector<PlannerProblem> problems;  // in the order of the stages, each file and code in its own
};

// Prepares planners leaving out what cannot be read, as a preview shows them,
// and reads the sources again only when what they depend on changed: the
// sources themselves, the planner's span and its format.
class LeavingOutPreparer {
 public:
  explicit LeavingOutPreparer(SourceFiles files) : files_(std::move(files)) {}

  const PlannerWithProblems& Prepare(const PlannerRequest& request);
  // What the last Prepare gave; nothing before the first.
  const PlannerWithProblems& Last() const { return last_; }

 private:
  struct ReadSources;
  SourceFiles files_;
  std::shared_ptr<ReadSources> read_;  // for the last request

  PlannerWithProblems last_;
};

}  // namespace mwv
