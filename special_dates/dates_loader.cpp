#include "dates_loader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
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

// Rules read before the dates, handed on as they are.
class GivenZoneRules final : public PlannerZoneRules {
 public:
  explicit GivenZoneRules(const ZoneRules& rules) : rules_(rules) {}
  const ZoneRules* Rules(std::string&) noexcept override { return &rules_; }

 private:
  const ZoneRules& rules_;
};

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

bool IsICalendarFile(std::string_view path, std::string_view text) {
  return EndsWithIgnoringAsciiCase(path, ".ics") || StartsAsICalendar(text);
}

LoadedDates LoadSpecialDates(std::span<const std::string> paths, const DatesRequest& request,
                             const DatesFileReader& files) {
  SpecialDatesBuilder builder(request.span);
  std::vector<std::string> warnings;
  ZoneRulesOnFirstUse onFirstUse(request.zone);
  std::optional<GivenZoneRules> given;
  if (request.zoneRules != nullptr) given.emplace(*request.zoneRules);
  PlannerZoneRules& zone = given ? static_cast<PlannerZoneRules&>(*given) : onFirstUse;
  for (const std::string& path : paths) {
    const FileText file = files.Read(path);
    if (!file.error.empty()) return LoadedDates{std::nullopt, file.error, {}};
    const std::uint32_t index = builder.AddFile(path);
    std::optional<std::string> error = IsICalendarFile(path, file.text)
                                           ? ReadICalendarWithModule(file.text, index, builder, zone, warnings)
                                           : ReadPlainList(file.text, index, builder);
    if (error) return LoadedDates{std::nullopt, std::move(*error), {}};
  }
  return LoadedDates{std::move(builder).Build(), {}, std::move(warnings)};
}

}  // namespace mwv
