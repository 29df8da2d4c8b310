#include "cli_run.h"

#include <optional>
#include <string>

#include "date_separator.h"
#include "day_entry.h"
#include "generate_command.h"
#include "year_walk.h"

namespace mwv::cli {
namespace {

int Report(std::ostream& err, const std::string& failure) {
  err << kMessagePrefix << failure << '\n';
  return kExitWriteFailed;
}

int Run(const CliSettings& settings, DayEntryFormatter& formatter, FileSystem& files, OutputFile& standardOutput,
        std::ostream& out, std::ostream& err) {
  const PlannerChoices& choices = settings.choices;
  if (settings.preview) {
    out << formatter.BuildPreviewEntry(choices).text << '\n';
    out.flush();
    if (!out) return Report(err, "Could not write the preview to standard output.");
    return kExitSuccess;
  }
  const std::optional<std::string> failure =
      settings.outputPath == kStandardOutputName
          ? WritePlanner(choices, formatter, standardOutput)
          : WritePlannerFile(choices, formatter, files, settings.outputPath);
  if (failure) return Report(err, *failure);
  return kExitSuccess;
}

}  // namespace

int RunCli(const CliSettings& settings, FileSystem& files, OutputFile& standardOutput, std::ostream& out,
           std::ostream& err) {
  const CalendarNames& names = settings.names ? settings.names->Names() : EnglishNames();
  if (settings.separator) {
    const FixedDateSeparator separator(*settings.separator);
    DayEntryFormatter formatter(separator, names);
    return Run(settings, formatter, files, standardOutput, out, err);
  }
  const LocaleDateSeparator separator;
  DayEntryFormatter formatter(separator, names);
  return Run(settings, formatter, files, standardOutput, out, err);
}

}  // namespace mwv::cli
