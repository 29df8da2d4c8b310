#include "ical_property_check.h"

#include <algorithm>

#include "ascii_text.h"
#include "ical_libical.h"
#include "utf8_text.h"

namespace mwv::ical {
namespace {

// Properties whose date values are checked line by line, so that a date
// such as 20271345 is reported on its own line.
bool HasDateValues(std::string_view name) {
  return EqualsIgnoringAsciiCase(name, "DTSTART") || EqualsIgnoringAsciiCase(name, "DTEND") ||
         EqualsIgnoringAsciiCase(name, "EXDATE") || EqualsIgnoringAsciiCase(name, "RDATE") ||
         EqualsIgnoringAsciiCase(name, "RECURRENCE-ID");
}

// Properties of an event that decide its days: one libical cannot read stops the load.
bool DecidesTheDays(std::string_view name) {
  return HasDateValues(name) || EqualsIgnoringAsciiCase(name, "DURATION") || EqualsIgnoringAsciiCase(name, "RRULE");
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

// libical takes 20271345 for a date, and a time of five digits for one of
// six: each value's form and fields are checked here.
std::optional<std::string> NotADate(std::string_view value) {
  if (IsDateForm(value) && IsValidTime(icaltime_from_string(std::string(value).c_str()))) return std::nullopt;
  return ShownSafely(value) + " is not a date; expected a date YYYYMMDD or a time YYYYMMDDTHHMMSS";
}

// Every date of a DTSTART, DTEND, EXDATE, RDATE or RECURRENCE-ID: a list, each
// a date, a time or a period (a start, then an end or a duration).
std::optional<std::string> CheckDateValues(std::string_view values) {
  while (!values.empty()) {
    const std::size_t comma = values.find(',');
    const std::string_view value = values.substr(0, comma);
    values.remove_prefix(comma == std::string_view::npos ? values.size() : comma + 1);
    const std::size_t slash = value.find('/');
    if (auto error = NotADate(TrimBlanks(value.substr(0, slash)))) return error;
    if (slash == std::string_view::npos) continue;
    const std::string_view end = TrimBlanks(value.substr(slash + 1));
    if (!IsDuration(end)) {
      if (auto error = NotADate(end)) return error;
    }
  }
  return std::nullopt;
}

std::optional<std::string> CheckRule(std::string_view rule) {
  if (const auto interval = RulePart(rule, "INTERVAL");
      interval && AreDigits(*interval) && (interval->size() > 5 || std::stoi(std::string(*interval)) > kMaxInterval)) {
    return "INTERVAL=" + ShownSafely(*interval) + " is too large; expected at most " + std::to_string(kMaxInterval);
  }
  if (const auto until = RulePart(rule, "UNTIL")) return NotADate(*until);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FeedProperty(icalparser* parser, std::string_view line, const LineParts& parts,
                                        MustRead mustRead) {
  if (!IsName(parts.name) || !parts.hasColon) return "expected a property NAME:VALUE or NAME;PARAMETER=VALUE:VALUE";
  if (TrimBlanks(parts.value).empty()) return std::nullopt;
  // A property line completes no component; should libical ever say otherwise, it is freed here.
  const ComponentPtr completed(AddLine(parser, std::string(line)));
  if (icalparser_get_state(parser) == ICALPARSER_ERROR &&
      (mustRead == MustRead::EveryProperty || DecidesTheDays(parts.name))) {
    std::string reason = ShownSafely(LibicalReason(std::string(line)));
    if (HasDateValues(parts.name)) reason += "; expected a date YYYYMMDD or a time YYYYMMDDTHHMMSS";
    return reason;
  }
  if (HasDateValues(parts.name)) return CheckDateValues(parts.value);
  if (EqualsIgnoringAsciiCase(parts.name, "RRULE")) return CheckRule(parts.value);
  return std::nullopt;
}

}  // namespace mwv::ical
