// The whole PDF planner (1 + 12 + 53 + 365 pages, every link and bookmark)
// into memory, and its two halves apart: cairo and Pango drawing the pages,
// the update adding links, bookmarks and labels. Compare within one run.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "page_drawing.h"
#include "page_index.h"
#include "pdf_planner.h"
#include "pdf_planner_builder.h"
#include "pdf_structure.h"

namespace {

mwv::PdfPlanner FullPlanner() {
  mwv::PlannerChoices choices;
  choices.year = 2027;
  choices.format = mwv::OutputFormat::Pdf;
  return mwv::testing_support::BuildPdfPlanner(choices);
}

void BM_WholePdfPlanner(benchmark::State& state) {
  const mwv::PdfPlanner planner = FullPlanner();
  mwv::PdfRendererLoad load = mwv::LoadPdfRenderer();
  std::string pdf;
  for (auto _ : state) {
    pdf.clear();
    if (const std::optional<std::string> error = load.renderer->Render(planner, pdf)) {
      state.SkipWithError(error->c_str());
      break;
    }
    benchmark::DoNotOptimize(pdf.data());
  }
  state.counters["bytes"] = static_cast<double>(pdf.size());
}
BENCHMARK(BM_WholePdfPlanner)->Unit(benchmark::kMillisecond);

void BM_PdfPagesDrawn(benchmark::State& state) {
  const mwv::PdfPlanner planner = FullPlanner();
  std::string error;
  const std::optional<mwv::pdf::PageIndex> index = mwv::pdf::PageIndex::Make(planner, error);
  mwv::pdf::PageDrawing drawing;
  std::string drawn;
  std::vector<std::vector<mwv::pdf::Link>> links;
  for (auto _ : state) {
    drawn.clear();
    if (drawing.Draw(planner, *index, drawn, links)) {
      state.SkipWithError("drawing failed");
      break;
    }
    benchmark::DoNotOptimize(drawn.data());
  }
  state.counters["bytes"] = static_cast<double>(drawn.size());
}
BENCHMARK(BM_PdfPagesDrawn)->Unit(benchmark::kMillisecond);

void BM_PdfStructureWritten(benchmark::State& state) {
  const mwv::PdfPlanner planner = FullPlanner();
  std::string error;
  const std::optional<mwv::pdf::PageIndex> index = mwv::pdf::PageIndex::Make(planner, error);
  mwv::pdf::PageDrawing drawing;
  std::string drawn;
  std::vector<std::vector<mwv::pdf::Link>> links;
  drawing.Draw(planner, *index, drawn, links);
  std::string pdf;
  for (auto _ : state) {
    pdf.clear();
    if (mwv::pdf::WriteStructure(drawn, planner, *index, links, pdf)) {
      state.SkipWithError("structure failed");
      break;
    }
    benchmark::DoNotOptimize(pdf.data());
  }
  state.counters["bytes"] = static_cast<double>(pdf.size());
}
BENCHMARK(BM_PdfStructureWritten)->Unit(benchmark::kMillisecond);

}  // namespace
