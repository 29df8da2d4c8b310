#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar.h"
#include "planner_time_zone.h"
#include "special_dates.h"
#include "zone_rules.h"

namespace mwv {

struct FileText {
  std::string text;
  std::string error;  // names the file and the system's reason; empty when read
};

// Where dates files come from: the file system, or memory in tests.
class DatesFileReader {
 public:
  virtual ~DatesFileReader() = default;
  virtual FileText Read(const std::string& path) const = 0;
};

// Reads whole files, pipes included, up to kMaxDatesFileBytes.
class PosixDatesFileReader final : public DatesFileReader {
 public:
  FileText Read(const std::string& path) const override;
};

// Larger files are refused: /dev/zero or a runaway pipe must not fill memory.
inline constexpr std::size_t kMaxDatesFileBytes = 64u << 20;

// A file is read as iCalendar when its name ends in .ics (any case) or its
// first line that is not blank is BEGIN:VCALENDAR; else as a plain list.
bool IsICalendarFile(std::string_view path, std::string_view text);

// Whether the text's first line that is not blank is BEGIN:VCALENDAR.
bool StartsAsICalendar(std::string_view text);

struct LoadedDates {
  std::optional<SpecialDates> dates;  // set when every file was read
  std::string error;                  // the first problem, for the user, otherwise
  // The file it is in, by its place among the paths, and its line there (0:
  // the whole file); no file when a holiday was refused.
  std::optional<std::size_t> failedFile;
  int failedLine = 0;
  std::vector<std::string> warnings;  // what was left out, each naming its file and line
};

// What the dates are read for: the planner's twelve months, and the zone
// its timed events are placed in.
struct DatesRequest {
  PlannerSpan span;
  PlannerTimeZone zone;  // its rules read when a time first needs them, if not before
};

// A public holiday, from the holiday data.
struct HolidayDate {
  CivilDate date;
  std::string name;
  HolidayLook look = {};
};

// What messages call the holidays, as they call a file by its name.
inline constexpr std::string_view kHolidaysName = "holidays";

// Adds the holidays of the span, in the order given (the others are left
// out), then reads every file, in command-line order, for the request. A
// holiday whose name is empty or not one line of UTF-8 fails the load with a
// message naming it.
LoadedDates LoadSpecialDates(std::span<const std::string> paths, const DatesRequest& request,
                             const DatesFileReader& files, std::span<const HolidayDate> holidays = {});

}  // namespace mwv
