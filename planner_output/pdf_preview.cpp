#include "pdf_preview.h"

#include <utility>

#include "date_separator.h"
#include "day_entry.h"
#include "planner_refusal.h"
#include "writers/pdf_writer.h"

namespace mwv {

PdfPageWanted PreviewPageOf(const PlannerChoices& choices, PreviewPage page, const CivilDate& today) {
  // A month before the start month lies in the planner's second year.
  const auto yearOf = [&choices](int month) { return month >= choices.startMonth ? choices.year : choices.year + 1; };
  if (page == PreviewPage::ThisMonth) return {true, yearOf(today.Month()), today.Month(), 1};
  return {false, yearOf(kPreviewMonth), kPreviewMonth, kPreviewDay};
}

PdfPagePreview::PdfPagePreview(PdfRendererSource renderer, SourceFiles files)
    : source_(std::move(renderer)), files_(std::move(files)) {}

const PdfPagePreview::Sources& PdfPagePreview::SourcesFor(const PlannerSources& asked, const PlannerChoices& choices) {
  if (sources_ && sources_->asked == asked && sources_->year == choices.year &&
      sources_->startMonth == choices.startMonth) {
    return *sources_;
  }
  Sources read{asked, choices.year, choices.startMonth, std::nullopt, {}};
  // A source that cannot be read is left out, so the page still follows the
  // others; each kind at most once.
  PlannerSources tried = asked;
  for (int attempt = 0; attempt < 4 && !read.loaded; ++attempt) {
    SourcesLoad load = LoadPlannerSources(tried, choices, files_);
    if (load.loaded) {
      read.loaded = std::move(load.loaded);
      break;
    }
    if (!read.note.empty()) read.note += "\n";
    read.note += OptionsProblemMessage(load.problem);
    switch (load.problem.kind) {
      case SourceKind::Language:
        tried.language.clear();
        break;
      case SourceKind::TimeZone:
        tried.timeZone.clear();
        break;
      case SourceKind::Holidays:
        tried.holidayCodes.clear();
        break;
      case SourceKind::DatesFiles:
        tried.datesFiles.clear();
        break;
    }
  }
  sources_ = std::move(read);
  return *sources_;
}

PreviewDrawn PdfPagePreview::Draw(const PreviewRequest& request) {
  if (!renderer_) {
    renderer_ = source_ ? source_() : PdfRendererLoad{nullptr, "this program was built without PDF pages"};
  }
  if (!renderer_->renderer) return {{}, "No preview: " + renderer_->error + "."};
  if (std::optional<std::string> refusal = OptionsRefusal(request.options, OutputFormat::Pdf)) {
    return {{}, std::move(*refusal)};
  }
  const PlannerChoices asked = ChoicesWithOptions(request.window, OutputFormat::Pdf, request.options);
  if (const std::optional<Refusal> refusal = RefusalOf(asked)) return {{}, refusal->message};

  const Sources& sources = SourcesFor(request.options.sources, asked);
  const CalendarNames& names = sources.loaded ? sources.loaded->Names() : EnglishNames();
  const PlannerChoices choices = ChoicesWithOptions(request.window, OutputFormat::Pdf, request.options, names);
  const FixedDateSeparator separator(request.dateSeparator);
  DayEntryFormatter formatter(separator, names);
  const PdfPlanner planner = CollectPdfPlanner(choices, formatter, sources.loaded ? sources.loaded->Events() : nullptr);
  PreviewDrawn drawn;
  if (const std::optional<std::string> failure = renderer_->renderer->DrawPage(
          planner, PreviewPageOf(choices, request.page, request.today), request.width, request.height, drawn.pixels)) {
    return {{}, "No preview: " + *failure + "."};
  }
  drawn.note = sources.note;
  return drawn;
}

}  // namespace mwv
