#include "planner_sources.h"

#include <utility>

#include "zone_rules.h"

namespace mwv {

EventTextLimits EventTextLimitsOf(const OutputFormatFacts& format) {
  return {format.kindOfFile, format.maxEventTextBytes, format.eventLengthReadOtherwise, format.textProblem};
}

DatesLoad LoadPlannerDates(const PlannerSources& sources, const PlannerChoices& choices, const PlannerTimeZone& zone,
                           const ZoneRules* zoneRules, const SourceFiles& files) {
  DatesLoad result;
  std::vector<HolidayDate> holidays;
  if (!sources.holidayCodes.empty()) {
    HolidayLoad load = LoadHolidays(files.holidayFolder, {sources.holidayCodes, choices.year, LastYearOf(choices),
                                                          sources.holidayTypes, sources.language});
    if (load.problem != HolidayProblem::None) {
      result.problem = SourceProblem{SourceKind::Holidays, std::move(load.error), load.problem, std::move(load.code)};
      return result;
    }
    holidays.reserve(load.holidays.size());
    for (Holiday& holiday : load.holidays) {
      const HolidayLook look{holiday.type == HolidayType::Public, static_cast<std::int16_t>(holiday.fromMinute)};
      holidays.push_back({holiday.year, holiday.month, holiday.day, std::move(holiday.name), look});
    }
  }
  if (sources.datesFiles.empty() && holidays.empty()) return result;
  const DatesRequest request{{choices.year, choices.startMonth}, zone, zoneRules};
  LoadedDates read = LoadSpecialDates(sources.datesFiles, request, files.datesFiles, holidays);
  if (!read.dates) {
    result.problem = SourceProblem{SourceKind::DatesFiles, std::move(read.error), HolidayProblem::None, {}};
    return result;
  }
  result.warnings = std::move(read.warnings);
  result.dates = std::make_unique<const PlannerDates>(std::move(*read.dates),
                                                      EventTextLimitsOf(FactsOf(choices.format)), result.warnings);
  return result;
}

SourcesLoad LoadPlannerSources(const PlannerSources& sources, const PlannerChoices& choices, const SourceFiles& files) {
  SourcesLoad result;
  const auto failed = [&result](SourceKind kind, std::string error) {
    result.problem = {kind, std::move(error), HolidayProblem::None, {}};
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
  DatesLoad dates = LoadPlannerDates(sources, choices, zone, rules.rules.get(), files);
  if (dates.problem) {
    result.problem = std::move(*dates.problem);
    return result;
  }
  result.loaded.emplace(std::move(names), std::move(dates.dates), std::move(dates.warnings));
  return result;
}

}  // namespace mwv
