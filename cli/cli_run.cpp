#include "cli_run.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "calendar_months.h"
#include "date_separator.h"
#include "day_entry.h"
#include "holidays.h"
#include "planner_file.h"
#include "planner_sources.h"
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

// Every calendar's key with its name in the planner's language, the keys in a column.
int ListCalendars(const CliSettings& settings, const CliPlatform& platform) {
  std::size_t width = 0;
  for (const std::string_view key : kCalendarKeys) width = std::max(width, key.size());
  for (int kind = 0; kind < kCalendarKindCount; ++kind) {
    const std::string_view key = kCalendarKeys[static_cast<std::size_t>(kind)];
    platform.out << key << std::string(width + 2 - key.size(), ' ')
                 << CalendarDisplayName(static_cast<CalendarKind>(kind), settings.languageTag) << '\n';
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
  std::int64_t day = DaysFromCivil(CivilFromDays(first).year, kPreviewMonth, kPreviewDay);
  if (day < first || day > last.firstDay + last.length - 1) day = first;
  for (const PlannerMonth& month : months) {
    if (day < month.month.firstDay || day >= month.month.firstDay + month.month.length) continue;
    const DayNumberDate date = CivilFromDays(day);
    std::string text;
    formatter.BuildCalendarDayEntry(choices, month.year, month.month, static_cast<int>(day - month.month.firstDay + 1),
                                    WeekdayOf(date.year, date.month, date.day), date, text);
    return text;
  }
  return {};
}

int Run(const CliSettings& settings, DayEntryFormatter& formatter, const CliPlatform& platform) {
  const PlannerChoices& choices = settings.choices;
  std::ostream& err = platform.err;
  if (settings.listHolidays) return ListHolidayCodes(platform);
  if (settings.listCalendars) return ListCalendars(settings, platform);
  if (settings.preview) {
    platform.out << PreviewEntry(choices, formatter) << '\n';
    platform.out.flush();
    if (!platform.out) return Report(err, "Could not write the preview to standard output.");
    return kExitSuccess;
  }

  // Writing over a dates file would lose it for a planner made from it.
  if (settings.outputPath != kStandardOutputName) {
    if (const std::optional<std::string> input =
            InputAtOutput(platform.files, settings.outputPath, settings.datesFiles)) {
      err << kMessagePrefix << "-o " << settings.outputPath << " is the dates file " << *input
          << " (--dates): writing the planner would replace it. Name another output file.\n";
      return kExitBadOption;
    }
  }

  // The holidays and every dates file are read before anything is written;
  // the language and the zone were read with the options.
  PlannerSources sources;
  sources.language = settings.languageTag;
  sources.datesFiles = settings.datesFiles;
  sources.holidayCodes = settings.holidayCodes;
  sources.holidayTypes = settings.holidayTypes;
  const DatesLoad dates = LoadPlannerDates(sources, choices, settings.timeZone.value_or(PlannerTimeZone::Local()),
                                           settings.zoneRules.get(), {platform.datesFiles, FolderOfHolidays(platform)});
  if (const std::optional<SourceProblem>& problem = dates.problem) {
    if (problem->kind == SourceKind::DatesFiles) {
      err << kMessagePrefix << "--dates: " << problem->error << '\n';
      return kExitBadOption;
    }
    const bool asked = IsRequestProblem(problem->holidays);
    err << kMessagePrefix << (asked ? "--holidays: " : "") << problem->error << '\n';
    return asked ? kExitBadOption : kExitWriteFailed;
  }
  for (const std::string& warning : dates.warnings) err << kMessagePrefix << "warning: " << warning << '\n';
  const DayEvents* events = dates.dates.get();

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
  const CalendarNames& names = settings.names ? settings.names->Names() : EnglishNames();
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
