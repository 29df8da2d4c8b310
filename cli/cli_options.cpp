#include "cli_options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>

#include "month_heading.h"
#include "output_formats.h"
#include "pdf_page_sizes.h"
#include "planner_refusal.h"
#include "utf8_text.h"
#include "year_walk.h"
#include "zone_rules.h"

namespace mwv::cli {
namespace {

using Names = std::span<const std::string_view>;

// The names of a list's choices in enumerator order: name N is enumerator N.
// Sized by the list's own count: one name too many does not compile, one too
// few leaves an empty name, which EveryChoiceNamed refuses.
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

constexpr ChoiceNames<WeekdayPlacement> kWeekdayNames{
    {"none", "short-before", "long-before", "short-after", "long-after"}};
constexpr ChoiceNames<DateLayout> kLayoutNames{{"day", "dmy", "mdy", "ymd"}};
constexpr ChoiceNames<DayFormat> kDayFormatNames{{"none", "plain", "two-digit"}};
constexpr ChoiceNames<MonthFormat> kMonthFormatNames{{"none", "plain", "two-digit", "short", "long"}};
constexpr ChoiceNames<YearFormat> kYearFormatNames{{"none", "two-digit", "four-digit"}};
constexpr ChoiceNames<Highlight> kHighlightNames{{"none", "mon", "tue", "wed", "thu", "fri", "sat", "sun", "weekend"}};
static_assert(kWeekdayNames.EveryChoiceNamed() && kLayoutNames.EveryChoiceNamed() &&
              kDayFormatNames.EveryChoiceNamed() && kMonthFormatNames.EveryChoiceNamed() &&
              kYearFormatNames.EveryChoiceNamed() && kHighlightNames.EveryChoiceNamed());
static_assert(kHighlightNames.Of(Highlight::Weekend) == "weekend" && kLayoutNames.Of(DateLayout::Day) == "day");

constexpr int kLastHeadingForm = HeadingForm::kCount - 1;

// Names of choices that have no window list, each with its value.
template <class Value, std::size_t Count>
using NameTable = std::array<std::pair<std::string_view, Value>, Count>;

constexpr NameTable<PdfPageKind, 4> kPageKindNames{{{"year", PdfPageKind::Year},
                                                    {"month", PdfPageKind::Month},
                                                    {"week", PdfPageKind::Week},
                                                    {"day", PdfPageKind::Day}}};
constexpr NameTable<int, 7> kWeekStartNames{
    {{"mon", 1}, {"tue", 2}, {"wed", 3}, {"thu", 4}, {"fri", 5}, {"sat", 6}, {"sun", 7}}};
constexpr NameTable<PdfPaper, 4> kPaperNames{
    {{"lined", PdfPaper::Lined}, {"dotted", PdfPaper::Dotted}, {"grid", PdfPaper::Grid}, {"blank", PdfPaper::Blank}}};
constexpr NameTable<int, 3> kSlotNames{{{"15", 15}, {"30", 30}, {"60", 60}}};
constexpr NameTable<PdfClock, 2> kClockNames{{{"12", PdfClock::TwelveHour}, {"24", PdfClock::TwentyFourHour}}};
constexpr std::string_view kNoHours = "none";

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

std::string Joined(Names names, std::string_view between) {
  std::string joined;
  for (const std::string_view name : names) {
    if (!joined.empty()) joined += between;
    joined += name;
  }
  return joined;
}

// "none", "weekend" or days joined by commas; nothing for anything else.
std::optional<WeekdaySet> ParseWeekdaySet(std::string_view text) {
  if (text == kHighlightNames.Of(Highlight::None)) return WeekdaySet{};
  WeekdaySet days;
  while (true) {
    const std::size_t comma = text.find(',');
    const Highlight highlight = kHighlightNames.Named(text.substr(0, comma));
    if (highlight == Highlight::Unselected || highlight == Highlight::None) return std::nullopt;
    const WeekdaySet named = WeekdaysOf(highlight);
    for (int weekday = 1; weekday <= 7; ++weekday) {
      if (named.Contains(weekday)) days.Add(weekday);
    }
    if (comma == std::string_view::npos) return days;
    text.remove_prefix(comma + 1);
  }
}

// Page kinds joined by commas; nothing if any is not a kind.
std::optional<PdfPageKinds> ParsePageKinds(std::string_view text) {
  PdfPageKinds kinds;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::optional<PdfPageKind> kind = ValueNamed(kPageKindNames, text.substr(0, comma));
    if (!kind) return std::nullopt;
    kinds.Add(*kind);
    if (comma == std::string_view::npos) return kinds;
    text.remove_prefix(comma + 1);
  }
}

// The first item of a comma-separated list that is not a kind of page.
std::string FirstUnknownPageKind(std::string_view text) {
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    if (!ValueNamed(kPageKindNames, item)) return std::string(item);
    if (comma == std::string_view::npos) return {};
    text.remove_prefix(comma + 1);
  }
}

// The highlight choice of exactly these days, or Unselected.
Highlight HighlightOf(WeekdaySet days) {
  for (int item = 0; item < kItemCount<Highlight>; ++item) {
    if (WeekdaysOf(static_cast<Highlight>(item)) == days) return static_cast<Highlight>(item);
  }
  return Highlight::Unselected;
}

std::vector<std::string_view> FormatNames() {
  std::vector<std::string_view> names;
  for (const OutputFormatFacts& facts : kOutputFormats) names.push_back(facts.name);
  return names;
}

// "txt (a text outline, .txt), ..." from the format table.
std::string FormatList() {
  std::string list;
  for (const OutputFormatFacts& facts : kOutputFormats) {
    if (!list.empty()) list += ", ";
    list += std::string(facts.name) + " (" + std::string(facts.kindOfFile) + ", " + std::string(facts.extension) + ")";
  }
  return list;
}

// A whole decimal integer, or nothing.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
  return value;
}

std::optional<Rgb> ParseColour(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6) return std::nullopt;
  const bool allHex = std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  });
  if (!allHex) return std::nullopt;
  std::uint32_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value, 16);
  return Rgb{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
             static_cast<std::uint8_t>(value)};
}

std::string HexOf(const Rgb& colour) {
  constexpr std::string_view digits = "0123456789ABCDEF";
  std::string hex;
  for (const std::uint8_t byte : {colour.red, colour.green, colour.blue}) {
    hex += digits[byte >> 4];
    hex += digits[byte & 0x0F];
  }
  return hex;
}

// How an option's text becomes its value. `read` gives nothing for a text the
// option refuses, and `refusal` then says why, naming the text. CLI11's own
// validators word their refusals their way; these keep the program's wording.
template <class Value>
struct ValueRule {
  std::function<std::optional<Value>(std::string_view)> read;
  std::function<std::string(const std::string&)> refusal;
};

// An option read by `rule`: the parse stops at a refused text with the rule's
// message; an accepted value is handed to `store`.
template <class Value>
CLI::Option* AddRuledOption(CLI::App& app, const std::string& flags, const std::string& typeName,
                            const std::string& description, const ValueRule<Value>& rule,
                            std::function<void(const Value&)> store) {
  return app
      .add_option_function<std::string>(
          flags,
          [read = rule.read, store = std::move(store)](const std::string& text) {
            if (const std::optional<Value> value = read(text)) store(*value);
          },
          description)
      ->type_name(typeName)
      ->check(CLI::Validator(
          [rule](std::string& text) -> std::string { return rule.read(text) ? std::string() : rule.refusal(text); }, "",
          ""));
}

// An option that takes any text.
CLI::Option* AddTextOption(CLI::App& app, const std::string& flags, const std::string& typeName,
                           const std::string& description, std::function<void(const std::string&)> store) {
  return app.add_option_function<std::string>(flags, std::move(store), description)->type_name(typeName);
}

std::string NotAllowed(const std::string& text, const std::string& allowed) {
  return "'" + text + "' is not allowed; use one of " + allowed;
}

ValueRule<int> NumberIn(int first, int last, const std::string& noun) {
  const std::string range = std::to_string(first) + " to " + std::to_string(last);
  return {[first, last](std::string_view text) -> std::optional<int> {
            const std::optional<int> number = WholeNumber(text);
            if (!number || *number < first || *number > last) return std::nullopt;
            return number;
          },
          [range, noun](const std::string& text) {
            if (!WholeNumber(text)) return "'" + text + "' is not a whole number; use a " + noun + " from " + range;
            return text + " is outside " + range;
          }};
}

template <class Choice>
ValueRule<Choice> OneOf(const ChoiceNames<Choice>& names) {
  return {[&names](std::string_view text) -> std::optional<Choice> {
            const Choice choice = names.Named(text);
            if (choice == Choice::Unselected) return std::nullopt;
            return choice;
          },
          [allowed = Joined(names.names, ", ")](const std::string& text) { return NotAllowed(text, allowed); }};
}

const ValueRule<OutputFormat> kFormatRule{
    FormatNamed, [](const std::string& text) { return NotAllowed(text, Joined(FormatNames(), ", ")); }};

const ValueRule<WeekdaySet> kWeekdaysRule{ParseWeekdaySet, [](const std::string& text) {
                                            return "'" + text +
                                                   "' is not allowed; use mon, tue, wed, thu, fri, sat, sun or "
                                                   "weekend, joined by commas, or none";
                                          }};

// Whether the system knows a zone is asked of the iCalendar module, which a
// run opens only when the option is given.
const ValueRule<PlannerTimeZone> kTimeZoneRule{[](std::string_view text) -> std::optional<PlannerTimeZone> {
                                                 std::optional<PlannerTimeZone> zone = PlannerTimeZone::Named(text);
                                                 if (!zone || CheckZone(*zone)) return std::nullopt;
                                                 return zone;
                                               },
                                               [](const std::string& text) {
                                                 const std::optional<PlannerTimeZone> zone =
                                                     PlannerTimeZone::Named(text);
                                                 if (!zone) return UnknownZone(text);
                                                 return CheckZone(*zone).value_or(UnknownZone(text));
                                               }};

const ValueRule<Rgb> kColourRule{ParseColour, [](const std::string& text) {
                                   return "'" + text + "' is not a colour; use six hex digits RRGGBB, # allowed";
                                 }};

const ValueRule<std::string> kSeparatorRule{[](std::string_view text) -> std::optional<std::string> {
                                              if (!IsSingleSeparatorCharacter(text)) return std::nullopt;
                                              return std::string(text);
                                            },
                                            [](const std::string& text) {
                                              return "'" + text +
                                                     "' is not a single printable character; use one such as / or -";
                                            }};

template <class Value, std::size_t Count>
ValueRule<Value> NamedIn(const NameTable<Value, Count>& table) {
  return {[&table](std::string_view text) { return ValueNamed(table, text); },
          [allowed = Joined(NamesIn(table), ", ")](const std::string& text) { return NotAllowed(text, allowed); }};
}

const ValueRule<PdfPageKinds> kPageKindsRule{ParsePageKinds, [](const std::string& text) {
                                               return "'" + FirstUnknownPageKind(text) +
                                                      "' is not a kind of page; use year, month, week or day, "
                                                      "joined by commas";
                                             }};

// "FROM-TO" in whole hours 0 to 24, FROM after TO running past midnight, or "none".
std::optional<PdfHours> ParseHours(std::string_view text) {
  PdfHours hours;
  if (text == kNoHours) {
    hours.shown = false;
    return hours;
  }
  const std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const std::optional<int> from = WholeNumber(text.substr(0, dash)), to = WholeNumber(text.substr(dash + 1));
  if (!from || !to) return std::nullopt;
  hours.from = *from;
  hours.to = *to;
  if (hours.Count() == 0) return std::nullopt;
  return hours;
}

const ValueRule<PdfHours> kHoursRule{
    ParseHours, [](const std::string& text) {
      const std::string use =
          "use FROM-TO in whole hours 0 to 24 such as 7-22, FROM after TO running "
          "past midnight (20-4), or none";
      const std::size_t dash = text.find('-');
      const std::optional<int> from = WholeNumber(text.substr(0, dash));
      const std::optional<int> to = dash == std::string::npos ? std::nullopt : WholeNumber(text.substr(dash + 1));
      if (from && to && *from >= 0 && *from <= 24 && *to >= 0 && *to <= 24) {
        return "'" + text + "' shows no hours: FROM and TO are the same time; " + use;
      }
      return "'" + text + "' is not allowed; " + use;
    }};

const ValueRule<PdfPageSize> kPageSizeRule{[](std::string_view text) { return PdfPageSizeNamed(text).size; },
                                           [](const std::string& text) { return PdfPageSizeNamed(text).error; }};

// A named list option: the value must be one of `names`, and sets the choice
// of that name.
template <class Choice>
void AddListOption(CLI::App& app, const std::string& flags, Choice& choice, const ChoiceNames<Choice>& names,
                   const std::string& description) {
  AddRuledOption<Choice>(app, flags, Joined(names.names, "|"),
                         description + " (default " + std::string(names.Of(choice)) + ")", OneOf(names),
                         [&choice](Choice named) { choice = named; });
}

// What a parse of the arguments fills in before the choices are settled.
struct RawOptions {
  CliSettings settings;
  std::optional<std::string> language;
  std::optional<std::string> output;
  std::optional<OutputFormat> format;  // not given: taken from the output name
  bool comma = false;
  std::vector<std::string> pdfOptionsGiven;  // refused with any other format
};

std::string ErrorText(std::string_view message) {
  return std::string(kMessagePrefix) + std::string(message) + "\n" + std::string(kMessagePrefix) + "run '" +
         std::string(kProgramName) + " --help' for the options and their values\n";
}

void DeclarePlanner(CLI::App& app, RawOptions& raw) {
  PlannerChoices& choices = raw.settings.choices;
  AddRuledOption<int>(app, "-y,--year", "N",
                      "The planner's year, " + std::to_string(kFirstYear) + " to " + std::to_string(kLastYear) +
                          " (default " + std::to_string(choices.year) + ": this year, next year from July on)",
                      NumberIn(kFirstYear, kLastYear, "year"), [&choices](int year) { choices.year = year; });
  CLI::Option* title =
      AddTextOption(app, "-t,--title", "TEXT", "The title put before the year (default " + choices.titleText + ")",
                    [&choices](const std::string& text) {
                      choices.title = TitleChoice::Diary;  // any choice that shows the typed text
                      choices.titleText = text;
                    });
  app.add_flag_callback(
         "--no-title", [&choices] { choices.title = TitleChoice::None; }, "No title: the root text is the year alone")
      ->excludes(title);
  AddRuledOption<int>(app, "--start-month", "M",
                      "The planner's first month, 1 to 12: twelve months from it, so 9 gives September to August "
                      "of the next year (default 1)",
                      NumberIn(1, 12, "month"), [&choices](int month) { choices.startMonth = month; });
}

void DeclareOutput(CLI::App& app, RawOptions& raw) {
  AddTextOption(app, "-o,--output", "FILE",
                "The file to write, replaced if it exists; - writes to standard output "
                "(default: the title and year with the format's extension, in the current folder)",
                [&raw](const std::string& name) { raw.output = name; });
  AddRuledOption<OutputFormat>(
      app, "-f,--format", Joined(FormatNames(), "|"),
      "The file format: " + FormatList() +
          ". Default: the format whose extension ends the output name (.org: org), else mwv. "
          "org-datetree writes the date tree Org's capture files entries into: its headlines are Org's own, "
          "so the wording options (--weekday to --heading, --separator, --highlight) do not apply to it",
      kFormatRule, [&raw](OutputFormat format) { raw.format = format; });
  app.add_flag("--preview", raw.settings.preview, "Print the entry of 6 August of the year instead of writing a file");
}

void DeclareWording(CLI::App& app, RawOptions& raw) {
  PlannerChoices& choices = raw.settings.choices;
  AddListOption(app, "--weekday", choices.weekdayPlacement, kWeekdayNames,
                "The weekday name, short or long, before or after the date");
  app.add_flag("--comma", raw.comma,
               "A comma after whichever comes first, weekday name or date (needs a weekday name)");
  AddListOption(app, "--layout", choices.dateLayout, kLayoutNames,
                "The date's parts in order: the day alone, day-month-year, month-day-year or year-month-day");
  AddListOption(app, "--day-format", choices.dayFormat, kDayFormatNames, "The day of the month: none, 6 or 06");
  AddListOption(app, "--month-format", choices.monthFormat, kMonthFormatNames, "The month: none, 8, 08, Aug or August");
  AddListOption(app, "--year-format", choices.yearFormat, kYearFormatNames,
                "The year in entries and headings: none (headings keep four digits), 05 or 2005");
  AddRuledOption<int>(app, "--heading", "N",
                      "The month heading form, 0 to " + std::to_string(kLastHeadingForm) + ", listed below (default " +
                          std::to_string(choices.headingForm.number) + ")",
                      NumberIn(0, kLastHeadingForm, "heading form"),
                      [&choices](int form) { choices.headingForm = HeadingForm{form}; });
  AddRuledOption<std::string>(app, "--separator", "C",
                              "The character between the date's parts (default: the locale's date separator, else /)",
                              kSeparatorRule, [&raw](const std::string& text) { raw.settings.separator = text; });
  app.add_flag("--week-numbers", choices.weekNumbers,
               "End each Monday's entry with its ISO 8601 week number, such as W31");
}

void DeclareHighlight(CLI::App& app, RawOptions& raw) {
  PlannerChoices& choices = raw.settings.choices;
  AddRuledOption<WeekdaySet>(
      app, "--highlight", Joined(kHighlightNames.names, "|"),
      "The weekdays whose entries stand out (coloured in a Mindweave model or mind map, bold in Markdown, "
      "tagged :highlight: in an Org outline), as a comma-separated list such as sat,sun or mon,wed,fri; "
      "weekend is sat,sun (default " +
          std::string(kHighlightNames.Of(choices.highlight)) + ")",
      kWeekdaysRule, [&choices](const WeekdaySet& days) {
        // A set the window's list can show is kept as that list's choice.
        choices.highlightDays.reset();
        choices.highlight = HighlightOf(days);
        if (choices.highlight == Highlight::Unselected) choices.highlightDays = days;
      });
  AddRuledOption<Rgb>(
      app, "--colour", "RRGGBB",
      "The highlight colour as red, green and blue in hex, # allowed (default " + HexOf(choices.colour) + ")",
      kColourRule, [&choices](const Rgb& colour) { choices.colour = colour; });
  AddRuledOption<Rgb>(app, "--dates-colour", "RRGGBB",
                      "Highlight the days that have special dates in this colour, over the weekday highlight "
                      "(red, green and blue in hex such as FFC0CB, # allowed)",
                      kColourRule, [&choices](const Rgb& colour) { choices.datesColour = colour; });
}

void DeclareLanguageAndDates(CLI::App& app, RawOptions& raw) {
  AddTextOption(app, "--language", "TAG",
                "Month and weekday names in this language, a BCP 47 tag such as de, fr, pl or pt-BR, from ICU: "
                "the forms a date uses in day entries, the forms a month has on its own in headings "
                "(default: the built-in English names)",
                [&raw](const std::string& tag) { raw.language = tag; });
  app.add_option(
         "--dates", raw.settings.datesFiles,
         "Special dates shown under their days: an iCalendar file such as holidays.ics, or a plain list with one "
         "'MM-DD text' (every year) or 'YYYY-MM-DD text' (once) a line, '#' starting a comment; may be given "
         "several times")
      ->type_name("FILE")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->allow_extra_args(false);
  AddRuledOption<PlannerTimeZone>(
      app, "--time-zone", "ZONE",
      "The planner's time zone, an IANA name such as Europe/Berlin (default: TZ, else the system's zone): an "
      "iCalendar event with a time in another zone or in UTC goes on its date and time here; floating times and "
      "all-day dates stay as written",
      kTimeZoneRule, [&raw](const PlannerTimeZone& zone) { raw.settings.timeZone = zone; });
}

// Options only the PDF format reads; each notes that it was given.
void DeclarePdf(CLI::App& app, RawOptions& raw) {
  PdfChoices& pdf = raw.settings.choices.pdf;
  std::vector<std::string>& given = raw.pdfOptionsGiven;
  AddRuledOption<PdfPageKinds>(app, "--pages", Joined(NamesIn(kPageKindNames), "|"),
                               "The kinds of pages, joined by commas such as month,day; they come year, months, "
                               "weeks, days, each in date order (default year,month,week,day)",
                               kPageKindsRule, [&pdf, &given](const PdfPageKinds& kinds) {
                                 pdf.pages = kinds;
                                 given.emplace_back("--pages");
                               });
  AddRuledOption<PdfPageSize>(
      app, "--page", PdfPageNames("|"),
      "The page: paper (a4, a5, letter), a tablet's screen at its real size with room for its toolbar, or "
      "WIDTHxHEIGHTmm such as 148x210mm (default a4)",
      kPageSizeRule, [&pdf, &given](const PdfPageSize& page) {
        pdf.page = page;
        given.emplace_back("--page");
      });
  AddRuledOption<int>(app, "--week-start", Joined(NamesIn(kWeekStartNames), "|"),
                      "The weekday a month page's week rows start on (default " +
                          std::string(NameOf(kWeekStartNames, pdf.weekStart)) + ")",
                      NamedIn(kWeekStartNames), [&pdf, &given](int weekday) {
                        pdf.weekStart = weekday;
                        given.emplace_back("--week-start");
                      });
  AddRuledOption<PdfPaper>(
      app, "--paper", Joined(NamesIn(kPaperNames), "|"),
      "The writing area of week, day and notes pages (default " + std::string(NameOf(kPaperNames, pdf.paper)) + ")",
      NamedIn(kPaperNames), [&pdf, &given](PdfPaper paper) {
        pdf.paper = paper;
        given.emplace_back("--paper");
      });
  AddRuledOption<PdfHours>(app, "--hours", "FROM-TO|" + std::string(kNoHours),
                           "The hours of a day page's schedule, whole hours 0 to 24; FROM after TO runs past midnight "
                           "(20-4 is 20 to 3 o'clock); none for writing lines alone (default " +
                               std::to_string(pdf.hours.from) + "-" + std::to_string(pdf.hours.to) + ")",
                           kHoursRule, [&pdf, &given](const PdfHours& hours) {
                             pdf.hours.shown = hours.shown;
                             pdf.hours.from = hours.from;
                             pdf.hours.to = hours.to;
                             given.emplace_back("--hours");
                           });
  AddRuledOption<int>(
      app, "--slot", Joined(NamesIn(kSlotNames), "|"),
      "Minutes between the schedule's rules, a label each hour (default " + std::to_string(pdf.hours.slotMinutes) + ")",
      NamedIn(kSlotNames), [&pdf, &given](int minutes) {
        pdf.hours.slotMinutes = minutes;
        given.emplace_back("--slot");
      });
  AddRuledOption<PdfClock>(app, "--clock", Joined(NamesIn(kClockNames), "|"),
                           "The schedule's clock, 12 hours (2 PM) or 24 (14) (default: the language's own; 24 for "
                           "the built-in English)",
                           NamedIn(kClockNames), [&pdf, &given](PdfClock clock) {
                             pdf.clock = clock;
                             given.emplace_back("--clock");
                           });
  AddRuledOption<int>(app, "--notes", "N",
                      "Notes pages after the day pages, with an index page whose lines open them (default " +
                          std::to_string(pdf.notesPages) + ")",
                      NumberIn(0, kMaxPdfNotesPages, "number of notes pages"), [&pdf, &given](int notes) {
                        pdf.notesPages = notes;
                        given.emplace_back("--notes");
                      });
  app.add_flag_callback(
      "--left-handed",
      [&pdf, &given] {
        pdf.leftHanded = true;
        given.emplace_back("--left-handed");
      },
      "Keep a tablet's toolbar margin on the right and the tabs on the left");
}

// The option groups in the order --help lists them, each under its heading.
// A new group is a Declare function and a row here.
struct OptionGroup {
  const char* heading;
  void (*declare)(CLI::App&, RawOptions&);
};
constexpr std::array kOptionGroups{
    OptionGroup{"Planner", DeclarePlanner},
    OptionGroup{"Output", DeclareOutput},
    OptionGroup{"Wording", DeclareWording},
    OptionGroup{"Highlight", DeclareHighlight},
    OptionGroup{"Language and special dates", DeclareLanguageAndDates},
    OptionGroup{"PDF", DeclarePdf},
};

void Declare(CLI::App& app, RawOptions& raw) {
  // As with most tools, an option given twice takes its last value.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  for (const OptionGroup& group : kOptionGroups) {
    app.option_defaults()->group(group.heading);
    group.declare(app, raw);
  }
}

// Whether a name made from the title stays a file in the current folder.
bool NamesAFileHere(std::string_view name) {
  return name.find('/') == std::string_view::npos && name != "." && name != "..";
}

// Fills in what follows from the options given: the comma box, the format and
// the output name. Returns why the output name cannot be used, if it cannot.
std::optional<std::string> Settle(RawOptions& raw) {
  CliSettings& settings = raw.settings;
  PlannerChoices& choices = settings.choices;
  choices.comma.enabled = choices.weekdayPlacement != WeekdayPlacement::None;
  choices.comma.ticked = raw.comma;
  if (raw.format) {
    choices.format = *raw.format;
  } else {
    const std::optional<OutputFormat> named =
        raw.output && *raw.output != kStandardOutputName ? FormatOfPath(*raw.output) : std::nullopt;
    choices.format = named.value_or(OutputFormat::MindweaveModel);
  }
  if (raw.output) {
    settings.outputPath = *raw.output;
    return std::nullopt;
  }
  settings.outputPath = RootText(choices) + std::string(FactsOf(choices.format).extension);
  if (NamesAFileHere(settings.outputPath)) return std::nullopt;
  return "--title: \"" + settings.outputPath +
         "\" does not name a file in the current folder; give -o FILE to say where to write";
}

const CLI::Option* OptionNamed(const CLI::App& app, const std::string& name, bool isLong) {
  for (const CLI::Option* option : app.get_options()) {
    const std::vector<std::string>& names = isLong ? option->get_lnames() : option->get_snames();
    if (std::find(names.begin(), names.end(), name) != names.end()) return option;
  }
  return nullptr;
}

// Whether a word is one of this program's own options as it would be written:
// a declared long name, alone or with "=value"; a declared short letter, alone,
// with its value joined or among flags; or "--". Any other word, such as
// "- dash", "-5 °C" or "-", can be a value.
bool IsOwnOption(const CLI::App& app, const std::string& word) {
  if (word == "--") return true;
  std::string name;
  std::string value;
  if (CLI::detail::split_long(word, name, value)) return OptionNamed(app, name, true) != nullptr;
  if (word.size() < 2 || word[0] != '-' || word[1] == '-') return false;
  return OptionNamed(app, std::string(1, word[1]), false) != nullptr;
}

std::string ValueMessage(const CLI::Option& option, std::string_view problem) {
  const std::string name = option.get_name();  // the long name where there is one
  std::string message = name + ": " + std::string(problem) + "; give " + name + " " + option.get_type_name();
  if (name == "--title") message += ", or --no-title for the year alone";
  return message;
}

// CLI11 reads "--title=" as "--title" with no value and then takes the next
// argument as the value, whatever it is: "--title= --preview" would title the
// planner "--preview". So before CLI11 sees them, every option that takes a
// value is refused when its value is empty, missing, or the next argument is
// one of the program's own options (a value spelled like one can follow '=').
// Returns the message, or nothing when every value is present.
std::optional<std::string> MissingValue(const CLI::App& app, const std::vector<std::string>& arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--") break;
    std::string name;
    std::string inlineValue;
    const CLI::Option* option = nullptr;
    if (CLI::detail::split_long(argument, name, inlineValue)) {
      option = OptionNamed(app, name, true);
      if (option == nullptr || option->get_items_expected_max() == 0) continue;
      if (argument.find('=') != std::string::npos) {
        if (inlineValue.empty()) return ValueMessage(*option, "the value after '=' is empty");
        continue;
      }
    } else if (argument.size() > 1 && argument.front() == '-' && argument[1] != '-') {
      // A cluster of short options: flags, then at most one that takes the
      // rest of the argument, or the next one, as its value.
      std::size_t letter = 1;
      for (; letter < argument.size(); ++letter) {
        option = OptionNamed(app, std::string(1, argument[letter]), false);
        if (option == nullptr || option->get_items_expected_max() != 0) break;
      }
      if (option == nullptr || letter == argument.size() || letter + 1 < argument.size()) continue;
    } else {
      continue;
    }
    if (i + 1 == arguments.size()) return ValueMessage(*option, "the value is missing");
    const std::string& next = arguments[i + 1];
    if (next.empty()) return ValueMessage(*option, "the value is empty");
    if (IsOwnOption(app, next)) {
      const std::string joined =
          option->get_lnames().empty() ? option->get_name() + next : option->get_name() + "=" + next;
      return ValueMessage(
          *option, "the value is missing (" + next + " reads as an option; write " + joined + " if it is the value)");
    }
    ++i;
  }
  return std::nullopt;
}

// Loads what the options name and settles the choices; returns why they
// cannot be used, if they cannot.
std::optional<std::string> Complete(RawOptions& raw) {
  if (raw.language) {
    LanguageNamesResult loaded = LoadLanguageNames(*raw.language);
    if (!loaded.names) return "--language: " + loaded.error;
    raw.settings.names = std::move(loaded.names);
  }
  const std::optional<std::string> badName = Settle(raw);
  if (raw.settings.choices.format != OutputFormat::Pdf && !raw.pdfOptionsGiven.empty()) {
    return raw.pdfOptionsGiven.front() + " only applies to the PDF format (-f pdf or -o name.pdf)";
  }
  if (const std::optional<Refusal> refusal = RefusalOf(raw.settings.choices)) {
    std::string_view option = "--title";
    if (refusal->reason == RefusalReason::YearOutOfRange) option = "--year";
    if (refusal->reason == RefusalReason::StartMonthOutOfRange) option = "--start-month";
    return std::string(option) + ": " + refusal->message;
  }
  return badName;
}

// The one way a parse ends in a refusal: the message, and exit code 2.
CliParse Refused(std::string_view message) {
  CliParse result;
  result.exitCode = kExitBadOption;
  result.standardError = ErrorText(message);
  return result;
}

}  // namespace

std::string HeadingFormsHelp(int year, YearFormat yearFormat) {
  const std::string yearText = HeadingYearText(year, yearFormat);
  std::string help = "Month heading forms (--heading), shown for August " + std::to_string(year) + ":\n";
  for (int form = 0; form <= kLastHeadingForm; ++form) {
    help +=
        (form < 10 ? "   " : "  ") + std::to_string(form) + "  " + MonthHeading(HeadingForm{form}, 8, yearText) + "\n";
  }
  return help;
}

namespace {

void DeclareApp(CLI::App& app, RawOptions& raw) {
  app.name(std::string(kProgramName));
  app.description(
      "Writes a year planner as a Mindweave model (.mwv), a tabbed text outline (.txt), an OPML outline "
      "(.opml), an Org outline or date tree (.org), Markdown (.md), a mind map (.mm) or hyperlinked PDF pages "
      "to print or to use on an e-ink tablet (.pdf).");
  app.set_version_flag("--version", std::string(kProgramName) + " " + MWV_VERSION);
  Declare(app, raw);
  app.footer([&raw] { return HeadingFormsHelp(raw.settings.choices.year, raw.settings.choices.yearFormat); });
}

}  // namespace

void DescribeOptions(int defaultYear, const std::function<void(const CLI::App&)>& describe) {
  RawOptions raw;
  raw.settings.choices.year = defaultYear;
  CLI::App app;
  DeclareApp(app, raw);
  describe(app);
}

CliParse ParseCliOptions(const std::vector<std::string>& arguments, int defaultYear) {
  RawOptions raw;
  raw.settings.choices.year = defaultYear;

  CLI::App app;
  DeclareApp(app, raw);

  if (const std::optional<std::string> missing = MissingValue(app, arguments)) return Refused(*missing);
  CliParse result;
  try {
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    result.standardOutput = app.help();
    return result;
  } catch (const CLI::CallForVersion& version) {
    result.standardOutput = std::string(version.what()) + "\n";
    return result;
  } catch (const CLI::ParseError& error) {
    return Refused(error.what());
  }
  if (const std::optional<std::string> problem = Complete(raw)) return Refused(*problem);
  result.settings = std::move(raw.settings);
  return result;
}

}  // namespace mwv::cli
