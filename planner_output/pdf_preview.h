// A page of a PDF planner drawn into pixels, as the options dialog shows it
// beside its options: the planner the options make (PreparePlanner's, the
// sources that cannot be read left out), walked as the file is, and one of
// its pages drawn by the renderer that draws the file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "default_year.h"
#include "pdf_planner.h"
#include "planner_options.h"
#include "planner_preparation.h"
#include "writer_context.h"

namespace mwv {

// The day page of 6 August, as the window's preview shows that day's entry,
// or the page of the month it is now.
enum class PreviewPage { August6, ThisMonth };

struct PreviewRequest {
  PlannerChoices window;  // the window's choices
  PlannerOptions options;
  std::string dateSeparator;  // the window's
  PreviewPage page = PreviewPage::August6;
  CivilDate today{2004, 8, 6};
  int width = 0;  // pixels the page is fitted into, keeping its shape
  int height = 0;
};

struct PreviewDrawn {
  PdfPixels pixels;  // none when there is no page to show
  // Why there is none, or what the page is drawn without (a dates file that
  // cannot be read, an unknown language): for the user; empty when all is well.
  std::string note;
};

// The page of the planner's span that shows `page`: 6 August, or the
// first day of today's month, in whichever of the planner's years has it.
PdfPageWanted PreviewPageOf(const PlannerChoices& choices, PreviewPage page, const CivilDate& today);

class PdfPagePreview {
 public:
  // The renderer is made on the first Draw, which opens the PDF module.
  PdfPagePreview(PdfRendererSource renderer, SourceFiles files);

  PreviewDrawn Draw(const PreviewRequest& request);

  // The planner the last Draw showed, from the sources that could be read,
  // and every problem of the others: the same kind, code, file and line each
  // as the command line and Generate are told.
  const PlannerWithProblems& Prepared() const { return preparer_.Last(); }

 private:
  PdfRendererSource source_;
  std::optional<PdfRendererLoad> renderer_;
  // Keeps the sources read while what they depend on is unchanged.
  LeavingOutPreparer preparer_;
};

}  // namespace mwv
