#include "planner_file.h"

#include "year_walk.h"

namespace mwv {

std::optional<std::string> WritePlannerFile(const PlannerChoices& choices, DayEntryFormatter& formatter,
                                            FileSystem& files, const std::string& path, const DayEvents* events,
                                            const PdfRendering& pdf) {
  CreatedFile created = files.Create(path);
  if (!created.file) return created.error;
  return WritePlanner(choices, formatter, *created.file, events, pdf);
}

std::optional<std::string> InputAtOutput(const FileSystem& files, const std::string& output,
                                         const std::vector<std::string>& inputs) {
  const std::optional<FileIdentity> written = files.Identity(output);
  if (!written) return std::nullopt;
  for (const std::string& input : inputs)
    if (files.Identity(input) == written) return input;
  return std::nullopt;
}

}  // namespace mwv
