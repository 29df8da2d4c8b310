// A page of a PDF planner drawn into pixels, as the options dialog shows it
// beside its options: the planner the options make, walked as the file is,
// and one of its pages drawn by the renderer that draws the file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "default_year.h"
#include "pdf_planner.h"
#include "planner_options.h"
#include "planner_sources.h"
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

 private:
  // The sources read for the last planner shown, without those that could
  // not be read, and what was said of those.
  struct Sources {
    PlannerSources asked;
    int year = 0;
    int startMonth = 0;
    std::optional<LoadedSources> loaded;
    std::string note;
  };
  const Sources& SourcesFor(const PlannerSources& asked, const PlannerChoices& choices);

  PdfRendererSource source_;
  SourceFiles files_;
  std::optional<PdfRendererLoad> renderer_;
  std::optional<Sources> sources_;
};

}  // namespace mwv
