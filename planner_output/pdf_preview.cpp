#include "pdf_preview.h"

#include <utility>

#include "date_separator.h"
#include "day_entry.h"
#include "writers/pdf_writer.h"
#include "year_walk.h"

namespace mwv {
namespace {

// The planner the PDF format draws for `choices`, collected from the year walk.
PdfPlanner CollectPdfPlanner(const PlannerChoices& choices, DayEntryFormatter& formatter, const DayEvents* events) {
  PdfPlannerCollector collector(choices, formatter.Names());
  WriteYear(choices, formatter, collector, events);
  return std::move(collector.Planner());
}

// Every problem in the window's words, one a line.
std::string NoteOf(const std::vector<PlannerProblem>& problems) {
  std::string note;
  for (const PlannerProblem& problem : problems) {
    if (!note.empty()) note += "\n";
    note += OptionsProblemMessage(problem);
  }
  return note;
}

}  // namespace

PdfPageWanted PreviewPageOf(const PlannerChoices& choices, PreviewPage page, const CivilDate& today) {
  // A month before the start month lies in the planner's second year.
  const auto yearOf = [&choices](int month) { return month >= choices.startMonth ? choices.year : choices.year + 1; };
  if (page == PreviewPage::ThisMonth) {
    // Every year has the first of each month.
    return {true, CivilDate::Make(yearOf(today.Month()), today.Month(), 1).value_or(CivilDate{})};
  }
  return {false, PreviewDate(yearOf(PreviewDate(choices.year).Month()))};
}

PdfPagePreview::PdfPagePreview(PdfRendererSource renderer, SourceFiles files)
    : source_(std::move(renderer)), preparer_(std::move(files)) {}

PreviewDrawn PdfPagePreview::Draw(const PreviewRequest& request) {
  if (!renderer_) {
    renderer_ = source_ ? source_() : PdfRendererLoad{nullptr, "this program was built without PDF pages"};
  }
  if (!renderer_->renderer) return {{}, "No preview: " + renderer_->error + "."};
  const PlannerWithProblems& made = preparer_.Prepare({request.window, OutputFormat::Pdf, request.options});
  if (!made.planner) return {{}, NoteOf(made.problems)};

  const PreparedPlanner& prepared = *made.planner;
  const FixedDateSeparator separator(request.dateSeparator);
  DayEntryFormatter formatter(separator, prepared.Names());
  const PdfPlanner planner = CollectPdfPlanner(prepared.choices, formatter, prepared.Events());
  PreviewDrawn drawn;
  if (const std::optional<std::string> failure =
          renderer_->renderer->DrawPage(planner, PreviewPageOf(prepared.choices, request.page, request.today),
                                        request.width, request.height, drawn.pixels)) {
    return {{}, "No preview: " + *failure + "."};
  }
  drawn.note = NoteOf(made.problems);
  return drawn;
}

}  // namespace mwv
