#include "dates_loader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "icalendar_file.h"
#include "icalendar_reader.h"
#include "plain_list.h"
#include "utf8_text.h"

namespace mwv {
namespace {

std::string SystemFailure(const std::string& path, int errorNumber) {
  return "Cannot read the dates file " + path + ": " + std::strerror(errorNumber);
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  text.remove_prefix(text.size() - suffix.size());
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
    if (c != suffix[i]) return false;
  }
  return true;
}

}  // namespace

// Here, not with the reader, so that telling the kind of file needs no libical.
bool StartsAsICalendar(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    line = TrimBlanks(line);
    if (!line.empty()) return line.size() == 15 && EndsWithNoCase(line, "begin:vcalendar");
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

bool IsICalendarFile(std::string_view path, std::string_view text) {
  return EndsWithNoCase(path, ".ics") || StartsAsICalendar(text);
}

LoadedDates LoadSpecialDates(std::span<const std::string> paths, PlannerSpan span, const DatesFileReader& files) {
  SpecialDatesBuilder builder(span);
  for (const std::string& path : paths) {
    const FileText file = files.Read(path);
    if (!file.error.empty()) return LoadedDates{std::nullopt, file.error};
    const std::uint32_t index = builder.AddFile(path);
    std::optional<std::string> error = IsICalendarFile(path, file.text)
                                           ? ReadICalendarWithModule(file.text, index, builder)
                                           : ReadPlainList(file.text, index, builder);
    if (error) return LoadedDates{std::nullopt, std::move(*error)};
  }
  return LoadedDates{std::move(builder).Build(), {}};
}

}  // namespace mwv
