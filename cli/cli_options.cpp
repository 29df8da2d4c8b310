#include "cli_options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "missing_values.h"
#include "month_heading.h"
#include "option_values.h"
#include "output_formats.h"
#include "format_options.h"
#include "pdf_highlight.h"
#include "pdf_page_sizes.h"
#include "planner_options.h"
#include "planner_preparation.h"
#include "planner_refusal.h"
#include "schedule_fit.h"
#include "year_walk.h"

namespace mwv::cli {
namespace {

constexpr int kLastHeadingForm = HeadingForm::kCount - 1;

// "txt (a text outline, .txt), ..." from the format table.
std::string FormatList() {
  std::string list;
  for (const OutputFormatFacts& facts : kOutputFormats) {
    if (!list.empty()) list += ", ";
    list += std::string(facts.name) + " (" + std::string(facts.kindOfFile) + ", " + std::string(facts.extension) + ")";
  }
  return list;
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

// An option whose text `read` turns into its value, handed to `store`; a
// refused text stops the parse with the reader's message, after the option's
// name. The text is read where CLI11 checks it: CLI11 checks every value
// given, in order, before it keeps the last, so an earlier bad value is
// refused too and the last good one is the one stored.
template <class Value>
CLI::Option* AddValueOption(CLI::App& app, const std::string& flags, const std::string& typeName,
                            const std::string& description, ValueReader<Value> read,
                            std::function<void(const Value&)> store) {
  return app.add_option(flags, CLI::callback_t{}, description)
      ->type_name(typeName)
      ->check([read = std::move(read), store = std::move(store)](const std::string& text) {
        const Parsed<Value> parsed = read(text);
        if (parsed) store(*parsed);
        return parsed.Refusal();
      });
}

// An option that takes any text.
CLI::Option* AddTextOption(CLI::App& app, const std::string& flags, const std::string& typeName,
                           const std::string& description, std::function<void(const std::string&)> store) {
  return app.add_option_function<std::string>(flags, std::move(store), description)->type_name(typeName);
}

// A window list's option: the value must be one of `names`, and sets the
// choice of that name.
template <class Choice>
void AddListOption(CLI::App& app, const std::string& flags, Choice& choice, const ChoiceNames<Choice>& names,
                   const std::string& description, bool* given = nullptr) {
  AddValueOption<Choice>(app, flags, Joined(names.names, "|"),
                         description + " (default " + std::string(names.Of(choice)) + ")", OneOf(names),
                         [&choice, given](Choice named) {
                           choice = named;
                           if (given != nullptr) *given = true;
                         });
}

// What a parse of the arguments fills in before the choices are settled.
struct RawOptions {
  CliSettings settings;
  PlannerChoices& Window() { return settings.request.window; }
  PlannerOptions& Options() { return settings.request.options; }
  std::optional<PlannerTimeZone> zone;  // --time-zone's, checked with the system after the parse
  std::optional<std::string> output;
  std::optional<OutputFormat> format;  // not given: taken from the output name
  bool comma = false;
  // Not given: a PDF has its own highlight.
  bool highlightGiven = false, colourGiven = false;
  std::vector<std::string> pdfOptionsGiven;  // refused with any other format
  bool holidayTypesGiven = false;            // refused without --holidays
  // Else the planner's language decides them (PlannerOptions' language* fields).
  bool titleGiven = false, layoutGiven = false, dayFormatGiven = false, monthFormatGiven = false;
  bool weekendNamed = false;  // --highlight named the weekend, which is the language's
  std::vector<std::string> notes;            // for standard error, when the run goes ahead
  std::optional<std::string> calendar;       // --calendar's key, or "list"
  std::vector<CalendarKind> alsoCalendars;   // --also-calendar's, in order, each once
  // With --calendar or --language the year may be another calendar's: a year
  // outside the Gregorian range is then judged once the calendar is known.
  bool yearMayBeOtherCalendars = false;
  bool yearGiven = false;
  std::vector<std::string> yearsBeyondGregorian;  // as typed, in order
};

constexpr std::string_view kCalendarListWord = "list";

std::vector<std::string_view> CalendarValues() {
  std::vector<std::string_view> values(kCalendarKeys.begin(), kCalendarKeys.end());
  values.push_back(kCalendarListWord);
  return values;
}

Parsed<CalendarKind> ReadCalendarKey(std::string_view text) {
  if (const std::optional<CalendarKind> kind = CalendarKindOfKey(text)) return *kind;
  return Refused{NotAllowed(text, kCalendarKeys)};
}

Parsed<std::string> ReadCalendar(std::string_view text) {
  if (text == kCalendarListWord || CalendarKindOfKey(text)) return std::string(text);
  return Refused{NotAllowed(text, CalendarValues())};
}

// Whether the arguments give the option, as "--name VALUE" or "--name=VALUE".
bool Mentions(const std::vector<std::string>& arguments, std::string_view name) {
  for (const std::string& argument : arguments) {
    if (argument == name || argument.rfind(std::string(name) + "=", 0) == 0) return true;
  }
  return false;
}

std::string ErrorText(std::string_view message) {
  return std::string(kMessagePrefix) + std::string(message) + "\n" + std::string(kMessagePrefix) + "run '" +
         std::string(kProgramName) + " --help' for the options and their values\n";
}

void DeclarePlanner(CLI::App& app, RawOptions& raw) {
  PlannerChoices& choices = raw.Window();
  PlannerOptions& options = raw.Options();
  AddValueOption<std::string>(
      app, "--calendar", "NAME|list",
      "The planner's own calendar: " + Joined(kCalendarKeys, ", ") +
          "; the year, its months and their names are that calendar's (default: the one the language's region "
          "prefers, such as persian for fa, buddhist for th; gregorian for the built-in English; outline formats "
          "only, a PDF and the Org date tree keep the Gregorian); list prints them with their names",
      ReadCalendar, [&raw](const std::string& key) { raw.calendar = key; });
  AddValueOption<std::vector<CalendarKind>>(
      app, "--also-calendar", "NAME,...",
      "Show each day's date in these calendars too, joined by commas such as hebrew,islamic-umalqura: in "
      "outlines a special date of its own beneath the day, first among its dates; may be given several times",
      ListOf<std::vector<CalendarKind>>(ReadCalendarKey), [&raw](const std::vector<CalendarKind>& kinds) {
        for (const CalendarKind kind : kinds) {
          if (std::find(raw.alsoCalendars.begin(), raw.alsoCalendars.end(), kind) == raw.alsoCalendars.end())
            raw.alsoCalendars.push_back(kind);
        }
      });
  const ValueReader<int> gregorianYear = WholeNumberIn(kFirstYear, kLastYear, "year");
  AddValueOption<int>(app, "-y,--year", "N",
                      "The planner's year, " + std::to_string(kFirstYear) + " to " + std::to_string(kLastYear) +
                          " (default " + std::to_string(choices.year) +
                          ": this year, next year from July on); in another calendar its year (chinese and dangi: "
                          "the Gregorian year the lunar year begins in), this year by default, the next from its "
                          "seventh month on",
                      [&raw, gregorianYear](std::string_view text) -> Parsed<int> {
                        Parsed<int> year = gregorianYear(text);
                        if (year || !raw.yearMayBeOtherCalendars) return year;
                        const Parsed<int> number = WholeNumberIn(-999999, 999999, "year")(text);
                        if (number) raw.yearsBeyondGregorian.emplace_back(text);
                        return number ? number : year;
                      },
                      [&raw](int year) {
                        raw.Window().year = year;
                        raw.yearGiven = true;
                      });
  CLI::Option* title =
      AddTextOption(app, "-t,--title", "TEXT",
                    "The title put before the year (default " + choices.titleText +
                        ", or the language's own word with --language)",
                    [&choices, &raw](const std::string& text) {
                      raw.titleGiven = true;
                      choices.title = TitleChoice::Diary;  // any choice that shows the typed text
                      choices.titleText = text;
                    });
  app.add_flag_callback(
         "--no-title", [&choices] { choices.title = TitleChoice::None; }, "No title: the root text is the year alone")
      ->excludes(title);
  AddValueOption<int>(app, "--start-month", "M",
                      "The planner's first month, 1 to 12: twelve months from it, so 9 gives September to August "
                      "of the next year (default 1)",
                      WholeNumberIn(1, 12, "month"), [&options](int month) { options.startMonth = month; });
}

void DeclareOutput(CLI::App& app, RawOptions& raw) {
  AddTextOption(app, "-o,--output", "FILE",
                "The file to write, replaced if it exists; - writes to standard output "
                "(default: the title and year with the format's extension, in the current folder)",
                [&raw](const std::string& name) { raw.output = name; });
  AddValueOption<OutputFormat>(
      app, "-f,--format", Joined(FormatNames(), "|"),
      "The file format: " + FormatList() +
          ". Default: the format whose extension ends the output name (.org: org), else mwv. "
          "org-datetree writes the date tree Org's capture files entries into: its headlines are Org's own, "
          "so the wording options (--weekday to --heading, --separator, --highlight) do not apply to it",
      ReadFormat, [&raw](OutputFormat format) { raw.format = format; });
  app.add_flag("--preview", raw.settings.preview, "Print the entry of 6 August of the year instead of writing a file");
}

void DeclareWording(CLI::App& app, RawOptions& raw) {
  PlannerChoices& choices = raw.Window();
  AddListOption(app, "--weekday", choices.weekdayPlacement, kWeekdayNames,
                "The weekday name, short or long, before or after the date");
  app.add_flag("--comma", raw.comma,
               "A comma after whichever comes first, weekday name or date (needs a weekday name)");
  AddListOption(app, "--layout", choices.dateLayout, kLayoutNames,
                "The date's parts in order: the day alone, day-month-year, month-day-year or year-month-day; with "
                "--language and no --layout or --separator, the language's short date decides the order, the "
                "separator and whether day and month take two digits",
                &raw.layoutGiven);
  AddListOption(app, "--day-format", choices.dayFormat, kDayFormatNames, "The day of the month: none, 6 or 06",
                &raw.dayFormatGiven);
  AddListOption(app, "--month-format", choices.monthFormat, kMonthFormatNames, "The month: none, 8, 08, Aug or August",
                &raw.monthFormatGiven);
  AddListOption(app, "--year-format", choices.yearFormat, kYearFormatNames,
                "The year in entries and headings: none (headings keep four digits), 05 or 2005");
  AddValueOption<int>(app, "--heading", "N",
                      "The month heading form, 0 to " + std::to_string(kLastHeadingForm) + ", listed below (default " +
                          std::to_string(choices.headingForm.number) + ")",
                      WholeNumberIn(0, kLastHeadingForm, "heading form"),
                      [&choices](int form) { choices.headingForm = HeadingForm{form}; });
  AddValueOption<std::string>(app, "--separator", "C",
                              "The character between the date's parts (default: the locale's date separator, else /)",
                              ReadSeparator, [&raw](const std::string& text) { raw.settings.separator = text; });
  app.add_flag("--week-numbers", raw.Options().weekNumbers,
               "End each Monday's entry with its ISO 8601 week number, such as W31; in a PDF planner the first day "
               "of each week instead, with the number its week pages have (see --week-start)");
}

void DeclareHighlight(CLI::App& app, RawOptions& raw) {
  const PlannerChoices& choices = raw.Window();
  PlannerOptions& options = raw.Options();
  AddValueOption<WeekdaySet>(
      app, "--highlight", Joined(kHighlightNames.names, "|"),
      "The weekdays whose entries stand out (coloured in a Mindweave model or mind map, bold in Markdown, "
      "tagged :highlight: in an Org outline, shaded in a PDF), as a comma-separated list such as sat,sun or "
      "mon,wed,fri; weekend is sat,sun, or the language's weekend with --language (fri,sat in Hebrew) (default " +
          std::string(kHighlightNames.Of(choices.highlight)) + "; a PDF's: weekend)",
      [&raw](std::string_view text) {
        const std::vector<std::string_view> items = ListItems(text);
        raw.weekendNamed = std::find(items.begin(), items.end(), kHighlightNames.Of(Highlight::Weekend)) != items.end();
        return ReadWeekdays(text);
      },
      [&options, &raw](const WeekdaySet& days) {
        raw.highlightGiven = true;
        options.highlightDays = days;
      });
  AddValueOption<Rgb>(app, "--colour", "RRGGBB",
                      "The highlight colour as red, green and blue in hex, # allowed (default " +
                          HexOf(options.colour) + "; a PDF's: the light grey " + HexOf(kPdfWeekendTint) + ")",
                      ReadColour, [&options, &raw](const Rgb& colour) {
                        options.colour = colour;
                        options.colourNamed = true;
                        raw.colourGiven = true;
                      });
  AddValueOption<Rgb>(app, "--dates-colour", "RRGGBB",
                      "Highlight the days that have special dates in this colour, over the weekday highlight "
                      "(red, green and blue in hex such as FFC0CB, # allowed)",
                      ReadColour, [&options](const Rgb& colour) { options.datesColour = colour; });
}

void DeclareLanguageAndDates(CLI::App& app, RawOptions& raw) {
  PlannerSources& sources = raw.Options().sources;
  AddTextOption(app, "--language", "TAG",
                "Month and weekday names in this language, a BCP 47 tag such as de, fr, pl or pt-BR, from ICU: "
                "the forms a date uses in day entries, the forms a month has on its own in headings "
                "(default: the built-in English names). The planner's own words (headings, week labels, "
                "the title) are in the language where it has a catalogue: " MWV_CATALOGUE_TAGS
                "; other languages keep English words",
                [&sources](const std::string& tag) { sources.language = tag; });
  AddValueOption<bool>(app, "--digits", Joined(NamesIn(kDigitsNames), "|"),
                       "The digits of dates, years, week numbers and hours: the language's own (Persian, "
                       "Arabic-Indic, Bengali, Devanagari where the language writes them), or latin for 0 to 9 "
                       "(default: language)",
                       NamedIn(kDigitsNames), [&sources](bool latin) { sources.latinDigits = latin; });
  app.add_option(
         "--dates", sources.datesFiles,
         "Special dates shown under their days: an iCalendar file such as holidays.ics, or a plain list with one "
         "'MM-DD text' (every year) or 'YYYY-MM-DD text' (once) a line, '#' starting a comment; may be given "
         "several times")
      ->type_name("FILE")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->allow_extra_args(false);
  AddValueOption<PlannerTimeZone>(
      app, "--time-zone", "ZONE",
      "The planner's time zone, an IANA name such as Europe/Berlin (default: TZ, else the system's zone): an "
      "iCalendar event with a time in another zone or in UTC goes on its date and time here; floating times and "
      "all-day dates stay as written",
      ReadZoneName, [&raw, &sources](const PlannerTimeZone& zone) {
        raw.zone = zone;
        sources.timeZone = zone.Name();
      });
  AddValueOption<std::vector<std::string>>(
      app, "--holidays", "CODE|list",
      "Public holidays of a country (DE), a state or region (DE-BY, US-CA, GB-SCT), shown first among its "
      "days' special dates and named in the planner's language where the data has it, else in English; a "
      "region has its country's holidays too; may be given several times or as a comma-separated list, the "
      "holidays adding up, one not of every code followed by those it is of: \"Nationalfeiertag (AT)\"; list "
      "prints every code with its name",
      ListOf<std::vector<std::string>>(ReadHolidayCode), [&raw, &sources](const std::vector<std::string>& codes) {
        for (const std::string& code : codes) {
          if (code == kHolidayListWord) {
            raw.settings.listHolidays = true;
          } else {
            sources.holidayCodes.push_back(code);
          }
        }
      });
  AddValueOption<HolidayTypes>(app, "--holiday-types", Joined(HolidayTypeNames(), "|"),
                               "The kinds of holidays --holidays shows, joined by commas (default public,bank)",
                               ListOf<HolidayTypes>(ReadHolidayType), [&raw, &sources](const HolidayTypes& types) {
                                 sources.holidayTypes = types;
                                 raw.holidayTypesGiven = true;
                               });
}

// Options only the PDF format reads; each notes that it was given.
void DeclarePdf(CLI::App& app, RawOptions& raw) {
  PlannerOptions& options = raw.Options();
  PdfChoices& pdf = options.pdf;
  std::vector<std::string>& given = raw.pdfOptionsGiven;
  AddValueOption<PdfPageKinds>(app, "--pages", Joined(NamesIn(kPageKindNames), "|"),
                               "The kinds of pages, joined by commas such as month,day; they come year, months, "
                               "weeks, days, each in date order (default year,month,week,day)",
                               ListOf<PdfPageKinds>(ReadPageKind), [&pdf, &given](const PdfPageKinds& kinds) {
                                 pdf.pages = kinds;
                                 given.emplace_back("--pages");
                               });
  AddValueOption<std::string>(
      app, "--page", PdfPageNames("|"),
      "The page: paper (a4, a5, a6, letter), a tablet's screen at its real size with room for its toolbar, or "
      "WIDTHxHEIGHTmm such as 148x210mm (default a4)",
      ReadPageName, [&options, &given](const std::string& page) {
        options.page = page;
        given.emplace_back("--page");
      });
  AddValueOption<int>(
      app, "--week-start", Joined(NamesIn(kWeekStartNames), "|"),
      "The weekday the weeks of month, week and year pages start on (default: the language's first day of the "
      "week, " +
          std::string(NameOf(kWeekStartNames, pdf.weekStart)) +
          " for the built-in English). Weeks from Monday are numbered as ISO 8601; weeks from another day as the "
          "language's calendars number them, week 1 holding as many days of the new year as the language asks "
          "(4 for the built-in English, 1 for en-US or he), so the page 2027-W01 of Sunday weeks starts on 3 "
          "January in English and on 27 December 2026 in Hebrew. Outline formats keep ISO 8601",
      NamedIn(kWeekStartNames), [&options, &given](int weekday) {
        options.weekStart = weekday;
        given.emplace_back("--week-start");
      });
  AddValueOption<PdfPaper>(
      app, "--paper", Joined(NamesIn(kPaperNames), "|"),
      "The writing area of week, day and notes pages (default " + std::string(NameOf(kPaperNames, pdf.paper)) + ")",
      NamedIn(kPaperNames), [&pdf, &given](PdfPaper paper) {
        pdf.paper = paper;
        given.emplace_back("--paper");
      });
  AddValueOption<PdfHours>(app, "--hours", "FROM-TO|" + std::string(kNoHours),
                           "The hours of a day page's schedule, whole hours 0 to 24; FROM after TO runs past midnight "
                           "(20-4 is 20 to 3 o'clock); none for writing lines alone (default " +
                               std::to_string(pdf.hours.from) + "-" + std::to_string(pdf.hours.to) + ")",
                           ReadHours, [&pdf, &given](const PdfHours& hours) {
                             pdf.hours.shown = hours.shown;
                             pdf.hours.from = hours.from;
                             pdf.hours.to = hours.to;
                             given.emplace_back("--hours");
                           });
  AddValueOption<int>(
      app, "--slot", Joined(NamesIn(kSlotNames), "|"),
      "Minutes between the schedule's rules, a label each hour (default " + std::to_string(pdf.hours.slotMinutes) + ")",
      NamedIn(kSlotNames), [&pdf, &given](int minutes) {
        pdf.hours.slotMinutes = minutes;
        given.emplace_back("--slot");
      });
  AddValueOption<PdfClock>(app, "--clock", Joined(NamesIn(kClockNames), "|"),
                           "The schedule's clock, 12 hours (2 PM) or 24 (14) (default: the language's own; 24 for "
                           "the built-in English)",
                           NamedIn(kClockNames), [&pdf, &given](PdfClock clock) {
                             pdf.clock = clock;
                             given.emplace_back("--clock");
                           });
  AddValueOption<int>(app, "--notes", "N",
                      "Notes pages after the day pages, with an index page whose lines open them (default " +
                          std::to_string(pdf.notesPages) + ")",
                      WholeNumberIn(0, kMaxPdfNotesPages, "number of notes pages"), [&pdf, &given](int notes) {
                        pdf.notesPages = notes;
                        given.emplace_back("--notes");
                      });
  app.add_flag_callback(
      "--left-handed",
      [&pdf, &given] {
        pdf.leftHanded = true;
        given.emplace_back("--left-handed");
      },
      "Keep a tablet's toolbar margin on the right and the tabs on the left (on paper, which has no toolbar, only "
      "the tabs move); right-to-left languages have their tabs on the left anyway");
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
  // What the format table says of an option the format does not read; the
  // PDF's own are refused with any other format instead.
  for (CLI::Option* option : app.get_options()) {
    const std::optional<PlannerOption> known = PlannerOptionNamed(option->get_name());
    if (!known || option->get_group() == "PDF") continue;
    const std::string ignoring = FormatsIgnoring(*known);
    if (!ignoring.empty()) option->description(option->get_description() + " (ignored by " + ignoring + ")");
  }
}

// Whether a name made from the title stays a file in the current folder.
bool NamesAFileHere(std::string_view name) {
  return name.find('/') == std::string_view::npos && name != "." && name != "..";
}

// Fills in what follows from the options given: the comma box, the format,
// and a PDF's own highlight where none was chosen.
void Settle(RawOptions& raw) {
  PlannerChoices& window = raw.Window();
  PlannerOptions& options = raw.Options();
  window.comma.enabled = window.weekdayPlacement != WeekdayPlacement::None;
  window.comma.ticked = raw.comma;
  OutputFormat& format = raw.settings.request.format;
  if (raw.format) {
    format = *raw.format;
  } else {
    const std::optional<OutputFormat> named =
        raw.output && *raw.output != kStandardOutputName ? FormatOfPath(*raw.output) : std::nullopt;
    format = named.value_or(OutputFormat::MindweaveModel);
  }
  if (format != OutputFormat::Pdf) return;
  if (!raw.highlightGiven) options.highlightDays = WeekdaysOf(Highlight::Weekend);
  // The core darkens the tint where the dates colour is as light.
  if (!raw.colourGiven) options.colour = kPdfWeekendTint;
}

// Whether the system knows the zone the options name, if they name one; the
// rules are kept for the run. Returns why the zone cannot be used.
std::optional<std::string> CheckTimeZone(RawOptions& raw, const SystemLookups& lookups) {
  if (!raw.zone) return std::nullopt;
  PlannerTimeZone zone = *raw.zone;
  if (const std::optional<std::string> unread = lookups.readZone(zone)) return "--time-zone: " + *unread;
  raw.settings.zone = std::move(zone);
  return std::nullopt;
}

// What the command line says of a problem the core finds in the options it
// read: the option's name first, as the value readers' messages read.
std::string OptionProblem(const PlannerProblem& problem) {
  std::string_view option;
  std::string message = problem.message;
  switch (problem.kind) {
    case ProblemKind::Language:
      option = "--language";
      break;
    case ProblemKind::Choices:
      option = "--title";
      if (problem.refusal == RefusalReason::YearOutOfRange || problem.refusal == RefusalReason::StartMonthOutOfRange) {
        option = problem.refusal == RefusalReason::YearOutOfRange ? "--year" : "--start-month";
        if (!message.empty()) {
          message.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(message.front())));
        }
      }
      break;
    case ProblemKind::Options:
      if (problem.pdfRule == PdfRule::WritingRoom) {
        return "--hours " + problem.value + ": " + message + "; give fewer --hours, --hours none, or a larger --page";
      }
      // The readers refuse these first; a rule the core adds is named by its option.
      option = problem.pdfRule == PdfRule::NoPageKinds ? "--pages"
               : problem.pdfRule == PdfRule::PageSize  ? "--page"
               : problem.pdfRule == PdfRule::Hours     ? "--hours"
                                                       : "";
      break;
    default:
      break;
  }
  return option.empty() ? message : std::string(option) + ": " + message;
}

// The planner's calendar: the one asked for, else the language's own where
// the format has calendars; its default year, today's in it.
std::optional<std::string> SettleCalendar(RawOptions& raw, const SystemLookups& lookups) {
  PlannerChoices& choices = raw.Window();
  const OutputFormat format = raw.settings.request.format;
  const std::string& language = raw.Options().sources.language;
  if (!raw.alsoCalendars.empty()) {
    if (format == OutputFormat::Pdf) return "--also-calendar: PDF pages do not show other calendars' dates yet";
    for (const CalendarKind also : raw.alsoCalendars) {
      CalendarLoad load = lookups.calendar(also, language);
      if (!load.calendar) return "--also-calendar: " + load.error;
      choices.alsoCalendars.emplace_back(std::move(load.calendar));
    }
  }
  std::optional<CalendarKind> kind;
  if (raw.calendar == kCalendarListWord) {
    raw.settings.listCalendars = true;
  } else if (raw.calendar) {
    kind = CalendarKindOfKey(*raw.calendar);
  } else if (!language.empty()) {
    kind = lookups.preferredCalendar(language);
  }
  const bool hasCalendars = format != OutputFormat::Pdf && format != OutputFormat::OrgDateTree;
  if (kind && *kind != CalendarKind::Gregorian && !hasCalendars) {
    if (raw.calendar) {
      return "--calendar: PDF pages and the Org date tree are made in the Gregorian calendar only; write an outline "
             "in the " + *raw.calendar + " calendar, or leave --calendar out";
    }
    kind.reset();
  }
  if (!kind || *kind == CalendarKind::Gregorian || raw.settings.listCalendars) {
    // As the Gregorian year was read before the calendar was known.
    if (!raw.yearsBeyondGregorian.empty()) {
      return "--year: " + raw.yearsBeyondGregorian.front() + " is outside " + std::to_string(kFirstYear) + " to " +
             std::to_string(kLastYear);
    }
    return std::nullopt;
  }
  CalendarLoad load = lookups.calendar(*kind, language);
  if (!load.calendar) return "--calendar: " + load.error;
  choices.calendar = std::move(load.calendar);
  if (!raw.yearGiven) {
    // This year in the calendar, the next from its seventh month on.
    if (const std::optional<CalendarDay> today = choices.calendar->Day(lookups.today())) {
      choices.year = today->monthIndex >= 6 ? today->year + 1 : today->year;
    } else {
      choices.year = choices.calendar->LastYear();
    }
    choices.year = std::clamp(choices.year, choices.calendar->FirstYear(), choices.calendar->LastYear());
  }
  return std::nullopt;
}

// Prepares the choices the options make (the language's names, the choices
// built with them and refused); returns why they cannot be used, if they
// cannot.
std::optional<std::string> Complete(RawOptions& raw, const SystemLookups& lookups) {
  CliSettings& settings = raw.settings;
  const PlannerSources& sources = settings.request.options.sources;
  if (raw.holidayTypesGiven && sources.holidayCodes.empty() && !settings.listHolidays) {
    return "--holiday-types only applies with --holidays CODE";
  }
  Settle(raw);
  const bool pdf = settings.request.format == OutputFormat::Pdf;
  if (!pdf && !raw.pdfOptionsGiven.empty()) {
    return raw.pdfOptionsGiven.front() + " only applies to the PDF format (-f pdf or -o name.pdf)";
  }
  if (!sources.language.empty()) {
    PlannerOptions& options = settings.request.options;
    options.languageTitle = !raw.titleGiven;
    options.languageDateOrder = !raw.layoutGiven && !settings.separator;
    options.languageDayWidth = options.languageDateOrder && !raw.dayFormatGiven;
    options.languageMonthWidth = options.languageDateOrder && !raw.monthFormatGiven;
    options.languageWeekend = raw.weekendNamed || (pdf && !raw.highlightGiven);
  }
  if (const std::optional<std::string> badCalendar = SettleCalendar(raw, lookups)) return badCalendar;
  PlannerPreparation chosen = PrepareChoices(settings.request, lookups);
  if (!chosen.planner) return OptionProblem(*chosen.problem);
  settings.chosen = std::move(*chosen.planner);
  for (const std::string& warning : settings.chosen.warnings) raw.notes.push_back("--language: " + warning);
  settings.chosen.warnings.clear();
  // The language's short date has its own separator.
  const CalendarNames& names = settings.chosen.Names();
  if (settings.request.options.languageDateOrder && names.hasShortDate) {
    settings.separator = std::string(names.shortDateSeparator);
  }
  const PlannerChoices& choices = settings.chosen.choices;
  if (pdf && choices.pdf.leftHanded && choices.pdf.page.toolbarMargin <= 0) {
    raw.notes.push_back("--left-handed: " + LeftHandOnPaperNote(choices.pdf));
  }
  if (pdf) {
    // A ruling that fits no page was refused with the rules; one with fewer rules is noted.
    const pdf::ScheduleFit fit = pdf::FitSchedule(choices.pdf);
    if (!fit.note.empty()) raw.notes.push_back(fit.note);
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

// The one way a parse ends in a refusal: the message, and exit code 2.
CliParse BadOption(std::string_view message) {
  CliParse result;
  result.exitCode = kExitBadOption;
  result.standardError = ErrorText(message);
  return result;
}

// Reads the arguments into `raw` with CLI11. Returns how the parse ended when
// it ends the run (help, version or a refused option), nothing when every
// option was read.
std::optional<CliParse> ReadArguments(CLI::App& app, const std::vector<std::string>& arguments) {
  if (const std::optional<std::string> missing = MissingValue(app, arguments)) return BadOption(*missing);
  try {
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    CliParse help;
    help.standardOutput = app.help();
    return help;
  } catch (const CLI::CallForVersion& version) {
    CliParse shown;
    shown.standardOutput = std::string(version.what()) + "\n";
    return shown;
  } catch (const CLI::ParseError& error) {
    return BadOption(error.what());
  }
  return std::nullopt;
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
  app.footer([&raw] { return HeadingFormsHelp(raw.Window().year, raw.Window().yearFormat); });
}

}  // namespace

void DescribeOptions(int defaultYear, const std::function<void(const CLI::App&)>& describe) {
  RawOptions raw;
  raw.Window().year = defaultYear;
  CLI::App app;
  DeclareApp(app, raw);
  describe(app);
}

CliParse ParseCliOptions(const std::vector<std::string>& arguments, int defaultYear, const SystemLookups& lookups) {
  RawOptions raw;
  raw.Window().year = defaultYear;
  raw.yearMayBeOtherCalendars = Mentions(arguments, "--calendar") || Mentions(arguments, "--language");
  CLI::App app;
  DeclareApp(app, raw);

  const std::optional<CliParse> ended = ReadArguments(app, arguments);
  // CLI11 reads the options in the order they are declared and stops at the
  // first it refuses, or at --help after them all. A zone read before that
  // stop is checked before it is reported, as if the zone had been refused
  // while it was read.
  if (const std::optional<std::string> badZone = CheckTimeZone(raw, lookups)) return BadOption(*badZone);
  if (ended) return *ended;
  if (const std::optional<std::string> problem = Complete(raw, lookups)) return BadOption(*problem);
  CliParse result;
  result.settings = std::move(raw.settings);
  for (const std::string& note : raw.notes)
    result.standardError += std::string(kMessagePrefix) + "note: " + note + "\n";
  return result;
}

}  // namespace mwv::cli
