#pragma once

#include <optional>
#include <string>

#include "planner_choices.h"
#include "planner_problem.h"
#include "planner_sources.h"

namespace mwv {

// Everything the command line offers beyond the window's own choices, as
// the "Planner options" dialog shows it for the formats beyond the window's
// two. Each field is what the option of the same meaning sets.
struct PlannerOptions {
  PlannerSources sources;  // --language, --dates, --time-zone, --holidays, --holiday-types
  int startMonth = 1;
  bool weekNumbers = false;
  WeekdaySet highlightDays = WeekdaysOf(Highlight::Monday);
  Rgb colour = kAqua;
  // Whether `colour` was named as it is (the command line's --colour), so a
  // PDF keeps it even where it is the PDF's own light tint.
  bool colourNamed = false;
  std::optional<Rgb> datesColour;
  // The PDF's page as --page names it (a4, remarkable, 148x210mm), refused
  // by PreparePlanner when it names none.
  std::string page = "a4";
  // --week-start; none: the language's first day of the week.
  std::optional<int> weekStart;
  PdfChoices pdf;  // read by the PDF format only, its page and week start from `page` and `weekStart`
  // What the planner's language decides in place of the window's choices:
  // the title (the word of its catalogue), the date's order, and whether day
  // and month take two digits (its short date); and the weekend among the
  // highlighted days (its weekend in place of Saturday and Sunday).
  bool languageTitle = false;
  bool languageDateOrder = false;
  bool languageDayWidth = false;
  bool languageMonthWidth = false;
  bool languageWeekend = false;
  friend bool operator==(const PlannerOptions&, const PlannerOptions&) = default;
};

// What the window keeps of the dialog while it is open, and nothing longer:
// the options last confirmed with OK, and the window's highlight then.
struct OptionsMemory {
  std::optional<PlannerOptions> confirmed;
  WeekdaySet windowDays;
  Rgb windowColour;
  bool confirmedForPdf = false;  // whose highlight is the PDF's, not the window's
};

// The options the dialog opens with for `format`: the last confirmed ones,
// else the command line's defaults (the window's highlight and colour, the
// locale's paper). The highlight and its colour follow the window's whenever
// those changed since the last OK. A PDF's highlight is its own instead
// (pdf_highlight.h): the window's belongs to its model file, and a highlight
// confirmed for a PDF stays with PDFs.
PlannerOptions OptionsToShow(const OptionsMemory& memory, const PlannerChoices& window, const PdfPageSize& paper,
                             OutputFormat format);

// Keeps options confirmed with OK for `format` for the next showing.
void RememberOptions(OptionsMemory& memory, const PlannerOptions& confirmed, const PlannerChoices& window,
                     OutputFormat format);

// What the window says of a problem of the options (its Generate command,
// the options dialog and its preview): what to tick or untick, how the
// dialog finds a holiday code; the rest as the core words it.
std::string OptionsProblemMessage(const PlannerProblem& problem);

// What the left hand changes on paper, which keeps no toolbar margin clear:
// the tabs' side, or nothing where the page is too short for a column of
// tabs. The command line's note and the options dialog's say it alike.
std::string LeftHandOnPaperNote(const PdfChoices& pdf);

// The window's choices written in `format` with the options; the PDF choices
// only for a PDF, whose others stay at their defaults, and whose own light
// tint gives way to the darker one where the dates colour is as light. The
// week starts on the first day of the week of `names`, the planner's
// language, unless the options name a day.
PlannerChoices ChoicesWithOptions(const PlannerChoices& window, OutputFormat format, const PlannerOptions& options,
                                  const CalendarNames& names = EnglishNames());

}  // namespace mwv
