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

}  // namespace mwv
