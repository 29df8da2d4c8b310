#include "icalendar_file.h"

#include <libical/ical.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "calendar.h"
#include "utf8_text.h"

namespace mwv {
namespace {

constexpr std::int64_t kDay = 86400;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return (x >= 'a' && x <= 'z' ? x - 32 : x) == (y >= 'a' && y <= 'z' ? y - 32 : y);
         });
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return upper;
}

// NAME;PARAM=VALUE:VALUE split at the first colon outside quotes.
struct LineParts {
  std::string_view name;
  std::string_view parameters;  // from the first ';', empty when none
  std::string_view value;
  bool hasColon = false;
};

LineParts SplitLine(std::string_view line) {
  LineParts parts;
  const std::size_t nameEnd = std::min(line.find_first_of(";:"), line.size());
  parts.name = line.substr(0, nameEnd);
  bool quoted = false;
  for (std::size_t i = nameEnd; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == ':' && !quoted) {
      parts.parameters = line.substr(nameEnd, i - nameEnd);
      parts.value = line.substr(i + 1);
      parts.hasColon = true;
      return parts;
    }
  }
  parts.parameters = line.substr(nameEnd);
  return parts;
}

// A component or property name: letters, digits and hyphens.
bool IsName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
  });
}

// Properties whose date values are checked line by line, so that a date
// such as 20271345 is reported on its own line.
bool HasDateValues(std::string_view name) {
  return EqualsNoCase(name, "DTSTART") || EqualsNoCase(name, "DTEND") || EqualsNoCase(name, "EXDATE") ||
         EqualsNoCase(name, "RDATE") || EqualsNoCase(name, "RECURRENCE-ID");
}

// Properties of an event that decide its days: one libical cannot read stops
// the load. Others (an unknown name, a GEO or PRIORITY it cannot read) say
// nothing a planner shows, and libical leaves them out.
bool DecidesTheDays(std::string_view name) {
  return HasDateValues(name) || EqualsNoCase(name, "DURATION") || EqualsNoCase(name, "RRULE");
}

bool IsValidTime(const icaltimetype& t) {
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonthOfYear(t.year, t.month)) return false;
  return t.is_date ||
         (t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 60);
}

struct ParserDeleter {
  void operator()(icalparser* parser) const { icalparser_free(parser); }
};
struct ComponentDeleter {
  void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, ComponentDeleter>;

// libical's own words for what is wrong with one line, read by parsing the
// line alone.
std::string LibicalReason(const std::string& line) {
  std::unique_ptr<icalparser, ParserDeleter> parser(icalparser_new());
  std::string begin = "BEGIN:VCALENDAR";
  std::string copy = line;
  std::string end = "END:VCALENDAR";
  icalparser_add_line(parser.get(), begin.data());
  icalparser_add_line(parser.get(), copy.data());
  ComponentPtr root(icalparser_add_line(parser.get(), end.data()));
  if (root) {
    if (icalproperty* error = icalcomponent_get_first_property(root.get(), ICAL_XLICERROR_PROPERTY)) {
      if (const char* reason = icalproperty_get_xlicerror(error)) return reason;
    }
  }
  return "cannot read this line";
}

// Wall-clock seconds of a time in its own zone, counted from 1970-01-01 00:00.
std::int64_t LocalSeconds(const icaltimetype& t) {
  const std::int64_t days = DaysFromCivil(t.year, t.month, t.day);
  if (t.is_date) return days * kDay;
  return days * kDay + t.hour * 3600 + t.minute * 60 + std::min(t.second, 59);
}

icaltimetype TimeFromLocal(std::int64_t seconds, const icaltimetype& like) {
  icaltimetype t = like;
  const std::int64_t days = FloorDiv(seconds, kDay);
  const DayNumberDate date = CivilFromDays(days);
  t.year = static_cast<int>(date.year);
  t.month = date.month;
  t.day = date.day;
  if (!t.is_date) {
    const auto secondOfDay = static_cast<int>(seconds - days * kDay);
    t.hour = secondOfDay / 3600;
    t.minute = secondOfDay / 60 % 60;
    t.second = secondOfDay % 60;
  }
  return t;
}

// `t` as wall-clock time in the zone of `reference`, when both zones are known.
icaltimetype InZoneOf(icaltimetype t, const icaltimetype& reference) {
  if (t.is_date || reference.zone == nullptr || t.zone == nullptr || t.zone == reference.zone) return t;
  return icaltime_convert_to_zone(t, const_cast<icaltimezone*>(reference.zone));
}

// The zone named by a property's TZID, looked up in its calendar and then
// among libical's built-in zones; null when unknown.
icaltimezone* ZoneOf(icalproperty* property, icalcomponent* event) {
  icalparameter* tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
  if (tzid == nullptr || icalparameter_get_tzid(tzid) == nullptr) return nullptr;
  const char* name = icalparameter_get_tzid(tzid);
  for (icalcomponent* c = icalcomponent_get_parent(event); c != nullptr; c = icalcomponent_get_parent(c)) {
    if (icaltimezone* zone = icalcomponent_get_timezone(c, name)) return zone;
  }
  return icaltimezone_get_builtin_timezone(name);
}

std::int64_t DurationSeconds(const icaldurationtype& d) {
  const std::int64_t seconds = ((static_cast<std::int64_t>(d.weeks) * 7 + d.days) * 24 + d.hours) * 3600 +
                               static_cast<std::int64_t>(d.minutes) * 60 + d.seconds;
  return d.is_neg ? -seconds : seconds;
}

// Seconds of one step of a rule's frequency as libical walks it.
std::int64_t StepSeconds(icalrecurrencetype_frequency frequency) {
  switch (frequency) {
    case ICAL_SECONDLY_RECURRENCE:
      return 1;
    case ICAL_MINUTELY_RECURRENCE:
      return 60;
    case ICAL_HOURLY_RECURRENCE:
      return 3600;
    case ICAL_MONTHLY_RECURRENCE:
      return 28 * kDay;
    case ICAL_YEARLY_RECURRENCE:
      return 365 * kDay;
    default:
      return kDay;
  }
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

class ICalendarReader {
 public:
  ICalendarReader(std::uint32_t file, SpecialDatesBuilder& dates, double ruleSeconds)
      : ruleSeconds_(ruleSeconds),
        file_(file),
        dates_(dates),
        spanFirstDay_(DaysFromCivil(dates.Span().year, dates.Span().startMonth, 1)),
        spanLastDay_(spanFirstDay_ + dates.DayCount() - 1),
        earliestStart_(static_cast<std::size_t>(dates.DayCount()), -1) {}

  std::optional<std::string> Read(std::string_view text);

 private:
  // One unfolded content line inside unfolded_, and the line it starts on.
  struct LineRef {
    std::size_t offset;
    std::size_t length;
    std::uint32_t line;
  };
  // A component directly inside a VCALENDAR: its BEGIN and END lines.
  struct Block {
    std::size_t first;
    std::size_t last;
    std::size_t calendar;     // which VCALENDAR of the file
    bool replacesOccurrence;  // a VEVENT with RECURRENCE-ID
  };

  std::string Fail(std::uint32_t line, std::string_view what) const {
    return dates_.FileName(file_) + ", line " + std::to_string(line) + ": " + std::string(what);
  }
  std::string FailEvent(std::uint32_t line, std::string_view summary, std::string_view what) const {
    return Fail(line, "the event \"" + std::string(summary) + "\" " + std::string(what));
  }
  std::string_view Line(std::size_t i) const {
    return std::string_view(unfolded_).substr(lines_[i].offset, lines_[i].length);
  }

  std::optional<std::string> SplitLines(std::string_view text);
  std::optional<std::string> Scan();
  std::optional<std::string> CheckedAdd(icalparser* parser, std::size_t i, const LineParts& parts, bool everyProperty,
                                        icalcomponent** done);
  std::optional<std::string> ParseBlock(const Block& block, ComponentPtr& component);
  std::optional<std::string> CollectMovedOccurrence(const Block& block);
  std::optional<std::string> ReadEvent(icalcomponent* event, std::uint32_t line);
  std::optional<std::string> AddRuleStarts(icalproperty* rule, const icaltimetype& start, std::int64_t length,
                                           std::uint32_t line, std::string_view summary);
  void AddDays(std::int64_t start, std::int64_t length, bool allDay);

  double ruleSeconds_;
  std::clock_t ruleClocks_ = 0;  // processor time spent in libical's rule expansion so far
  std::uint32_t file_;
  SpecialDatesBuilder& dates_;
  std::int64_t spanFirstDay_;  // days since 1970-01-01
  std::int64_t spanLastDay_;
  std::string unfolded_;
  std::vector<LineRef> lines_;
  std::vector<Block> events_;
  // Per VCALENDAR of the file, a calendar holding its VTIMEZONEs: each event
  // is read as its child, so that its TZIDs resolve, one event at a time.
  std::vector<ComponentPtr> zones_;
  // Occurrences replaced by an event of their own (RECURRENCE-ID), by UID.
  std::unordered_map<std::string, std::vector<icaltimetype>> moved_;
  std::vector<std::int64_t> starts_;
  std::vector<std::int32_t> earliestStart_;  // per day of the span, -1 when the event is not on it
  std::vector<int> touchedDays_;
};

std::optional<std::string> ICalendarReader::SplitLines(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  unfolded_.reserve(text.size());
  std::uint32_t lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.find('\0') != std::string_view::npos)
      return Fail(lineNumber, "a zero byte; this is not an iCalendar file");
    // A line that starts with a blank or tab continues the one before it.
    if ((line.starts_with(' ') || line.starts_with('\t')) && !lines_.empty()) {
      unfolded_.append(line.substr(1));
      lines_.back().length += line.size() - 1;
    } else {
      lines_.push_back(LineRef{unfolded_.size(), line.size(), lineNumber});
      unfolded_.append(line);
    }
  }
  return std::nullopt;
}

// Checks the nesting of the whole file, reads the calendars' own properties
// and time zones, and notes where each event is.
std::optional<std::string> ICalendarReader::Scan() {
  struct Open {
    std::string name;
    std::size_t index;
  };
  std::vector<Open> open;
  std::unique_ptr<icalparser, ParserDeleter> calendarParser;
  bool replaces = false;  // the open event has a RECURRENCE-ID
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::string_view text = Line(i);
    if (TrimBlanks(text).empty()) continue;
    const std::uint32_t line = lines_[i].line;
    const LineParts parts = SplitLine(text);
    const bool begin = EqualsNoCase(parts.name, "BEGIN");
    if (begin || EqualsNoCase(parts.name, "END")) {
      const std::string_view name = TrimBlanks(parts.value);
      if (!parts.hasColon || !parts.parameters.empty() || !IsName(name)) {
        return Fail(line, begin ? "expected BEGIN:NAME" : "expected END:NAME");
      }
      const std::string upper = Upper(name);
      if (begin) {
        if (open.empty()) {
          if (upper != "VCALENDAR") return Fail(line, "expected BEGIN:VCALENDAR");
          zones_.emplace_back(icalcomponent_new_vcalendar());
          calendarParser.reset(icalparser_new());
          icalparser_add_line(calendarParser.get(), std::string("BEGIN:VCALENDAR").data());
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
        ComponentPtr calendar(icalparser_add_line(calendarParser.get(), std::string("END:VCALENDAR").data()));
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
      icalcomponent* done = nullptr;
      if (auto error = CheckedAdd(calendarParser.get(), i, parts, false, &done)) return error;
    } else if (open.size() == 2 && EqualsNoCase(parts.name, "RECURRENCE-ID")) {
      replaces = true;
    }
  }
  if (!open.empty()) {
    return Fail(lines_.back().line, "BEGIN:" + open.back().name + " on line " +
                                        std::to_string(lines_[open.back().index].line) +
                                        " has no END:" + open.back().name);
  }
  if (zones_.empty()) return Fail(lines_.empty() ? 1 : lines_.back().line, "expected BEGIN:VCALENDAR");
  return std::nullopt;
}

// Hands one property line to libical and reports the line if it is no
// property at all, if libical cannot read a property that decides the
// days (any property, with everyProperty), or if a date it took does not exist.
std::optional<std::string> ICalendarReader::CheckedAdd(icalparser* parser, std::size_t i, const LineParts& parts,
                                                       bool everyProperty, icalcomponent** done) {
  const std::uint32_t line = lines_[i].line;
  if (!IsName(parts.name) || !parts.hasColon) {
    return Fail(line, "expected a property NAME:VALUE or NAME;PARAMETER=VALUE:VALUE");
  }
  // libical refuses an empty value; an empty property says nothing, so it is left out.
  if (TrimBlanks(parts.value).empty()) return std::nullopt;
  std::string text(Line(i));
  *done = icalparser_add_line(parser, text.data());
  if (icalparser_get_state(parser) == ICALPARSER_ERROR && (everyProperty || DecidesTheDays(parts.name))) {
    std::string reason = ShownSafely(LibicalReason(std::string(Line(i))));
    if (HasDateValues(parts.name)) reason += "; expected a date YYYYMMDD or a time YYYYMMDDTHHMMSS";
    return Fail(line, reason);
  }
  if (HasDateValues(parts.name)) {
    // libical takes 20271345 for a date: check each value's fields.
    std::string_view values = parts.value;
    while (!values.empty()) {
      const std::size_t comma = values.find(',');
      std::string_view value = values.substr(0, comma);
      values.remove_prefix(comma == std::string_view::npos ? values.size() : comma + 1);
      value = TrimBlanks(value.substr(0, value.find('/')));  // a period's start
      const icaltimetype t = icaltime_from_string(std::string(value).c_str());
      if (!IsValidTime(t)) {
        return Fail(line, ShownSafely(value) + " is not a date; expected a date YYYYMMDD or a time YYYYMMDDTHHMMSS");
      }
    }
  }
  return std::nullopt;
}

// Parses one VEVENT or VTIMEZONE on its own. Components inside an event
// (alarms) are left out; a time zone keeps its STANDARD and DAYLIGHT parts.
std::optional<std::string> ICalendarReader::ParseBlock(const Block& block, ComponentPtr& component) {
  std::unique_ptr<icalparser, ParserDeleter> parser(icalparser_new());
  const bool zone = EqualsNoCase(TrimBlanks(SplitLine(Line(block.first)).value), "VTIMEZONE");
  int depth = 0;
  int skippedFrom = 0;  // the depth of a component left out, 0 when none
  for (std::size_t i = block.first; i <= block.last; ++i) {
    const std::string_view text = Line(i);
    if (TrimBlanks(text).empty()) continue;
    const LineParts parts = SplitLine(text);
    const bool begin = EqualsNoCase(parts.name, "BEGIN");
    if (begin || EqualsNoCase(parts.name, "END")) {
      // Scan checked the nesting and the names.
      const std::string upper = Upper(TrimBlanks(parts.value));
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
      std::string tidy = (begin ? "BEGIN:" : "END:") + upper;
      if (icalcomponent* done = icalparser_add_line(parser.get(), tidy.data())) component.reset(done);
      continue;
    }
    if (skippedFrom != 0) continue;
    icalcomponent* done = nullptr;
    if (auto error = CheckedAdd(parser.get(), i, parts, zone, &done)) return error;
  }
  if (!component) return Fail(lines_[block.first].line, "cannot read this component");
  return std::nullopt;
}

// Reads an event as a child of its calendar's time zones, then lets it go.
class AttachedEvent {
 public:
  AttachedEvent(icalcomponent* calendar, ComponentPtr event) : calendar_(calendar), event_(std::move(event)) {
    icalcomponent_add_component(calendar_, event_.get());
  }
  ~AttachedEvent() { icalcomponent_remove_component(calendar_, event_.get()); }
  AttachedEvent(const AttachedEvent&) = delete;
  AttachedEvent& operator=(const AttachedEvent&) = delete;
  icalcomponent* get() const { return event_.get(); }

 private:
  icalcomponent* calendar_;
  ComponentPtr event_;
};

std::optional<std::string> ICalendarReader::CollectMovedOccurrence(const Block& block) {
  ComponentPtr parsed;
  if (auto error = ParseBlock(block, parsed)) return error;
  const AttachedEvent event(zones_[block.calendar].get(), std::move(parsed));
  icalproperty* id = icalcomponent_get_first_property(event.get(), ICAL_RECURRENCEID_PROPERTY);
  icalproperty* uid = icalcomponent_get_first_property(event.get(), ICAL_UID_PROPERTY);
  if (id != nullptr && uid != nullptr && icalproperty_get_uid(uid) != nullptr) {
    moved_[icalproperty_get_uid(uid)].push_back(icalproperty_get_datetime_with_component(id, event.get()));
  }
  return std::nullopt;
}

std::optional<std::string> ICalendarReader::Read(std::string_view text) {
  if (auto error = SplitLines(text)) return error;
  if (auto error = Scan()) return error;
  for (const Block& block : events_) {
    if (!block.replacesOccurrence) continue;
    if (auto error = CollectMovedOccurrence(block)) return error;
  }
  for (const Block& block : events_) {
    ComponentPtr parsed;
    if (auto error = ParseBlock(block, parsed)) return error;
    const AttachedEvent event(zones_[block.calendar].get(), std::move(parsed));
    if (auto error = ReadEvent(event.get(), lines_[block.first].line)) return error;
  }
  return std::nullopt;
}

std::optional<std::string> ICalendarReader::ReadEvent(icalcomponent* event, std::uint32_t line) {
  if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) return std::nullopt;
  // An event without a summary has nothing to show: it is left out.
  icalproperty* summaryProperty = icalcomponent_get_first_property(event, ICAL_SUMMARY_PROPERTY);
  if (summaryProperty == nullptr || icalproperty_get_summary(summaryProperty) == nullptr) return std::nullopt;
  const std::string_view rawSummary = icalproperty_get_summary(summaryProperty);
  if (FirstMalformedUtf8(rawSummary)) return Fail(line, "the event's SUMMARY is not valid UTF-8");
  const std::string summary = OneLine(rawSummary);
  if (summary.empty()) return std::nullopt;

  icalproperty* startProperty = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
  if (startProperty == nullptr) {
    return FailEvent(line, summary, "has no DTSTART; expected DTSTART:YYYYMMDD or DTSTART:YYYYMMDDTHHMMSS");
  }
  const icaltimetype start = icalproperty_get_datetime_with_component(startProperty, event);
  if (icaltime_is_null_time(start) || !IsValidTime(start)) {
    return FailEvent(line, summary, "has a DTSTART that is not a date; expected YYYYMMDD or YYYYMMDDTHHMMSS");
  }
  const bool allDay = start.is_date;
  const std::int64_t startLocal = LocalSeconds(start);

  // Length in seconds; all-day events last whole days, one at least.
  std::int64_t length = 0;
  if (icalproperty* end = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
    icaltimetype endTime = icalproperty_get_datetime_with_component(end, event);
    if (!IsValidTime(endTime)) return FailEvent(line, summary, "has a DTEND that is not a date");
    length = LocalSeconds(InZoneOf(endTime, start)) - startLocal;
  } else if (icalproperty* duration = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
    length = DurationSeconds(icalproperty_get_duration(duration));
  }
  if (allDay) {
    length = std::max<std::int64_t>(1, (length + kDay - 1) / kDay) * kDay;
  } else {
    length = std::max<std::int64_t>(0, length);
  }

  starts_.clear();
  starts_.push_back(startLocal);
  for (icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); rule != nullptr;
       rule = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
    if (auto error = AddRuleStarts(rule, start, length, line, summary)) return error;
  }
  for (icalproperty* rdate = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); rdate != nullptr;
       rdate = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
    const icaldatetimeperiodtype value = icalproperty_get_rdate(rdate);
    icaltimetype t = icaltime_is_null_time(value.time) ? value.period.start : value.time;
    if (!IsValidTime(t)) continue;
    if (!t.is_date && t.zone == nullptr) t.zone = ZoneOf(rdate, event);
    std::int64_t local = LocalSeconds(InZoneOf(t, start));
    // A date given for a timed event keeps the event's time of day.
    if (t.is_date && !allDay) local += startLocal - FloorDiv(startLocal, kDay) * kDay;
    if (allDay) local = FloorDiv(local, kDay) * kDay;
    starts_.push_back(local);
  }

  // Excluded starts: EXDATE, and occurrences moved to an event of their own.
  std::vector<std::int64_t> excludedTimes;
  std::vector<std::int64_t> excludedDays;
  const auto exclude = [&](icaltimetype t) {
    if (!IsValidTime(t)) return;
    if (t.is_date) {
      excludedDays.push_back(DaysFromCivil(t.year, t.month, t.day));
    } else {
      excludedTimes.push_back(allDay ? FloorDiv(LocalSeconds(t), kDay) * kDay : LocalSeconds(InZoneOf(t, start)));
    }
  };
  for (icalproperty* exdate = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); exdate != nullptr;
       exdate = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
    exclude(icalproperty_get_datetime_with_component(exdate, event));
  }
  if (icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) == nullptr) {
    icalproperty* uid = icalcomponent_get_first_property(event, ICAL_UID_PROPERTY);
    if (uid != nullptr && icalproperty_get_uid(uid) != nullptr) {
      if (const auto found = moved_.find(icalproperty_get_uid(uid)); found != moved_.end()) {
        for (const icaltimetype& t : found->second) exclude(t);
      }
    }
  }
  std::sort(excludedTimes.begin(), excludedTimes.end());
  std::sort(excludedDays.begin(), excludedDays.end());
  std::sort(starts_.begin(), starts_.end());
  starts_.erase(std::unique(starts_.begin(), starts_.end()), starts_.end());

  const std::uint32_t added = dates_.AddEvent(summary, allDay, file_, line);
  for (const std::int64_t s : starts_) {
    if (std::binary_search(excludedTimes.begin(), excludedTimes.end(), s) ||
        std::binary_search(excludedDays.begin(), excludedDays.end(), FloorDiv(s, kDay))) {
      continue;
    }
    AddDays(s, length, allDay);
  }
  // Hand over the days this event falls on, once each at its earliest start.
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

void ICalendarReader::AddDays(std::int64_t start, std::int64_t length, bool allDay) {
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

std::optional<std::string> ICalendarReader::AddRuleStarts(icalproperty* property, const icaltimetype& start,
                                                          std::int64_t length, std::uint32_t line,
                                                          std::string_view summary) {
  icalrecurrencetype rule = icalproperty_get_rrule(property);
  if (rule.freq == ICAL_NO_RECURRENCE) return std::nullopt;
  const std::int64_t startLocal = LocalSeconds(start);
  const std::int64_t spanBegins = spanFirstDay_ * kDay;
  const std::int64_t spanEnds = (spanLastDay_ + 1) * kDay;  // the first second after the span

  // The walk: from DTSTART when COUNT needs every earlier date, else from
  // just before the span (an occurrence that starts earlier may reach into
  // it); never past the span, nor past UNTIL.
  std::int64_t walkFrom = startLocal;
  if (rule.count == 0) walkFrom = std::max(startLocal, spanBegins - length - kDay);
  std::int64_t walkTo = spanEnds + kDay;
  if (!icaltime_is_null_time(rule.until) && IsValidTime(rule.until)) {
    const std::int64_t until = LocalSeconds(InZoneOf(rule.until, start)) + (rule.until.is_date ? kDay - 1 : 0);
    walkTo = std::min(walkTo, until);
  }
  if (walkTo < walkFrom) return std::nullopt;
  if ((walkTo - walkFrom) / StepSeconds(rule.freq) > kMaxRuleSteps) {
    return FailEvent(line, summary,
                     "repeats too finely to list its dates up to the planner's last day (FREQ=" +
                         std::string(icalrecur_freq_to_string(rule.freq)) +
                         "); expected a coarser FREQ, a later DTSTART or an earlier UNTIL");
  }
  rule.until = TimeFromLocal(walkTo, start);

  struct IteratorDeleter {
    void operator()(icalrecur_iterator* iterator) const { icalrecur_iterator_free(iterator); }
  };
  // Counts the processor time of this rule's expansion when it ends.
  struct Timed {
    std::clock_t& total;
    std::clock_t began = std::clock();
    ~Timed() { total += std::clock() - began; }
    std::clock_t Now() const { return total + std::clock() - began; }
  } timed{ruleClocks_};
  const auto overBudget = [&] { return static_cast<double>(timed.Now()) / CLOCKS_PER_SEC > ruleSeconds_; };
  const auto budgetSpent = [&] {
    return FailEvent(line, summary,
                     "is one repeat rule too many: this file's rules took more than " +
                         std::to_string(static_cast<int>(ruleSeconds_)) +
                         " seconds to expand; expected rules that have dates (libical looks for a rule's first date "
                         "up to the year 20000)");
  };

  std::unique_ptr<icalrecur_iterator, IteratorDeleter> iterator(icalrecur_iterator_new(rule, start));
  if (overBudget()) return budgetSpent();
  if (!iterator) return std::nullopt;  // libical finds no date for this rule
  if (walkFrom > startLocal && !icalrecur_iterator_set_start(iterator.get(), TimeFromLocal(walkFrom, start))) {
    return overBudget() ? std::optional(budgetSpent()) : std::nullopt;  // no date before what libical counts
  }
  if (overBudget()) return budgetSpent();
  std::int64_t count = 0;
  for (icaltimetype t = icalrecur_iterator_next(iterator.get()); !icaltime_is_null_time(t);
       t = icalrecur_iterator_next(iterator.get())) {
    if (count % 4096 == 0 && overBudget()) return budgetSpent();
    if (++count > kMaxRuleOccurrences) {
      return FailEvent(line, summary,
                       "repeats more than " + std::to_string(kMaxRuleOccurrences) +
                           " times before the planner's last day; expected a later DTSTART or a smaller COUNT");
    }
    const std::int64_t local = LocalSeconds(t);
    if (local > walkTo) break;
    if (local + std::max(length, kDay) >= spanBegins) starts_.push_back(local);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadICalendar(std::string_view text, std::uint32_t file, SpecialDatesBuilder& dates,
                                         double ruleSeconds) {
  // libical would otherwise abort on some malformed data in builds that make its errors fatal.
  icalerror_set_errors_are_fatal(0);
  ICalendarReader reader(file, dates, ruleSeconds);
  return reader.Read(text);
}

}  // namespace mwv
