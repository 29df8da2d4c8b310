#include "cli_run.h"

#include <memory>
#include <optional>
#include <string>

#include "date_separator.h"
#include "day_entry.h"
#include "generate_command.h"
#include "outline_writer.h"
#include "year_walk.h"

namespace mwv::cli {
namespace {

int Report(std::ostream& err, const std::string& failure) {
  err << kMessagePrefix << failure << '\n';
  return kExitWriteFailed;
}

int WriteThrough(const PlannerChoices& choices, DayEntryFormatter& formatter, OutputFile& sink, std::ostream& err) {
  const std::unique_ptr<OutlineWriter> writer = MakeOutlineWriter(choices, sink);
  WriteYear(choices, formatter, *writer);
  if (const std::optional<std::string> failure = sink.Commit()) return Report(err, *failure);
  return kExitSuccess;
}

int Run(const CliSettings& settings, DayEntryFormatter& formatter, FileSystem& files, OutputFile& standardOutput,
        std::ostream& out, std::ostream& err) {
  const PlannerChoices& choices = settings.choices;
  if (settings.preview) {
    out << formatter.BuildDayEntry(choices, choices.edYear, 8, 6) << '\n';
    out.flush();
    if (!out) return Report(err, "Could not write the preview to standard output.");
    return kExitSuccess;
  }
  if (settings.outputPath == kStandardOutputName) return WriteThrough(choices, formatter, standardOutput, err);
  if (const std::optional<std::string> failure = WritePlannerFile(choices, formatter, files, settings.outputPath)) {
    return Report(err, *failure);
  }
  return kExitSuccess;
}

}  // namespace

int RunCli(const CliSettings& settings, FileSystem& files, OutputFile& standardOutput, std::ostream& out,
           std::ostream& err) {
  if (settings.separator) {
    const FixedDateSeparator separator(*settings.separator);
    DayEntryFormatter formatter(separator);
    return Run(settings, formatter, files, standardOutput, out, err);
  }
  const LocaleDateSeparator separator;
  DayEntryFormatter formatter(separator);
  return Run(settings, formatter, files, standardOutput, out, err);
}

}  // namespace mwv::cli
