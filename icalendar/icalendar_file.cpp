#include "icalendar_file.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ascii_text.h"
#include "calendar.h"
#include "ical_content_lines.h"
#include "ical_libical.h"
#include "ical_repeats.h"
#include "ical_time.h"
#include "text_lines.h"
#include "utf8_text.h"
#include "zone_rules.h"

namespace mwv {
namespace {

using namespace ical;

// Properties whose date values are checked line by line, so that a date
// such as 20271345 is reported on its own line.
bool HasDateValues(std::string_view name) {
  return EqualsIgnoringAsciiCase(name, "DTSTART") || EqualsIgnoringAsciiCase(name, "DTEND") ||
         EqualsIgnoringAsciiCase(name, "EXDATE") || EqualsIgnoringAsciiCase(name, "RDATE") ||
         EqualsIgnoringAsciiCase(name, "RECURRENCE-ID");
}

bool AreDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// YYYYMMDD, or YYYYMMDDTHHMMSS with an optional Z: libical reads other
// lengths its own way (20270801T23000Z as a floating 23:00).
bool IsDateForm(std::string_view value) {
  if (value.size() == 8) return AreDigits(value);
  if (value.size() == 16 && value.back() == 'Z') value.remove_suffix(1);
  return value.size() == 15 && AreDigits(value.substr(0, 8)) && value[8] == 'T' && AreDigits(value.substr(9));
}

// A period's end is a time, or a duration (P..., +P..., -P...).
bool IsDuration(std::string_view value) {
  return value.starts_with('P') || value.starts_with("+P") || value.starts_with("-P");
}

// The value of one part (UNTIL, INTERVAL) of a repeat rule, if it has it.
std::optional<std::string_view> RulePart(std::string_view rule, std::string_view name) {
  while (!rule.empty()) {
    const std::size_t semicolon = rule.find(';');
    const std::string_view part = TrimBlanks(rule.substr(0, semicolon));
    rule.remove_prefix(semicolon == std::string_view::npos ? rule.size() : semicolon + 1);
    const std::size_t equals = part.find('=');
    if (equals != std::string_view::npos && EqualsIgnoringAsciiCase(TrimBlanks(part.substr(0, equals)), name)) {
      return TrimBlanks(part.substr(equals + 1));
    }
  }
  return std::nullopt;
}

// libical keeps INTERVAL in a short: a larger one would wrap around silently.
constexpr int kMaxInterval = 32767;

// Properties of an event that decide its days: one libical cannot read stops
// the load. Others (an unknown name, a GEO or PRIORITY it cannot read) say
// nothing a planner shows, and libical leaves them out.
bool DecidesTheDays(std::string_view name) {
  return HasDateValues(name) || EqualsIgnoringAsciiCase(name, "DURATION") || EqualsIgnoringAsciiCase(name, "RRULE");
}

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

// Starts an event is not shown at: EXDATE, and occurrences moved to an event of their own.
struct Exclusions {
  std::vector<std::int64_t> times;  // wall-clock seconds in the zone of the event's start
  std::vector<std::int64_t> days;   // days since 1970-01-01

  bool Excludes(std::int64_t start) const {
    return std::binary_search(times.begin(), times.end(), start) ||
           std::binary_search(days.begin(), days.end(), FloorDiv(start, kDay));
  }
};

class EventsReader {
 public:
  EventsReader(std::uint32_t file, SpecialDatesBuilder& dates, PlannerZoneRules& zone,
               std::vector<std::string>& warnings, double ruleSeconds)
      : zone_(zone),
        warnings_(warnings),
        rules_(ruleSeconds),
        file_(file),
        dates_(dates),
        spanFirstDay_(DaysFromCivil(dates.Span().year, dates.Span().startMonth, 1)),
        spanLastDay_(spanFirstDay_ + dates.DayCount() - 1),
        earliestStart_(static_cast<std::size_t>(dates.DayCount()), -1) {}

  std::optional<std::string> Read(std::string_view text);

 private:
  // A component directly inside a VCALENDAR: its BEGIN and END lines.
  struct Block {
    std::size_t first;
    std::size_t last;
    std::size_t calendar;     // which VCALENDAR of the file
    bool replacesOccurrence;  // a VEVENT with RECURRENCE-ID
  };
  // One start of an event, and how long it lasts from there.
  struct Start {
    std::int64_t at;  // wall-clock seconds in the zone of the event's DTSTART
    std::int64_t length;
    auto operator<=>(const Start&) const = default;
  };

  std::string Fail(std::uint32_t line, std::string_view what) const {
    return dates_.FileName(file_) + ", line " + std::to_string(line) + ": " + std::string(what);
  }
  std::string FailEvent(std::uint32_t line, std::string_view summary, std::string_view what) const {
    return Fail(line, "the event \"" + std::string(summary) + "\" " + std::string(what));
  }

  std::optional<std::string> Scan();
  std::optional<std::string> CheckedAdd(icalparser* parser, std::size_t i, const LineParts& parts, bool everyProperty,
                                        icalcomponent** done);
  std::optional<std::string> ParseBlock(const Block& block, ComponentPtr& component);
  std::optional<std::string> CollectMovedOccurrence(const Block& block);

  std::optional<std::string> ReadEvent(icalcomponent* event, std::uint32_t line, std::string_view method);
  std::optional<std::int64_t> EventLength(icalcomponent* event, const icaltimetype& start) const;
  std::optional<std::string> CollectStarts(icalcomponent* event, const icaltimetype& start, std::int64_t length,
                                           std::uint32_t line, std::string_view summary);
  static std::int64_t PeriodLength(const icalperiodtype& period, const icaltimetype& start, icalproperty* rdate,
                                   icalcomponent* event);
  Exclusions ExcludedStarts(icalcomponent* event, const icaltimetype& start) const;
  std::optional<std::string> AddEventDays(const std::string& summary, const icaltimetype& start, std::uint32_t line,
                                          const Exclusions& excluded);
  void AddDays(std::int64_t start, std::int64_t length, bool allDay);

  PlannerZoneRules& zone_;
  const ZoneRules* zoneRules_ = nullptr;  // read at the first time that needs them
  std::vector<std::string>& warnings_;
  RuleExpander rules_;
  std::uint32_t file_;
  SpecialDatesBuilder& dates_;
  std::int64_t spanFirstDay_;  // days since 1970-01-01
  std::int64_t spanLastDay_;
  ContentLines lines_;
  std::vector<Block> events_;
  // Per VCALENDAR of the file, a calendar holding its VTIMEZONEs: each event
  // is read as its child, so that its TZIDs resolve, one event at a time.
  std::vector<ComponentPtr> zones_;
  // Occurrences replaced by an event of their own (RECURRENCE-ID), by UID.
  std::unordered_map<std::string, std::vector<icaltimetype>> moved_;
  // Per VCALENDAR of the file, its METHOD, empty when it has none.
  std::vector<std::string> methods_;
  std::vector<Start> starts_;
  std::vector<std::int64_t> ruleStarts_;
  std::vector<std::int32_t> earliestStart_;  // per day of the span, -1 when the event is not on it
  std::vector<int> touchedDays_;
};

// Checks the nesting of the whole file, reads the calendars' own properties
// and time zones, and notes where each event is.
std::optional<std::string> EventsReader::Scan() {
  struct Open {
    std::string name;
    std::size_t index;
  };
  std::vector<Open> open;
  ParserPtr calendarParser;
  bool replaces = false;  // the open event has a RECURRENCE-ID
  for (std::size_t i = 0; i < lines_.Size(); ++i) {
    const std::string_view text = lines_[i];
    if (TrimBlanks(text).empty()) continue;
    const std::uint32_t line = lines_.LineNumber(i);
    const LineParts parts = SplitLine(text);
    const bool begin = EqualsIgnoringAsciiCase(parts.name, "BEGIN");
    if (begin || EqualsIgnoringAsciiCase(parts.name, "END")) {
      const std::string_view name = TrimBlanks(parts.value);
      if (!parts.hasColon || !parts.parameters.empty() || !IsName(name)) {
        return Fail(line, begin ? "expected BEGIN:NAME" : "expected END:NAME");
      }
      const std::string upper = AsciiUppercase(name);
      if (begin) {
        if (open.empty()) {
          if (upper != "VCALENDAR") return Fail(line, "expected BEGIN:VCALENDAR");
          zones_.emplace_back(icalcomponent_new_vcalendar());
          methods_.emplace_back();
          calendarParser.reset(icalparser_new());
          AddLine(calendarParser.get(), "BEGIN:VCALENDAR");
        }
        open.push_back(Open{upper, i});
        replaces = false;
        continue;
      }
      if (open.empty()) return Fail(line, "END:" + upper + " without its BEGIN");
      if (open.back().name != upper) return Fail(line, "expected END:" + open.back().name);
      const Open closed = open.back();
      open.pop_back();
      if (open.empty()) {
        const ComponentPtr calendar(AddLine(calendarParser.get(), "END:VCALENDAR"));
      } else if (open.size() == 1 && upper == "VEVENT") {
        events_.push_back(Block{closed.index, i, zones_.size() - 1, replaces});
      } else if (open.size() == 1 && upper == "VTIMEZONE") {
        ComponentPtr zone;
        if (auto error = ParseBlock(Block{closed.index, i, zones_.size() - 1, false}, zone)) return error;
        icalcomponent_add_component(zones_.back().get(), zone.release());
      }
      continue;
    }
    if (open.empty()) return Fail(line, "expected BEGIN:VCALENDAR");
    if (open.size() == 1) {
      if (EqualsIgnoringAsciiCase(parts.name, "METHOD")) methods_.back() = TrimBlanks(parts.value);
      icalcomponent* done = nullptr;
      if (auto error = CheckedAdd(calendarParser.get(), i, parts, false, &done)) return error;
    } else if (open.size() == 2 && EqualsIgnoringAsciiCase(parts.name, "RECURRENCE-ID")) {
      replaces = true;
    }
  }
  if (!open.empty()) {
    return Fail(lines_.LineNumber(lines_.Size() - 1), "BEGIN:" + open.back().name + " on line " +
                                                          std::to_string(lines_.LineNumber(open.back().index)) +
                                                          " has no END:" + open.back().name);
  }
  if (zones_.empty())
    return Fail(lines_.Size() == 0 ? 1 : lines_.LineNumber(lines_.Size() - 1), "expected BEGIN:VCALENDAR");
  return std::nullopt;
}

// Hands one property line to libical and reports the line if it is no
// property at all, if libical cannot read a property that decides the
// days (any property, with everyProperty), or if a date it took does not exist.
std::optional<std::string> EventsReader::CheckedAdd(icalparser* parser, std::size_t i, const LineParts& parts,
                                                    bool everyProperty, icalcomponent** done) {
  const std::uint32_t line = lines_.LineNumber(i);
  if (!IsName(parts.name) || !parts.hasColon) {
    return Fail(line, "expected a property NAME:VALUE or NAME;PARAMETER=VALUE:VALUE");
  }
  // libical refuses an empty value; an empty property says nothing, so it is left out.
  if (TrimBlanks(parts.value).empty()) return std::nullopt;
  *done = AddLine(parser, std::string(lines_[i]));
  if (icalparser_get_state(parser) == ICALPARSER_ERROR && (everyProperty || DecidesTheDays(parts.name))) {
    std::string reason = ShownSafely(LibicalReason(std::string(lines_[i])));
    if (HasDateValues(parts.name)) reason += "; expected a date YYYYMMDD or a time YYYYMMDDTHHMMSS";
    return Fail(line, reason);
  }
  // libical takes 20271345 for a date, and a time of five digits for one
  // of six: check each value's form and fields.
  const auto notADate = [&](std::string_view value) -> std::optional<std::string> {
    if (IsDateForm(value) && IsValidTime(icaltime_from_string(std::string(value).c_str()))) return std::nullopt;
    return Fail(line, ShownSafely(value) + " is not a date; expected a date YYYYMMDD or a time YYYYMMDDTHHMMSS");
  };
  if (HasDateValues(parts.name)) {
    std::string_view values = parts.value;
    while (!values.empty()) {
      const std::size_t comma = values.find(',');
      const std::string_view value = values.substr(0, comma);
      values.remove_prefix(comma == std::string_view::npos ? values.size() : comma + 1);
      const std::size_t slash = value.find('/');
      if (auto error = notADate(TrimBlanks(value.substr(0, slash)))) return error;  // a period's start
      if (slash == std::string_view::npos) continue;
      const std::string_view end = TrimBlanks(value.substr(slash + 1));
      if (!IsDuration(end)) {
        if (auto error = notADate(end)) return error;
      }
    }
  } else if (EqualsIgnoringAsciiCase(parts.name, "RRULE")) {
    if (const auto interval = RulePart(parts.value, "INTERVAL");
        interval && AreDigits(*interval) &&
        (interval->size() > 5 || std::stoi(std::string(*interval)) > kMaxInterval)) {
      return Fail(line, "INTERVAL=" + ShownSafely(*interval) + " is too large; expected at most " +
                            std::to_string(kMaxInterval));
    }
    if (const auto until = RulePart(parts.value, "UNTIL")) return notADate(*until);
  }
  return std::nullopt;
}

// Parses one VEVENT or VTIMEZONE on its own. Components inside an event
// (alarms) are left out; a time zone keeps its STANDARD and DAYLIGHT parts.
std::optional<std::string> EventsReader::ParseBlock(const Block& block, ComponentPtr& component) {
  ParserPtr parser(icalparser_new());
  const bool zone = EqualsIgnoringAsciiCase(TrimBlanks(SplitLine(lines_[block.first]).value), "VTIMEZONE");
  int depth = 0;
  int skippedFrom = 0;  // the depth of a component left out, 0 when none
  for (std::size_t i = block.first; i <= block.last; ++i) {
    const std::string_view text = lines_[i];
    if (TrimBlanks(text).empty()) continue;
    const LineParts parts = SplitLine(text);
    const bool begin = EqualsIgnoringAsciiCase(parts.name, "BEGIN");
    if (begin || EqualsIgnoringAsciiCase(parts.name, "END")) {
      // Scan checked the nesting and the names.
      const std::string upper = AsciiUppercase(TrimBlanks(parts.value));
      if (begin) {
        ++depth;
        if (skippedFrom == 0 && depth > 1 && !(zone && depth == 2 && (upper == "STANDARD" || upper == "DAYLIGHT"))) {
          skippedFrom = depth;
        }
      }
      const bool skipped = skippedFrom != 0;
      if (!begin) {
        if (skippedFrom == depth) skippedFrom = 0;
        --depth;
      }
      if (skipped) continue;
      if (icalcomponent* done = AddLine(parser.get(), (begin ? "BEGIN:" : "END:") + upper)) component.reset(done);
      continue;
    }
    if (skippedFrom != 0) continue;
    icalcomponent* done = nullptr;
    if (auto error = CheckedAdd(parser.get(), i, parts, zone, &done)) return error;
  }
  if (!component) return Fail(lines_.LineNumber(block.first), "cannot read this component");
  return std::nullopt;
}

std::optional<std::string> EventsReader::CollectMovedOccurrence(const Block& block) {
  ComponentPtr parsed;
  if (auto error = ParseBlock(block, parsed)) return error;
  const AttachedEvent event(zones_[block.calendar].get(), std::move(parsed));
  icalproperty* id = icalcomponent_get_first_property(event.get(), ICAL_RECURRENCEID_PROPERTY);
  const char* uid = FirstText(event.get(), ICAL_UID_PROPERTY, icalproperty_get_uid);
  if (id != nullptr && uid != nullptr) {
    moved_[uid].push_back(icalproperty_get_datetime_with_component(id, event.get()));
  }
  return std::nullopt;
}

std::optional<std::string> EventsReader::Read(std::string_view text) {
  if (const auto zeroByte = lines_.Unfold(text)) return Fail(*zeroByte, "a zero byte; this is not an iCalendar file");
  if (auto error = Scan()) return error;
  for (const Block& block : events_) {
    if (!block.replacesOccurrence) continue;
    if (auto error = CollectMovedOccurrence(block)) return error;
  }
  for (const Block& block : events_) {
    ComponentPtr parsed;
    if (auto error = ParseBlock(block, parsed)) return error;
    const AttachedEvent event(zones_[block.calendar].get(), std::move(parsed));
    if (auto error = ReadEvent(event.get(), lines_.LineNumber(block.first), methods_[block.calendar])) return error;
  }
  return std::nullopt;
}

std::optional<std::string> EventsReader::ReadEvent(icalcomponent* event, std::uint32_t line, std::string_view method) {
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
  if (auto error = CollectStarts(event, start, *length, line, summary)) return error;
  return AddEventDays(summary, start, line, ExcludedStarts(event, start));
}

// Length in seconds; all-day events last whole days, one at least. Nothing
// when DTEND is not a date.
std::optional<std::int64_t> EventsReader::EventLength(icalcomponent* event, const icaltimetype& start) const {
  std::int64_t length = 0;
  if (icalproperty* end = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
    const icaltimetype endTime = icalproperty_get_datetime_with_component(end, event);
    if (!IsValidTime(endTime)) return std::nullopt;
    // Between zoned times the time that passes, so an hour the clocks repeat counts.
    length = IsZoned(start) && IsZoned(endTime) ? UnixSeconds(endTime) - UnixSeconds(start)
                                                : LocalSeconds(InZoneOf(endTime, start)) - LocalSeconds(start);
  } else if (icalproperty* duration = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
    length = DurationSeconds(icalproperty_get_duration(duration));
  }
  if (start.is_date) return std::max<std::int64_t>(1, (length + kDay - 1) / kDay) * kDay;
  return std::max<std::int64_t>(0, length);
}

// DTSTART, the starts of every RRULE and every RDATE, in the zone of DTSTART.
std::optional<std::string> EventsReader::CollectStarts(icalcomponent* event, const icaltimetype& start,
                                                       std::int64_t length, std::uint32_t line,
                                                       std::string_view summary) {
  const std::int64_t startLocal = LocalSeconds(start);
  starts_.clear();
  starts_.push_back(Start{startLocal, length});
  // Wide enough for the start's zone to be a day off the planner's either way.
  const SpanSeconds span{(spanFirstDay_ - 2) * kDay, (spanLastDay_ + 3) * kDay};
  for (icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); rule != nullptr;
       rule = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
    ruleStarts_.clear();
    if (auto what = rules_.AddStarts(icalproperty_get_rrule(rule), start, length, span, ruleStarts_)) {
      return FailEvent(line, summary, *what);
    }
    for (const std::int64_t at : ruleStarts_) starts_.push_back(Start{at, length});
  }
  for (icalproperty* rdate = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); rdate != nullptr;
       rdate = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
    const icaldatetimeperiodtype value = icalproperty_get_rdate(rdate);
    const bool period = icaltime_is_null_time(value.time);
    icaltimetype t = period ? value.period.start : value.time;
    if (!IsValidTime(t)) continue;
    if (!t.is_date && t.zone == nullptr) t.zone = ZoneOf(rdate, event);
    std::int64_t local = LocalSeconds(InZoneOf(t, start));
    // A date given for a timed event keeps the event's time of day.
    if (t.is_date && !start.is_date) local += startLocal - FloorDiv(startLocal, kDay) * kDay;
    if (start.is_date) local = FloorDiv(local, kDay) * kDay;
    starts_.push_back(Start{local, period && !start.is_date ? PeriodLength(value.period, t, rdate, event) : length});
  }
  std::sort(starts_.begin(), starts_.end());
  starts_.erase(std::unique(starts_.begin(), starts_.end()), starts_.end());
  return std::nullopt;
}

// A period of an RDATE lasts from `start` to its end, or for its duration.
std::int64_t EventsReader::PeriodLength(const icalperiodtype& period, const icaltimetype& start, icalproperty* rdate,
                                        icalcomponent* event) {
  if (icaltime_is_null_time(period.end)) return std::max<std::int64_t>(0, DurationSeconds(period.duration));
  icaltimetype end = period.end;
  if (!IsValidTime(end)) return 0;
  if (!end.is_date && end.zone == nullptr) end.zone = ZoneOf(rdate, event);
  const std::int64_t length = IsZoned(start) && IsZoned(end) ? UnixSeconds(end) - UnixSeconds(start)
                                                             : LocalSeconds(InZoneOf(end, start)) - LocalSeconds(start);
  return std::max<std::int64_t>(0, length);
}

Exclusions EventsReader::ExcludedStarts(icalcomponent* event, const icaltimetype& start) const {
  Exclusions excluded;
  const auto exclude = [&](icaltimetype t) {
    if (!IsValidTime(t)) return;
    if (t.is_date) {
      excluded.days.push_back(DaysFromCivil(t.year, t.month, t.day));
    } else {
      excluded.times.push_back(start.is_date ? FloorDiv(LocalSeconds(t), kDay) * kDay
                                             : LocalSeconds(InZoneOf(t, start)));
    }
  };
  for (icalproperty* exdate = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); exdate != nullptr;
       exdate = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
    exclude(icalproperty_get_datetime_with_component(exdate, event));
  }
  if (icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) == nullptr) {
    if (const char* uid = FirstText(event, ICAL_UID_PROPERTY, icalproperty_get_uid)) {
      if (const auto found = moved_.find(uid); found != moved_.end()) {
        for (const icaltimetype& t : found->second) exclude(t);
      }
    }
  }
  std::sort(excluded.times.begin(), excluded.times.end());
  std::sort(excluded.days.begin(), excluded.days.end());
  return excluded;
}

// Adds the event and hands over the days its starts cover, once each at its earliest start.
std::optional<std::string> EventsReader::AddEventDays(const std::string& summary, const icaltimetype& start,
                                                      std::uint32_t line, const Exclusions& excluded) {
  const bool allDay = start.is_date;
  const std::uint32_t added = dates_.AddEvent(summary, allDay, file_, line);
  for (const Start& s : starts_) {
    if (excluded.Excludes(s.at)) continue;
    if (!IsZoned(start)) {
      AddDays(s.at, s.length, allDay);
      continue;
    }
    // From the start's own zone to the planner's.
    if (zoneRules_ == nullptr) {
      std::string error;
      zoneRules_ = zone_.Rules(error);
      if (zoneRules_ == nullptr) return error;
    }
    const std::int64_t instant = UnixSeconds(TimeFromLocal(s.at, start));
    const std::int64_t plannerStart = zoneRules_->WallSeconds(instant);
    AddDays(plannerStart, zoneRules_->WallSeconds(instant + s.length) - plannerStart, false);
  }
  bool full = false;
  for (const int day : touchedDays_) {
    const auto d = static_cast<std::size_t>(day);
    full = full || !dates_.AddOccurrence(added, day, earliestStart_[d]);
    earliestStart_[d] = -1;
  }
  touchedDays_.clear();
  if (full) return Fail(line, kTooManyDays);
  return std::nullopt;
}

void EventsReader::AddDays(std::int64_t start, std::int64_t length, bool allDay) {
  const std::int64_t firstDay = FloorDiv(start, kDay);
  // A timed event that ends at midnight does not reach into the day that starts then.
  const std::int64_t lastDay = length == 0 ? firstDay : FloorDiv(start + length - 1, kDay);
  const auto startSecond = static_cast<std::int32_t>(allDay ? 0 : start - firstDay * kDay);
  for (std::int64_t day = std::max(firstDay, spanFirstDay_); day <= std::min(lastDay, spanLastDay_); ++day) {
    const auto index = static_cast<std::size_t>(day - spanFirstDay_);
    const std::int32_t second = day == firstDay ? startSecond : 0;
    if (earliestStart_[index] < 0) {
      touchedDays_.push_back(static_cast<int>(index));
      earliestStart_[index] = second;
    } else {
      earliestStart_[index] = std::min(earliestStart_[index], second);
    }
  }
}

}  // namespace

std::optional<std::string> ReadICalendar(std::string_view text, std::uint32_t file, SpecialDatesBuilder& dates,
                                         PlannerZoneRules& zone, std::vector<std::string>& warnings,
                                         double ruleSeconds) {
  // libical would otherwise abort on some malformed data in builds that make its errors fatal.
  icalerror_set_errors_are_fatal(0);
  EventsReader reader(file, dates, zone, warnings, ruleSeconds);
  return reader.Read(text);
}

}  // namespace mwv
