#include "planner_sources.h"

#include <utility>

#include "zone_rules.h"

namespace mwv {

EventTextLimits EventTextLimitsOf(const OutputFormatFacts& format) {
  return {format.kindOfFile, format.maxEventTextBytes, format.eventLengthReadOtherwise, format.textProblem};
}

SourcesLoad LoadPlannerSources(const PlannerSources& sources, const PlannerChoices& choices,
                               const DatesFileReader& files) {
  SourcesLoad result;
  const auto failed = [&result](SourceKind kind, std::string error) {
    result.failed = kind;
    result.error = std::move(error);
    return std::move(result);
  };
  std::shared_ptr<const LanguageNames> names;
  if (!sources.language.empty()) {
    LanguageNamesResult language = LoadLanguageNames(sources.language);
    if (!language.names) return failed(SourceKind::Language, std::move(language.error));
    names = std::move(language.names);
  }
  // A zone is checked even with no dates to place, as the command line does;
  // the rules read then are the ones the dates are placed with.
  PlannerTimeZone zone = PlannerTimeZone::Local();
  ZoneRulesLoad rules;
  if (!sources.timeZone.empty()) {
    const std::optional<PlannerTimeZone> named = PlannerTimeZone::Named(sources.timeZone);
    if (!named) return failed(SourceKind::TimeZone, UnknownZone(sources.timeZone));
    rules = LoadZoneRules(*named);
    if (!rules.rules) return failed(SourceKind::TimeZone, std::move(rules.error));
    zone = *named;
  }
  std::unique_ptr<const PlannerDates> dates;
  std::vector<std::string> warnings;
  if (!sources.datesFiles.empty()) {
    const DatesRequest request{{choices.year, choices.startMonth}, zone, rules.rules.get()};
    LoadedDates read = LoadSpecialDates(sources.datesFiles, request, files);
    if (!read.dates) return failed(SourceKind::DatesFiles, std::move(read.error));
    warnings = std::move(read.warnings);
    dates = std::make_unique<const PlannerDates>(std::move(*read.dates), EventTextLimitsOf(FactsOf(choices.format)),
                                                 warnings);
  }
  result.loaded.emplace(std::move(names), std::move(dates), std::move(warnings));
  return result;
}

}  // namespace mwv
