// Loading one language's names from ICU: paid once per run, before the first
// entry. Read beside BM_YearToMemory (a whole year) in the same run.
#include <benchmark/benchmark.h>
#include <unicode/uclean.h>

#include <string_view>

#include "icu_calendar_names.h"

namespace {

void LoadOnce(benchmark::State& state, std::string_view tag) {
  const mwv::IcuNamesResult result = mwv::LoadIcuCalendarNames(tag);
  if (!result.names) state.SkipWithError(result.error.c_str());
  benchmark::DoNotOptimize(result.names->Names().monthAlone[8].data());
}

// ICU keeps what it has read in caches, so after the first iteration this is
// a load in a process that has loaded the language before.
void BM_LoadIcuNames_Warm(benchmark::State& state, std::string_view tag) {
  for (auto _ : state) LoadOnce(state, tag);
}
BENCHMARK_CAPTURE(BM_LoadIcuNames_Warm, de, "de")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadIcuNames_Warm, pl, "pl")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadIcuNames_Warm, pt_BR, "pt-BR")->Unit(benchmark::kMicrosecond);

// As the generator's one load per run sees it: ICU's caches emptied before
// each load (its data file stays mapped, as it would be after the first page in).
void BM_LoadIcuNames_Cold(benchmark::State& state, std::string_view tag) {
  for (auto _ : state) {
    state.PauseTiming();
    u_cleanup();
    state.ResumeTiming();
    LoadOnce(state, tag);
  }
}
BENCHMARK_CAPTURE(BM_LoadIcuNames_Cold, de, "de")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadIcuNames_Cold, pl, "pl")->Unit(benchmark::kMicrosecond);

// An unknown tag is refused after the same probing.
void BM_RefuseUnknownTag(benchmark::State& state) {
  for (auto _ : state) {
    const mwv::IcuNamesResult result = mwv::LoadIcuCalendarNames("xx");
    if (result.names) state.SkipWithError("\"xx\" was not refused");
    benchmark::DoNotOptimize(result.error.data());
  }
}
BENCHMARK(BM_RefuseUnknownTag)->Unit(benchmark::kMicrosecond);

}  // namespace
