// Loading the holidays of a planner: DE-BY for one year and for the two a
// planner from September spans, against reading the same file alone, and the
// largest file (US) for one state. What --holidays adds to a whole run is the
// first figure; the goal is 3 ms.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "holidays.h"

namespace {

void Load(benchmark::State& state, std::vector<std::string> codes, int first, int last, const char* language) {
  mwv::HolidayRequest request;
  request.codes = std::move(codes);
  request.firstYear = first;
  request.lastYear = last;
  request.language = language;
  for (auto _ : state) {
    const mwv::HolidayLoad load = mwv::LoadHolidays(MWV_HOLIDAY_DATA, request);
    if (load.problem != mwv::HolidayProblem::None) state.SkipWithError(load.error.c_str());
    benchmark::DoNotOptimize(load.holidays.data());
  }
}

void BM_Holidays_DE_BY_OneYear(benchmark::State& state) { Load(state, {"DE-BY"}, 2027, 2027, "de"); }
void BM_Holidays_DE_BY_TwoYears(benchmark::State& state) { Load(state, {"DE-BY"}, 2027, 2028, "de"); }
void BM_Holidays_DE_BY_And_AT(benchmark::State& state) { Load(state, {"DE-BY", "AT"}, 2027, 2027, "de"); }
void BM_Holidays_US_CA_OneYear(benchmark::State& state) { Load(state, {"US-CA"}, 2027, 2027, ""); }

// The floor: open, read and close the file, nothing checked.
void BM_ReadFileOnly_DE(benchmark::State& state) {
  const std::string path = std::string(MWV_HOLIDAY_DATA) + "/DE.hol";
  std::string bytes(1 << 20, '\0');
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const ssize_t got = ::read(fd, bytes.data(), bytes.size());
    ::close(fd);
    benchmark::DoNotOptimize(got);
  }
}

}  // namespace

BENCHMARK(BM_Holidays_DE_BY_OneYear)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Holidays_DE_BY_TwoYears)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Holidays_DE_BY_And_AT)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Holidays_US_CA_OneYear)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadFileOnly_DE)->Unit(benchmark::kMicrosecond);
