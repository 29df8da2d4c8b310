// The file: its events in the order written, each turned into a special
// event on its days; every message names the file and the line.
#include "icalendar_file.h"

#include <utility>
#include <vector>

#include "calendar.h"
#include "ical_components.h"
#include "ical_content_lines.h"
#include "ical_libical.h"
#include "ical_occurrences.h"
#include "ical_planner_days.h"
#include "ical_repeats.h"
#include "ical_time.h"
#include "utf8_text.h"

namespace mwv {
namespace {

using namespace ical;

// A summary as one line: line breaks, tabs and other control characters
// become blanks, and blanks at either end go.
std::string OneLine(std::string_view summary) {
  std::string line;
  line.reserve(summary.size());
  for (std::size_t i = 0; i < summary.size(); ++i) {
    const auto byte = static_cast<unsigned char>(summary[i]);
    if (byte < 0x20 || byte == 0x7F) {
      if (byte == '\r' && i + 1 < summary.size() && summary[i + 1] == '\n') continue;  // CR LF is one break
      line += ' ';
    } else if (byte == 0xC2 && i + 1 < summary.size() && static_cast<unsigned char>(summary[i + 1]) <= 0x9F) {
      line += ' ';  // C1 control character
      ++i;
    } else {
      line += static_cast<char>(byte);
    }
  }
  return std::string(TrimBlanks(line));
}

// The starts worth expanding repeat rules for: the span, and room for the
// start's zone to be a day off the planner's either way.
SpanSeconds RuleReach(const SpecialDatesBuilder& dates) {
  const std::int64_t firstDay = dates.Span().First().DayCount();
  const std::int64_t lastDay = firstDay + dates.DayCount() - 1;
  return SpanSeconds{(firstDay - 2) * kDay, (lastDay + 3) * kDay};
}

// Reads one file's events into the builder, one at a time.
class FileEvents {
 public:
  FileEvents(std::uint32_t file, SpecialDatesBuilder& dates, PlannerZoneRules& zone, std::vector<std::string>& warnings,
             double ruleSeconds)
      : file_(file),
        dates_(dates),
        warnings_(warnings),
        rules_(ruleSeconds),
        days_(dates, zone),
        reach_(RuleReach(dates)) {}

  std::optional<std::string> Read(std::string_view text);

 private:
  std::string Fail(std::uint32_t line, std::string_view what) const {
    return dates_.FileName(file_) + ", line " + std::to_string(line) + ": " + std::string(what);
  }
  std::string Fail(const LineProblem& problem) const { return Fail(problem.line, problem.what); }
  std::string FailEvent(std::uint32_t line, std::string_view summary, std::string_view what) const {
    return Fail(line, "the event \"" + std::string(summary) + "\" " + std::string(what));
  }

  std::optional<std::string> ReadEvent(icalcomponent* event, std::uint32_t line, std::string_view method,
                                       const MovedOccurrences& moved);

  std::uint32_t file_;
  SpecialDatesBuilder& dates_;
  std::vector<std::string>& warnings_;
  RuleExpander rules_;
  PlannerDays days_;
  SpanSeconds reach_;
};

std::optional<std::string> FileEvents::Read(std::string_view text) {
  ContentLines lines;
  if (const auto zeroByte = lines.Unfold(text)) return Fail(*zeroByte, "a zero byte; this is not an iCalendar file");
  CalendarComponents components;
  if (const auto problem = components.Scan(lines)) return Fail(*problem);
  // Every replacement is known before the series it belongs to is read, wherever it is in the file.
  MovedOccurrences moved;
  for (const EventBlock& block : components.Events()) {
    if (!block.replacesOccurrence) continue;
    ParsedComponent parsed = components.Parse(block);
    if (parsed.problem) return Fail(*parsed.problem);
    const AttachedEvent event(components.Zones(block.calendar), std::move(parsed.component));
    moved.Add(event.get());
  }
  for (const EventBlock& block : components.Events()) {
    ParsedComponent parsed = components.Parse(block);
    if (parsed.problem) return Fail(*parsed.problem);
    const AttachedEvent event(components.Zones(block.calendar), std::move(parsed.component));
    if (auto error = ReadEvent(event.get(), lines.LineNumber(block.first), components.Method(block.calendar), moved)) {
      return error;
    }
  }
  return std::nullopt;
}

std::optional<std::string> FileEvents::ReadEvent(icalcomponent* event, std::uint32_t line, std::string_view method,
                                                 const MovedOccurrences& moved) {
  if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) return std::nullopt;
  // An event without a summary has nothing to show: it is left out.
  const char* rawSummary = FirstText(event, ICAL_SUMMARY_PROPERTY, icalproperty_get_summary);
  if (rawSummary == nullptr) return std::nullopt;
  if (FirstMalformedUtf8(rawSummary)) return Fail(line, "the event's SUMMARY is not valid UTF-8");
  const std::string summary = OneLine(rawSummary);
  if (summary.empty()) return std::nullopt;

  icalproperty* startProperty = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
  if (startProperty == nullptr && !method.empty()) {
    // A scheduling message (a reply, say) may name an event without its time.
    warnings_.push_back(FailEvent(
        line, summary, "has no DTSTART and is left out (the file is a METHOD:" + ShownSafely(method) + " message)"));
    return std::nullopt;
  }
  if (startProperty == nullptr) {
    return FailEvent(line, summary, "has no DTSTART; expected DTSTART:YYYYMMDD or DTSTART:YYYYMMDDTHHMMSS");
  }
  const icaltimetype start = icalproperty_get_datetime_with_component(startProperty, event);
  if (icaltime_is_null_time(start) || !IsValidTime(start)) {
    return FailEvent(line, summary, "has a DTSTART that is not a date; expected YYYYMMDD or YYYYMMDDTHHMMSS");
  }
  const std::optional<std::int64_t> length = EventLength(event, start);
  if (!length) return FailEvent(line, summary, "has a DTEND that is not a date");
  const EventOccurrences occurrences = OccurrencesOf(event, start, *length, reach_, rules_, moved);
  if (occurrences.problem) return FailEvent(line, summary, *occurrences.problem);

  const std::uint32_t added =
      dates_.AddEvent(summary, start.is_date ? DayEventKind::AllDay : DayEventKind::Timed, file_, line);
  const Placed placed = days_.Place(added, start, occurrences.occurrences);
  if (placed.zoneProblem) return placed.zoneProblem;
  if (placed.full) return Fail(line, kTooManyDays);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadICalendar(std::string_view text, std::uint32_t file, SpecialDatesBuilder& dates,
                                         PlannerZoneRules& zone, std::vector<std::string>& warnings,
                                         double ruleSeconds) {
  // libical would otherwise abort on some malformed data in builds that make its errors fatal.
  icalerror_set_errors_are_fatal(0);
  FileEvents reader(file, dates, zone, warnings, ruleSeconds);
  return reader.Read(text);
}

}  // namespace mwv
