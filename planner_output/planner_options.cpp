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

std::optional<std::string> OptionsRefusal(const PlannerOptions& options, OutputFormat format) {
  if (format != OutputFormat::Pdf) return std::nullopt;
  if (options.pdf.pages.Empty()) return "A PDF planner needs at least one kind of page: tick year, month, week or day.";
  PdfPageSizeRead page = PdfPageSizeNamed(options.page);
  if (!page.size) return "The page: " + page.error + ".";
  // Named as typed in the dialog, which keeps a number out of range.
  if (const int notes = options.pdf.notesPages; notes < 0 || notes > kMaxPdfNotesPages) {
    return "Notes pages: " + std::to_string(notes) + " are more than the " + std::to_string(kMaxPdfNotesPages) +
           " a planner may have; make them 0 to " + std::to_string(kMaxPdfNotesPages) + ".";
  }
  const PdfHours& hours = options.pdf.hours;
  if (hours.shown && hours.Count() == 0) {
    return "The hours from " + std::to_string(hours.from) + " to " + std::to_string(hours.to) +
           " show no hours: make them two different times, or untick the hours for writing lines alone.";
  }
  return std::nullopt;
}

std::string OptionsProblemMessage(const SourceProblem& problem) {
  if (problem.kind != SourceKind::Holidays) return problem.error;
  constexpr std::string_view find = ". Type part of a country's or region's name or code and pick it from the list.";
  switch (problem.holidays) {
    case HolidayProblem::MalformedCode:
      return "Holidays: '" + problem.holidayCode + "' is neither the code nor the name of a country or region" +
             std::string(find);
    case HolidayProblem::UnknownCode:
      return "Holidays: there are no holidays for the code " + problem.holidayCode + std::string(find);
    default:
      return "Holidays: " + problem.error;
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
  if (format == OutputFormat::Pdf) {
    written.pdf = options.pdf;
    written.pdf.page = PdfPageSizeNamed(options.page).size.value_or(written.pdf.page);
    written.pdf.weekStart = options.weekStart.value_or(names.firstWeekday);
    if (options.colour == kPdfWeekendTint) UsePdfHighlightDefaults(written, true, false);
  }
  return written;
}

}  // namespace mwv
