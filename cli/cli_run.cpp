#include "cli_run.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calendar_months.h"
#include "date_separator.h"
#include "day_entry.h"
#include "holidays.h"
#include "planner_file.h"
#include "planner_preparation.h"
#include "zone_rules.h"
#include "year_walk.h"

namespace mwv::cli {
namespace {

int Report(std::ostream& err, const std::string& failure) {
  err << kMessagePrefix << failure << '\n';
  return kExitWriteFailed;
}

std::string FolderOfHolidays(const CliPlatform& platform) {
  return platform.holidayFolder.empty() ? HolidayFolder() : platform.holidayFolder;
}

// Every code with its name, one a line, the codes in a column.
int ListHolidayCodes(const CliPlatform& platform) {
  const HolidayCodeList list = HolidayCodes(FolderOfHolidays(platform));
  if (!list.error.empty()) return Report(platform.err, list.error);
  std::size_t width = 0;
  for (const HolidayIndexEntry& entry : list.codes) width = std::max(width, entry.code.size());
  for (const HolidayIndexEntry& entry : list.codes) {
    platform.out << entry.code << std::string(width + 2 - entry.code.size(), ' ') << entry.name << '\n';
  }
  platform.out.flush();
  if (!platform.out) return Report(platform.err, "Could not write the holiday codes to standard output.");
  return kExitSuccess;
}

// What the command line adds to a problem of the sources: the option it is
// about and, for a code, where the codes are listed. The exit code: 2 for a
// problem in what was asked, 1 for one in the installation.
int ReportSourceProblem(std::ostream& err, const PlannerProblem& problem) {
  switch (problem.kind) {
    case ProblemKind::DatesFile:
      err << kMessagePrefix << "--dates: " << problem.message << '\n';
      return kExitBadOption;
    case ProblemKind::TimeZone:
      err << kMessagePrefix << "--time-zone: " << problem.message << '\n';
      return kExitBadOption;
    case ProblemKind::Holidays: {
      const bool asked = IsRequestProblem(problem.holidays);
      std::string_view hint;
      if (problem.holidays == HolidayProblem::UnknownCode) hint = ": --holidays list shows the codes there are";
      if (problem.holidays == HolidayProblem::MalformedCode) hint = "; --holidays list shows them";
      err << kMessagePrefix << (asked ? "--holidays: " : "") << problem.message << hint << '\n';
      return asked ? kExitBadOption : kExitWriteFailed;
    }
    default:
      err << kMessagePrefix << problem.message << '\n';
      return kExitBadOption;
  }
}

// Every calendar's key with its name in the planner's language, the keys in a column.
int ListCalendars(const CliSettings& settings, const CliPlatform& platform) {
  std::size_t width = 0;
  for (const std::string_view key : kCalendarKeys) width = std::max(width, key.size());
  for (int kind = 0; kind < kCalendarKindCount; ++kind) {
    const std::string_view key = kCalendarKeys[static_cast<std::size_t>(kind)];
    platform.out << key << std::string(width + 2 - key.size(), ' ')
                 << CalendarDisplayName(static_cast<CalendarKind>(kind), settings.request.options.sources.language)
                 << '\n';
  }
  platform.out.flush();
  if (!platform.out) return Report(platform.err, "Could not write the calendars to standard output.");
  return kExitSuccess;
}

// The entry of the day on 6 August in the Gregorian year the planner's
// calendar year begins in, or of its first day when that is not in the planner.
std::string PreviewEntry(const PlannerChoices& choices, DayEntryFormatter& formatter) {
  if (!InOtherCalendar(choices)) return formatter.BuildPreviewEntry(choices).text;
  const std::vector<PlannerMonth> months = PlannerCalendarMonths(choices);
  if (months.empty()) return {};
  const CalendarMonth& last = months.back().month;
  const std::int64_t first = months.front().month.firstDay;
  std::int64_t day = PreviewDate(CivilDate::FromDayCount(first).Year()).DayCount();
  if (day < first || day > last.firstDay + last.length - 1) day = first;
  for (const PlannerMonth& month : months) {
    if (day < month.month.firstDay || day >= month.month.firstDay + month.month.length) continue;
    const CivilDate date = CivilDate::FromDayCount(day);
    std::string text;
    formatter.BuildCalendarDayEntry(choices, month.year, month.month, static_cast<int>(day - month.month.firstDay + 1),
                                    date.Weekday(), date, text);
    return text;
  }
  return {};
}

int Run(const CliSettings& settings, DayEntryFormatter& formatter, const CliPlatform& platform) {
  std::ostream& err = platform.err;
  if (settings.listHolidays) return ListHolidayCodes(platform);
  if (settings.listCalendars) return ListCalendars(settings, platform);
  if (settings.preview) {
    platform.out << PreviewEntry(settings.Choices(), formatter) << '\n';
    platform.out.flush();
    if (!platform.out) return Report(err, "Could not write the preview to standard output.");
    return kExitSuccess;
  }

  // Writing over a dates file would lose it for a planner made from it.
  const std::vector<std::string>& datesFiles = settings.request.options.sources.datesFiles;
  if (settings.outputPath != kStandardOutputName) {
    if (const std::optional<std::string> input = InputAtOutput(platform.files, settings.outputPath, datesFiles)) {
      err << kMessagePrefix << "-o " << settings.outputPath << " is the dates file " << *input
          << " (--dates): writing the planner would replace it. Name another output file.\n";
      return kExitBadOption;
    }
  }

  // The zone, the holidays and every dates file are read before anything is
  // written; the language was read with the options, and the zone's rules
  // when its name was checked.
  SourceLookups lookups;
  if (settings.zone) {
    lookups.readZone = [&settings](PlannerTimeZone& zone) -> std::optional<std::string> {
      zone = *settings.zone;
      return std::nullopt;
    };
  }
  const PlannerPreparation prepared = ReadPlannerSources(settings.chosen, settings.request.options.sources,
                                                         {platform.datesFiles, FolderOfHolidays(platform), lookups});
  if (!prepared.planner) return ReportSourceProblem(err, *prepared.problem);
  for (const std::string& warning : prepared.planner->warnings) err << kMessagePrefix << "warning: " << warning << '\n';
  const PlannerChoices& choices = prepared.planner->choices;
  const DayEvents* events = prepared.planner->Events();

  const PdfRendering pdf{
      platform.pdfRenderer, std::string(kProgramName) + " " + MWV_VERSION,
      [&err](const std::string& warning) { err << kMessagePrefix << "warning: " << warning << '\n'; }};
  const std::optional<std::string> failure =
      settings.outputPath == kStandardOutputName
          ? WritePlanner(choices, formatter, platform.standardOutput, events, pdf)
          : WritePlannerFile(choices, formatter, platform.files, settings.outputPath, events, pdf);
  if (failure) return Report(err, *failure);
  return kExitSuccess;
}

}  // namespace

int RunCli(const CliSettings& settings, const CliPlatform& platform) {
  const CalendarNames& names = settings.chosen.Names();
  if (settings.separator) {
    const FixedDateSeparator separator(*settings.separator);
    DayEntryFormatter formatter(separator, names);
    return Run(settings, formatter, platform);
  }
  const LocaleDateSeparator separator;
  DayEntryFormatter formatter(separator, names);
  return Run(settings, formatter, platform);
}

}  // namespace mwv::cli
