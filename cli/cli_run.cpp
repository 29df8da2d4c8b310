#include "cli_run.h"

#include <optional>
#include <string>

#include "date_separator.h"
#include "day_entry.h"
#include "planner_file.h"
#include "year_walk.h"

namespace mwv::cli {
namespace {

int Report(std::ostream& err, const std::string& failure) {
  err << kMessagePrefix << failure << '\n';
  return kExitWriteFailed;
}

int Run(const CliSettings& settings, DayEntryFormatter& formatter, const CliPlatform& platform) {
  const PlannerChoices& choices = settings.choices;
  std::ostream& err = platform.err;
  if (settings.preview) {
    platform.out << formatter.BuildPreviewEntry(choices).text << '\n';
    platform.out.flush();
    if (!platform.out) return Report(err, "Could not write the preview to standard output.");
    return kExitSuccess;
  }

  // Every dates file is read before anything is written.
  std::optional<PlannerDates> dates;
  if (!settings.datesFiles.empty()) {
    const DatesRequest request{{choices.year, choices.startMonth},
                               settings.timeZone.value_or(PlannerTimeZone::Local()),
                               settings.zoneRules.get()};
    LoadedDates loaded = LoadSpecialDates(settings.datesFiles, request, platform.datesFiles);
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

EventTextLimits EventTextLimitsOf(const OutputFormatFacts& format) {
  return {format.kindOfFile, format.maxEventTextBytes, format.eventLengthReadOtherwise, format.textProblem};
}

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
