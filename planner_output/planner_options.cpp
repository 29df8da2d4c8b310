#include "planner_options.h"

#include "pdf_page_sizes.h"

namespace mwv {

PlannerOptions OptionsToShow(const OptionsMemory& memory, const PlannerChoices& window, const PdfPageSize& paper) {
  const WeekdaySet windowDays = HighlightedWeekdays(window);
  PlannerOptions shown;
  if (memory.confirmed) {
    shown = *memory.confirmed;
  } else {
    shown.page = PdfPageNameOf(paper);
  }
  if (!memory.confirmed || memory.windowDays != windowDays) shown.highlightDays = windowDays;
  if (!memory.confirmed || memory.windowColour != window.colour) shown.colour = window.colour;
  return shown;
}

void RememberOptions(OptionsMemory& memory, const PlannerOptions& confirmed, const PlannerChoices& window) {
  memory.confirmed = confirmed;
  memory.windowDays = HighlightedWeekdays(window);
  memory.windowColour = window.colour;
}

std::optional<std::string> OptionsRefusal(const PlannerOptions& options, OutputFormat format) {
  if (format != OutputFormat::Pdf) return std::nullopt;
  if (options.pdf.pages.Empty()) return "A PDF planner needs at least one kind of page: tick year, month, week or day.";
  PdfPageSizeRead page = PdfPageSizeNamed(options.page);
  if (!page.size) return "The page: " + page.error + ".";
  return std::nullopt;
}

PlannerChoices ChoicesWithOptions(const PlannerChoices& window, OutputFormat format, const PlannerOptions& options) {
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
  }
  return written;
}

}  // namespace mwv
