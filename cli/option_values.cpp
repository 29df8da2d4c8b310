#include "option_values.h"

#include <charconv>
#include <cstdint>

#include "output_formats.h"
#include "pdf_page_sizes.h"
#include "pdf_rules.h"
#include "utf8_text.h"

namespace mwv::cli {
namespace {

// A whole decimal integer, or nothing.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
  return value;
}

// The days of the highlight names of a list: "weekend,mon" is three days.
struct HighlightDays {
  WeekdaySet days;
  void Add(Highlight named) {
    const WeekdaySet more = WeekdaysOf(named);
    for (int weekday = 1; weekday <= 7; ++weekday) {
      if (more.Contains(weekday)) days.Add(weekday);
    }
  }
};

// A weekday's name or "weekend"; "none" only stands alone.
Parsed<Highlight> ReadHighlightItem(std::string_view item) {
  const Highlight highlight = kHighlightNames.Named(item);
  if (highlight == Highlight::Unselected || highlight == Highlight::None) {
    return Refused{Quoted(item) + " is not a weekday or weekend"};
  }
  return highlight;
}

}  // namespace

std::vector<std::string_view> ListItems(std::string_view text) {
  std::vector<std::string_view> items;
  while (true) {
    const std::size_t comma = text.find(',');
    items.push_back(text.substr(0, comma));
    if (comma == std::string_view::npos) return items;
    text.remove_prefix(comma + 1);
  }
}

std::string Joined(std::span<const std::string_view> names, std::string_view between) {
  std::string joined;
  for (const std::string_view name : names) {
    if (!joined.empty()) joined += between;
    joined += name;
  }
  return joined;
}

std::string NotAllowed(std::string_view text, std::span<const std::string_view> names) {
  return Quoted(text) + " is not allowed; use one of " + Joined(names, ", ");
}

ValueReader<int> WholeNumberIn(int first, int last, std::string noun) {
  return [first, last, noun = std::move(noun)](std::string_view text) -> Parsed<int> {
    const std::string range = std::to_string(first) + " to " + std::to_string(last);
    const std::optional<int> number = WholeNumber(text);
    if (!number) return Refused{Quoted(text) + " is not a whole number; use a " + noun + " from " + range};
    if (*number < first || *number > last) return Refused{std::string(text) + " is outside " + range};
    return *number;
  };
}

std::vector<std::string_view> FormatNames() {
  std::vector<std::string_view> names;
  for (const OutputFormatFacts& facts : kOutputFormats) names.push_back(facts.name);
  return names;
}

Parsed<OutputFormat> ReadFormat(std::string_view text) {
  if (const std::optional<OutputFormat> format = FormatNamed(text)) return *format;
  return Refused{NotAllowed(text, FormatNames())};
}

Parsed<WeekdaySet> ReadWeekdays(std::string_view text) {
  if (text == kHighlightNames.Of(Highlight::None)) return WeekdaySet{};
  const Parsed<HighlightDays> named = ReadList<HighlightDays>(text, ReadHighlightItem);
  // The whole list is named: "none,mon" is wrong as a list, not in one item.
  if (!named) {
    return Refused{Quoted(text) +
                   " is not allowed; use mon, tue, wed, thu, fri, sat, sun or weekend, joined by "
                   "commas, or none"};
  }
  return named->days;
}

Parsed<Rgb> ReadColour(std::string_view text) {
  const Refused refused{Quoted(text) + " is not a colour; use six hex digits RRGGBB, # allowed"};
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '#') digits.remove_prefix(1);
  if (digits.size() != 6) return refused;
  const bool allHex = std::all_of(digits.begin(), digits.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  });
  if (!allHex) return refused;
  std::uint32_t value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  return Rgb{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
             static_cast<std::uint8_t>(value)};
}

Parsed<std::string> ReadSeparator(std::string_view text) {
  if (!IsSingleSeparatorCharacter(text)) {
    return Refused{Quoted(text) + " is not a single printable character; use one such as / or -"};
  }
  return std::string(text);
}

Parsed<PlannerTimeZone> ReadZoneName(std::string_view text) {
  if (std::optional<PlannerTimeZone> zone = PlannerTimeZone::Named(text)) return std::move(*zone);
  return Refused{UnknownZone(text)};
}

Parsed<PdfPageKind> ReadPageKind(std::string_view item) {
  if (const std::optional<PdfPageKind> kind = ValueNamed(kPageKindNames, item)) return *kind;
  return Refused{Quoted(item) + " is not a kind of page; use year, month, week or day, joined by commas"};
}

Parsed<std::string> ReadPageName(std::string_view text) {
  PdfPageSizeRead read = PdfPageSizeNamed(text);
  if (!read.size) return Refused{std::move(read.error)};
  return std::string(text);
}

Parsed<PdfHours> ReadHours(std::string_view text) {
  PdfHours hours;
  if (text == kNoHours) {
    hours.shown = false;
    return hours;
  }
  const std::string use =
      "use FROM-TO in whole hours 0 to 24 such as 7-22, FROM after TO running past midnight (20-4), or none";
  const std::size_t dash = text.find('-');
  const std::optional<int> from = WholeNumber(text.substr(0, dash));
  const std::optional<int> to = dash == std::string_view::npos ? std::nullopt : WholeNumber(text.substr(dash + 1));
  if (!from || !to) return Refused{Quoted(text) + " is not allowed; " + use};
  hours.from = *from;
  hours.to = *to;
  switch (HoursProblemOf(hours)) {
    case HoursProblem::None:
    case HoursProblem::Slot:  // the slot is --slot's
      return hours;
    case HoursProblem::OutOfRange:
      return Refused{Quoted(text) + " is not allowed; " + use};
    case HoursProblem::NoHours:
      break;
  }
  return Refused{Quoted(text) + " shows no hours: FROM and TO are the same time; " + use};
}

Parsed<std::string> ReadHolidayCode(std::string_view item) {
  if (item == kHolidayListWord) return std::string(item);
  if (std::optional<std::string> code = CanonicalHolidayCode(item)) return std::move(*code);
  return Refused{Quoted(item) +
                 " is not a holiday code; use a country such as DE, a state or region such as DE-BY, or "
                 "list (--holidays list shows them)"};
}

std::vector<std::string_view> HolidayTypeNames() {
  std::vector<std::string_view> names;
  for (int type = 0; type < kHolidayTypeCount; ++type) names.push_back(HolidayTypeName(static_cast<HolidayType>(type)));
  return names;
}

Parsed<HolidayType> ReadHolidayType(std::string_view item) {
  if (const std::optional<HolidayType> type = HolidayTypeFromName(item)) return *type;
  return Refused{Quoted(item) + " is not a type of holiday; use " + Joined(HolidayTypeNames(), ", ") +
                 ", joined by commas"};
}

}  // namespace mwv::cli
