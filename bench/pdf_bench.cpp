// The whole PDF planner (1 + 12 + 53 + 365 pages, every link and bookmark)
// into memory, and its two halves: cairo and Pango drawing the pages, qpdf
// writing the structure. Compare within one run.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "pdf_planner.h"
#include "pdf_planner_builder.h"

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

}  // namespace
