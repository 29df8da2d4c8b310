#include "cli_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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

// Where a named output goes. Putting a new file in place of a device, a pipe
// or the link that names one (/dev/null, /dev/stdout) is never what is meant,
// so those are written in place; a link to a regular file is followed, so the
// file is replaced and the link kept.
struct Target {
  std::string path;
  bool inPlace = false;
};

Target TargetOf(const std::string& path) {
  struct stat own {};
  if (::lstat(path.c_str(), &own) != 0) return {path, false};
  if (!S_ISLNK(own.st_mode)) return {path, !S_ISREG(own.st_mode) && !S_ISDIR(own.st_mode)};
  struct stat followed {};
  if (::stat(path.c_str(), &followed) != 0) return {path, false};
  if (S_ISDIR(followed.st_mode)) return {path, false};
  if (!S_ISREG(followed.st_mode)) return {path, true};
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return {path, false};
  Target target{resolved, false};
  std::free(resolved);
  return target;
}

int WriteThrough(const PlannerChoices& choices, DayEntryFormatter& formatter, OutputFile& sink, std::ostream& err) {
  const std::unique_ptr<OutlineWriter> writer = MakeOutlineWriter(choices, sink);
  WriteYear(choices, formatter, *writer);
  if (const std::optional<std::string> failure = sink.Commit()) return Report(err, *failure);
  return kExitSuccess;
}

int WriteInPlace(const PlannerChoices& choices, DayEntryFormatter& formatter, const std::string& path,
                 std::ostream& err) {
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    return Report(err, "Could not open \"" + path + "\": " + std::strerror(errno) + ".");
  }
  DescriptorSink sink(descriptor, path);
  const int result = WriteThrough(choices, formatter, sink, err);
  ::close(descriptor);
  return result;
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
  const Target target = TargetOf(settings.outputPath);
  if (target.inPlace) return WriteInPlace(choices, formatter, target.path, err);
  if (const std::optional<std::string> failure = WritePlannerFile(choices, formatter, files, target.path)) {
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
