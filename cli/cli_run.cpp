#include "cli_run.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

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

// The holidays the options ask for, over the planner's years; nothing with
// the exit code when they cannot be had.
std::optional<std::vector<HolidayDate>> LoadAskedHolidays(const CliSettings& settings, const CliPlatform& platform,
                                                          int& exitCode) {
  std::vector<HolidayDate> dates;
  if (settings.holidayCodes.empty()) return dates;
  const PlannerChoices& choices = settings.choices;
  const HolidayLoad load = LoadHolidays(
      FolderOfHolidays(platform),
      {settings.holidayCodes, choices.year, LastYearOf(choices), settings.holidayTypes, settings.languageTag});
  if (load.problem != HolidayProblem::None) {
    exitCode = IsRequestProblem(load.problem) ? kExitBadOption : kExitWriteFailed;
    platform.err << kMessagePrefix << (IsRequestProblem(load.problem) ? "--holidays: " : "") << load.error << '\n';
    return std::nullopt;
  }
  dates.reserve(load.holidays.size());
  for (const Holiday& holiday : load.holidays) dates.push_back({holiday.year, holiday.month, holiday.day, holiday.name});
  return dates;
}

int Run(const CliSettings& settings, DayEntryFormatter& formatter, const CliPlatform& platform) {
  const PlannerChoices& choices = settings.choices;
  std::ostream& err = platform.err;
  if (settings.listHolidays) return ListHolidayCodes(platform);
  if (settings.preview) {
    platform.out << formatter.BuildPreviewEntry(choices).text << '\n';
    platform.out.flush();
    if (!platform.out) return Report(err, "Could not write the preview to standard output.");
    return kExitSuccess;
  }

  // The holidays and every dates file are read before anything is written.
  int refused = kExitSuccess;
  const std::optional<std::vector<HolidayDate>> holidays = LoadAskedHolidays(settings, platform, refused);
  if (!holidays) return refused;
  std::optional<PlannerDates> dates;
  if (!settings.datesFiles.empty() || !holidays->empty()) {
    const DatesRequest request{{choices.year, choices.startMonth},
                               settings.timeZone.value_or(PlannerTimeZone::Local()),
                               settings.zoneRules.get()};
    LoadedDates loaded = LoadSpecialDates(settings.datesFiles, request, platform.datesFiles, *holidays);
    if (!loaded.dates) {
      err << kMessagePrefix << "--dates: " << loaded.error << '\n';
      return kExitBadOption;
    }
    std::vector<std::string> warnings = std::move(loaded.warnings);
    dates.emplace(std::move(*loaded.dates), EventTextLimitsOf(FactsOf(choices.format)), warnings);
    for (const std::string& warning : warnings) err << kMessagePrefix << "warning: " << warning << '\n';
  }
  const DayEvents* events = dates ? &*dates : nullptr;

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
