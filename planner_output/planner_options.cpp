#include "planner_options.h"

namespace mwv {

PlannerOptions OptionsToShow(const OptionsMemory& memory, const PlannerChoices& window, const PdfPageSize& paper) {
  const WeekdaySet windowDays = HighlightedWeekdays(window);
  PlannerOptions shown;
  if (memory.confirmed) {
    shown = *memory.confirmed;
  } else {
    shown.pdf.page = paper;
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
  if (format == OutputFormat::Pdf && options.pdf.pages.Empty()) {
    return "A PDF planner needs at least one kind of page: tick year, month, week or day.";
  }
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
  written.pdf = format == OutputFormat::Pdf ? options.pdf : PdfChoices{};
  return written;
}

}  // namespace mwv
