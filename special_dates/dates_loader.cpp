#include "dates_loader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "ascii_text.h"
#include "icalendar_reader.h"
#include "plain_list.h"
#include "text_lines.h"
#include "utf8_text.h"

namespace mwv {
namespace {

std::string SystemFailure(const std::string& path, int errorNumber) {
  return "Cannot read the dates file " + path + ": " + std::strerror(errorNumber);
}

std::string DateText(const HolidayDate& holiday) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", holiday.date.Year(), holiday.date.Month(), holiday.date.Day());
  return text;
}

// What is wrong with a holiday, for a message after "holidays: ", or nothing.
std::optional<std::string> HolidayProblem(const HolidayDate& holiday) {
  const std::string what = "the name of the holiday on " + DateText(holiday);
  if (TrimBlanks(holiday.name).empty()) return "the holiday on " + DateText(holiday) + " has no name";
  if (FirstMalformedUtf8(holiday.name)) return what + " is not valid UTF-8";
  if (const auto control = FirstControlCharacter(holiday.name)) {
    return what + " holds the control character " + CodePointName(*control);
  }
  return std::nullopt;
}

// Adds the holidays of the span as events of their own "file", before any
// dates file, so that messages name them as such.
std::optional<std::string> AddHolidays(std::span<const HolidayDate> holidays, SpecialDatesBuilder& builder) {
  if (holidays.empty()) return std::nullopt;
  const std::string name(kHolidaysName);
  const std::uint32_t file = builder.AddFile(name);
  for (const HolidayDate& holiday : holidays) {
    if (auto problem = HolidayProblem(holiday)) return name + ": " + *problem;
    const int day = DayOfSpan(builder.Span(), holiday.date);
    if (day < 0) continue;
    const std::uint32_t event = builder.AddEvent(std::string(TrimBlanks(holiday.name)), DayEventKind::Holiday, file, 0);
    builder.SetHolidayLook(event, holiday.look);
    if (!builder.AddOccurrence(event, day, DayPart{})) return name + ": " + std::string(kTooManyDays);
  }
  return std::nullopt;
}

}  // namespace

// Here, not with the reader, so that telling the kind of file needs no libical.
bool StartsAsICalendar(std::string_view text) {
  text = WithoutByteOrderMark(text);
  while (!text.empty()) {
    const std::string_view line = TrimBlanks(TakeLine(text));
    if (!line.empty()) return EqualsIgnoringAsciiCase(line, "BEGIN:VCALENDAR");
  }
  return false;
}

FileText PosixDatesFileReader::Read(const std::string& path) const {
  FileText result;
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    result.error = SystemFailure(path, errno);
    return result;
  }
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      result.error = SystemFailure(path, errno);  // EISDIR for a folder
      break;
    }
    if (result.text.size() + static_cast<std::size_t>(got) > kMaxDatesFileBytes) {
      result.error = "Cannot read the dates file " + path + ": it is larger than 64 MiB";
      break;
    }
    result.text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(descriptor);
  if (!result.error.empty()) result.text.clear();
  return result;
}

namespace {

// The line a reader's message names after the file's name ("dates.txt, line
// 12: ..."), as both readers write it, or 0. The iCalendar reader's messages
// cross its module's boundary as text, so the line is read back from them.
int LineNamedIn(std::string_view message, std::string_view path) {
  constexpr std::string_view kLine = ", line ";
  if (!message.starts_with(path) || !message.substr(path.size()).starts_with(kLine)) return 0;
  message.remove_prefix(path.size() + kLine.size());
  int line = 0;
  for (const char c : message) {
    if (c < '0' || c > '9' || line > 100'000'000) break;
    line = line * 10 + (c - '0');
  }
  return line;
}

}  // namespace

bool IsICalendarFile(std::string_view path, std::string_view text) {
  return EndsWithIgnoringAsciiCase(path, ".ics") || StartsAsICalendar(text);
}

LoadedDates LoadSpecialDates(std::span<const std::string> paths, const DatesRequest& request,
                             const DatesFileReader& files, std::span<const HolidayDate> holidays) {
  SpecialDatesBuilder builder(request.span);
  if (auto error = AddHolidays(holidays, builder)) return LoadedDates{std::nullopt, std::move(*error), {}, 0, {}};
  std::vector<std::string> warnings;
  PlannerTimeZone zone = request.zone;  // a copy shares the rules
  for (std::size_t place = 0; place < paths.size(); ++place) {
    const std::string& path = paths[place];
    const FileText file = files.Read(path);
    if (!file.error.empty()) return LoadedDates{std::nullopt, file.error, place, 0, {}};
    const std::uint32_t index = builder.AddFile(path);
    std::optional<std::string> error = IsICalendarFile(path, file.text)
                                           ? ReadICalendarWithModule(file.text, index, builder, zone, warnings)
                                           : ReadPlainList(file.text, index, builder);
    if (error) return LoadedDates{std::nullopt, *error, place, LineNamedIn(*error, path), {}};
  }
  return LoadedDates{std::move(builder).Build(), {}, std::nullopt, 0, std::move(warnings)};
}

}  // namespace mwv
