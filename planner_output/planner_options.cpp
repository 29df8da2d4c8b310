#include "planner_options.h"

#include <string_view>

#include "page_geometry.h"
#include "pdf_highlight.h"
#include "pdf_page_sizes.h"

namespace mwv {

PlannerOptions OptionsToShow(const OptionsMemory& memory, const PlannerChoices& window, const PdfPageSize& paper,
                             OutputFormat format) {
  const WeekdaySet windowDays = HighlightedWeekdays(window);
  const bool pdf = format == OutputFormat::Pdf;
  PlannerChoices own = window;
  if (pdf) UsePdfHighlightDefaults(own, false, false);
  PlannerOptions shown;
  if (memory.confirmed) {
    shown = *memory.confirmed;
  } else {
    shown.page = PdfPageNameOf(paper);
  }
  // The window's highlight reaches the dialog again whenever it changed since
  // the last OK; never a PDF's.
  const bool kept = memory.confirmed && memory.confirmedForPdf == pdf;
  if (!kept || (!pdf && memory.windowDays != windowDays)) shown.highlightDays = HighlightedWeekdays(own);
  if (!kept || (!pdf && memory.windowColour != window.colour)) shown.colour = own.colour;
  return shown;
}

void RememberOptions(OptionsMemory& memory, const PlannerOptions& confirmed, const PlannerChoices& window,
                     OutputFormat format) {
  memory.confirmed = confirmed;
  memory.windowDays = HighlightedWeekdays(window);
  memory.windowColour = window.colour;
  memory.confirmedForPdf = format == OutputFormat::Pdf;
}

std::string OptionsProblemMessage(const PlannerProblem& problem) {
  if (problem.kind == ProblemKind::Options) {
    switch (problem.pdfRule) {
      case PdfRule::NoPageKinds:
        return problem.message + ": tick year, month, week or day.";
      case PdfRule::PageSize:
        return "The page: " + problem.message + ".";
      case PdfRule::NotesPages:
        // As typed: the dialog keeps a number out of range.
        return "Notes pages: " + problem.value + " are more than the " + std::to_string(kMaxPdfNotesPages) +
               " a planner may have; make them 0 to " + std::to_string(kMaxPdfNotesPages) + ".";
      case PdfRule::Hours:
        // A value: hours that show none, which the hours' tick box mends.
        if (!problem.value.empty()) {
          return problem.message + ": make them two different times, or untick the hours for writing lines alone.";
        }
        return problem.message;
      case PdfRule::WritingRoom:
        return "The hours " + problem.value + ": " + problem.message +
               ". Choose fewer hours, untick the hours for writing lines alone, or a larger page.";
      default:
        return problem.message;
    }
  }
  if (problem.kind != ProblemKind::Holidays) return problem.message;
  constexpr std::string_view find = ". Type part of a country's or region's name or code and pick it from the list.";
  switch (problem.holidays) {
    case HolidayProblem::MalformedCode:
      return "Holidays: '" + problem.value + "' is neither the code nor the name of a country or region" +
             std::string(find);
    case HolidayProblem::UnknownCode:
      return "Holidays: there are no holidays for the code " + problem.value + std::string(find);
    default:
      return "Holidays: " + problem.message;
  }
}

std::string LeftHandOnPaperNote(const PdfChoices& pdf) {
  return pdf::PageGeometry(pdf).TabsOnSide()
             ? "paper has no toolbar to keep clear; only the tabs go on the left"
             : "paper has no toolbar to keep clear, and this page is too short for a column of tabs, which run along "
               "its bottom edge: the pages stay as they are";
}

PlannerChoices ChoicesWithOptions(const PlannerChoices& window, OutputFormat format, const PlannerOptions& options,
                                  const CalendarNames& names) {
  PlannerChoices written = window;
  written.format = format;
  written.startMonth = options.startMonth;
  written.weekNumbers = options.weekNumbers;
  written.highlightDays = options.highlightDays;
  written.colour = options.colour;
  written.datesColour = options.datesColour;
  written.pdf = PdfChoices{};
  if (options.languageTitle && !names.words.catalogue.empty()) written.titleText = names.words.title;
  if (names.hasShortDate) {
    if (options.languageDateOrder) written.dateLayout = names.shortDateLayout;
    if (options.languageDayWidth && names.shortDateTwoDigitDay && written.dayFormat == DayFormat::Plain) {
      written.dayFormat = DayFormat::TwoDigit;
    }
    if (options.languageMonthWidth && names.shortDateTwoDigitMonth && written.monthFormat == MonthFormat::Plain) {
      written.monthFormat = MonthFormat::TwoDigit;
    }
  }
  if (options.languageWeekend) {
    // Saturday and Sunday stood for the weekend; the language's takes their place.
    WeekdaySet days;
    for (int weekday = 1; weekday <= 5; ++weekday) {
      if (options.highlightDays.Contains(weekday)) days.Add(weekday);
    }
    for (int weekday = 1; weekday <= 7; ++weekday) {
      if (names.weekend.Contains(weekday)) days.Add(weekday);
    }
    written.highlightDays = days;
  }
  if (format == OutputFormat::Pdf) {
    written.pdf = options.pdf;
    written.pdf.page = PdfPageSizeNamed(options.page).size.value_or(written.pdf.page);
    written.pdf.weekStart = options.weekStart.value_or(names.firstWeekday);
    if (options.colour == kPdfWeekendTint && !options.colourNamed) UsePdfHighlightDefaults(written, true, false);
  }
  return written;
}

}  // namespace mwv
