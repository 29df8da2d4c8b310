// How each option's text becomes its value: one reader per kind of value,
// each returning the value or the refusal the user sees. Readers only read:
// whether the system knows a zone or a language is asked after the parse.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "holidays.h"
#include "planner_choices.h"
#include "planner_time_zone.h"

namespace mwv::cli {

// Why a text was refused: it names the text and says what the option takes.
struct Refused {
  std::string message;
};

// What a reader makes of one text: the value, or why it was refused.
template <class Value>
class Parsed {
 public:
  // Not explicit, so that a reader returns its value or Refused{...} as it is.
  Parsed(Value value) : value_(std::move(value)) {}
  Parsed(Refused refused) : refusal_(std::move(refused.message)) {}

  explicit operator bool() const { return value_.has_value(); }
  const Value& operator*() const { return *value_; }
  const Value* operator->() const { return &*value_; }
  // Empty when the text was taken.
  const std::string& Refusal() const { return refusal_; }

 private:
  std::optional<Value> value_;
  std::string refusal_;
};

template <class Value>
using ValueReader = std::function<Parsed<Value>(std::string_view text)>;

// The items of a comma-separated list, empty ones kept: "a,,b" is three items
// and "" one, so that a list reader refuses them by name.
std::vector<std::string_view> ListItems(std::string_view text);

// A comma-separated list, each item read by `readItem` and added to a `List`
// (by its Add, else push_back); the first refused item refuses the list.
template <class List, class ReadItem>
Parsed<List> ReadList(std::string_view text, const ReadItem& readItem) {
  List list;
  for (const std::string_view item : ListItems(text)) {
    const auto parsed = readItem(item);
    if (!parsed) return Refused{parsed.Refusal()};
    if constexpr (requires { list.Add(*parsed); }) {
      list.Add(*parsed);
    } else {
      list.push_back(*parsed);
    }
  }
  return list;
}

// The reader of such lists for an option: ListOf<PdfPageKinds>(ReadPageKind).
template <class List, class ReadItem>
ValueReader<List> ListOf(ReadItem readItem) {
  return [readItem = std::move(readItem)](std::string_view text) { return ReadList<List>(text, readItem); };
}

// The names of a window list's choices in enumerator order: name N is
// enumerator N. Sized by the list's own count: one name too many does not
// compile, one too few leaves an empty name, which EveryChoiceNamed refuses.
template <class Choice>
struct ChoiceNames {
  std::array<std::string_view, static_cast<std::size_t>(kItemCount<Choice>)> names;

  constexpr std::string_view Of(Choice choice) const { return names[static_cast<std::size_t>(choice)]; }
  // The choice of that name, or Unselected.
  Choice Named(std::string_view name) const {
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? Choice::Unselected : static_cast<Choice>(found - names.begin());
  }
  constexpr bool EveryChoiceNamed() const {
    return std::none_of(names.begin(), names.end(), [](std::string_view name) { return name.empty(); });
  }
};

inline constexpr ChoiceNames<WeekdayPlacement> kWeekdayNames{
    {"none", "short-before", "long-before", "short-after", "long-after"}};
inline constexpr ChoiceNames<DateLayout> kLayoutNames{{"day", "dmy", "mdy", "ymd"}};
inline constexpr ChoiceNames<DayFormat> kDayFormatNames{{"none", "plain", "two-digit"}};
inline constexpr ChoiceNames<MonthFormat> kMonthFormatNames{{"none", "plain", "two-digit", "short", "long"}};
inline constexpr ChoiceNames<YearFormat> kYearFormatNames{{"none", "two-digit", "four-digit"}};
inline constexpr ChoiceNames<Highlight> kHighlightNames{
    {"none", "mon", "tue", "wed", "thu", "fri", "sat", "sun", "weekend"}};
static_assert(kWeekdayNames.EveryChoiceNamed() && kLayoutNames.EveryChoiceNamed() &&
              kDayFormatNames.EveryChoiceNamed() && kMonthFormatNames.EveryChoiceNamed() &&
              kYearFormatNames.EveryChoiceNamed() && kHighlightNames.EveryChoiceNamed());
static_assert(kHighlightNames.Of(Highlight::Weekend) == "weekend" && kLayoutNames.Of(DateLayout::Day) == "day");

// Names of choices that have no window list, each with its value.
template <class Value, std::size_t Count>
using NameTable = std::array<std::pair<std::string_view, Value>, Count>;

inline constexpr NameTable<PdfPageKind, 4> kPageKindNames{{{"year", PdfPageKind::Year},
                                                           {"month", PdfPageKind::Month},
                                                           {"week", PdfPageKind::Week},
                                                           {"day", PdfPageKind::Day}}};
inline constexpr NameTable<int, 7> kWeekStartNames{
    {{"mon", 1}, {"tue", 2}, {"wed", 3}, {"thu", 4}, {"fri", 5}, {"sat", 6}, {"sun", 7}}};
inline constexpr NameTable<PdfPaper, 4> kPaperNames{
    {{"lined", PdfPaper::Lined}, {"dotted", PdfPaper::Dotted}, {"grid", PdfPaper::Grid}, {"blank", PdfPaper::Blank}}};
inline constexpr NameTable<int, 3> kSlotNames{{{"15", 15}, {"30", 30}, {"60", 60}}};
inline constexpr NameTable<PdfClock, 2> kClockNames{{{"12", PdfClock::TwelveHour}, {"24", PdfClock::TwentyFourHour}}};
// --digits: the language's own (CLDR's default numbering system) or ASCII.
inline constexpr NameTable<bool, 2> kDigitsNames{{{"language", false}, {"latin", true}}};
// What --hours takes for a day page without its schedule.
inline constexpr std::string_view kNoHours = "none";

template <class Value, std::size_t Count>
std::optional<Value> ValueNamed(const NameTable<Value, Count>& table, std::string_view name) {
  for (const auto& [tableName, value] : table) {
    if (tableName == name) return value;
  }
  return std::nullopt;
}

template <class Value, std::size_t Count>
std::string_view NameOf(const NameTable<Value, Count>& table, const Value& value) {
  for (const auto& [name, tableValue] : table) {
    if (tableValue == value) return name;
  }
  return {};
}

template <class Value, std::size_t Count>
std::vector<std::string_view> NamesIn(const NameTable<Value, Count>& table) {
  std::vector<std::string_view> names;
  for (const auto& entry : table) names.push_back(entry.first);
  return names;
}

std::string Joined(std::span<const std::string_view> names, std::string_view between);

// "'x' is not allowed; use one of " and the names.
std::string NotAllowed(std::string_view text, std::span<const std::string_view> names);

// A whole decimal number from `first` to `last`; `noun` names it in the refusal.
ValueReader<int> WholeNumberIn(int first, int last, std::string noun);

// One of a window list's names.
template <class Choice>
ValueReader<Choice> OneOf(const ChoiceNames<Choice>& names) {
  return [&names](std::string_view text) -> Parsed<Choice> {
    const Choice choice = names.Named(text);
    if (choice == Choice::Unselected) return Refused{NotAllowed(text, names.names)};
    return choice;
  };
}

// One of a table's names.
template <class Value, std::size_t Count>
ValueReader<Value> NamedIn(const NameTable<Value, Count>& table) {
  return [&table](std::string_view text) -> Parsed<Value> {
    if (const std::optional<Value> value = ValueNamed(table, text)) return *value;
    return Refused{NotAllowed(text, NamesIn(table))};
  };
}

// The names of the output formats, in the format table's order.
std::vector<std::string_view> FormatNames();

Parsed<OutputFormat> ReadFormat(std::string_view text);
// "none", "weekend" or weekday names joined by commas.
Parsed<WeekdaySet> ReadWeekdays(std::string_view text);
// Six hex digits RRGGBB, '#' allowed before them.
Parsed<Rgb> ReadColour(std::string_view text);
// One printable character.
Parsed<std::string> ReadSeparator(std::string_view text);
// A name of a zone's shape; whether the system knows it is asked later.
Parsed<PlannerTimeZone> ReadZoneName(std::string_view text);
// A kind of PDF page, an item of --pages.
Parsed<PdfPageKind> ReadPageKind(std::string_view item);
// A page's name as PdfPageSizeNamed takes it, kept as a name: the core reads
// the page from it as it does the dialog's.
Parsed<std::string> ReadPageName(std::string_view text);
// "FROM-TO" in whole hours 0 to 24, FROM after TO running past midnight, or "none".
Parsed<PdfHours> ReadHours(std::string_view text);
// What --holidays takes besides its codes: the list of them.
inline constexpr std::string_view kHolidayListWord = "list";
// A holiday code of a country or region, as the data spells it ("de-by" is
// DE-BY), or "list"; whether the data has the code is asked later.
Parsed<std::string> ReadHolidayCode(std::string_view item);
// A type of holiday, an item of --holiday-types.
Parsed<HolidayType> ReadHolidayType(std::string_view item);
// The names of the holiday types, most important first.
std::vector<std::string_view> HolidayTypeNames();

}  // namespace mwv::cli
