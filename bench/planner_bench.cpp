// Day entries against a strftime baseline, and a whole year into memory.
// Compare ratios within one run, not absolute times.
#include <benchmark/benchmark.h>

#include <clocale>
#include <ctime>
#include <optional>
#include <string>

#include "date_separator.h"
#include "day_entry.h"
#include "file_output.h"
#include "icu_calendar_names.h"
#include "planner_choices.h"
#include "record_buffer.h"
#include "year_walk.h"

namespace {

using mwv::DayEntryFormatter;
using mwv::PlannerChoices;

// Default choices, 2005: "Saturday 6/8/2005" with the separator "/".
PlannerChoices DefaultChoices() {
  PlannerChoices choices;
  choices.year = 2005;
  return choices;
}

void BM_BuildDayEntry(benchmark::State& state) {
  const mwv::FixedDateSeparator separator("/");
  DayEntryFormatter formatter(separator);
  const PlannerChoices choices = DefaultChoices();
  for (auto _ : state) {
    mwv::DayEntry entry = formatter.BuildDayEntry(choices, mwv::CivilDate{2005, 8, 6});
    benchmark::DoNotOptimize(entry);
  }
}
BENCHMARK(BM_BuildDayEntry);

// The separator read from the locale for every entry, as the window does.
void BM_BuildDayEntry_LocaleSeparator(benchmark::State& state) {
  std::setlocale(LC_ALL, "");
  const mwv::LocaleDateSeparator separator;
  DayEntryFormatter formatter(separator);
  const PlannerChoices choices = DefaultChoices();
  for (auto _ : state) {
    mwv::DayEntry entry = formatter.BuildDayEntry(choices, mwv::CivilDate{2005, 8, 6});
    benchmark::DoNotOptimize(entry);
  }
}
BENCHMARK(BM_BuildDayEntry_LocaleSeparator);

// The same job done by the C library: from a date to "Saturday 6/8/2005".
// strftime names the weekday only once timegm has worked it out.
void BM_StrftimeBaseline(benchmark::State& state) {
  std::setlocale(LC_ALL, "C");
  // glibc's "-" flag drops the leading zero; held outside a literal because
  // ISO C++ does not know the flag.
  const std::string format = "%A %-d/%-m/%Y";
  char text[64];
  std::size_t length = 0;
  for (auto _ : state) {
    std::tm date{};
    date.tm_year = 2005 - 1900;
    date.tm_mon = 7;
    date.tm_mday = 6;
    benchmark::DoNotOptimize(date);
    timegm(&date);
    length = std::strftime(text, sizeof text, format.c_str(), &date);
    std::string entry(text, length);
    benchmark::DoNotOptimize(entry);
  }
  if (std::string(text, length) != "Saturday 6/8/2005") state.SkipWithError("the baseline does not make the same text");
}
BENCHMARK(BM_StrftimeBaseline);

// strftime alone, handed the weekday for free: a lower bound for the C library.
void BM_StrftimeOnly_WeekdayGiven(benchmark::State& state) {
  std::setlocale(LC_ALL, "C");
  std::tm date{};
  date.tm_year = 2005 - 1900;
  date.tm_mon = 7;
  date.tm_mday = 6;
  date.tm_wday = 6;  // Saturday
  const std::string format = "%A %-d/%-m/%Y";
  char text[64];
  for (auto _ : state) {
    benchmark::DoNotOptimize(date);
    const std::size_t length = std::strftime(text, sizeof text, format.c_str(), &date);
    std::string entry(text, length);
    benchmark::DoNotOptimize(entry);
  }
  if (std::string(text, std::strftime(text, sizeof text, format.c_str(), &date)) != "Saturday 6/8/2005") {
    state.SkipWithError("the baseline does not make the same text");
  }
}
BENCHMARK(BM_StrftimeOnly_WeekdayGiven);

class MemorySink final : public mwv::OutputFile {
 public:
  void Write(std::string_view record) override { bytes_.append(record); }
  std::optional<std::string> Commit() override { return std::nullopt; }
  void Clear() { bytes_.clear(); }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

void YearToMemory(benchmark::State& state, mwv::OutputFormat format,
                  const mwv::CalendarNames& names = mwv::EnglishNames()) {
  const mwv::FixedDateSeparator separator("/");
  DayEntryFormatter formatter(separator, names);
  PlannerChoices choices = DefaultChoices();
  choices.format = format;
  MemorySink sink;
  for (auto _ : state) {
    sink.Clear();
    mwv::WritePlanner(choices, formatter, sink);
    benchmark::DoNotOptimize(sink.Bytes().data());
  }
  state.counters["bytes"] = static_cast<double>(sink.Bytes().size());
}

void BM_YearToMemory(benchmark::State& state) { YearToMemory(state, mwv::OutputFormat::MindweaveModel); }
BENCHMARK(BM_YearToMemory);

void BM_YearToMemory_TextOutline(benchmark::State& state) { YearToMemory(state, mwv::OutputFormat::TextOutline); }
BENCHMARK(BM_YearToMemory_TextOutline);

// German names from ICU, looked up once before the year: compare with BM_YearToMemory.
void BM_YearToMemory_German(benchmark::State& state) {
  const mwv::IcuNamesResult german = mwv::LoadIcuCalendarNames("de");
  if (!german.names) {
    state.SkipWithError(german.error.c_str());
    return;
  }
  YearToMemory(state, mwv::OutputFormat::MindweaveModel, german.names->Names());
}
BENCHMARK(BM_YearToMemory_German);

void BM_YearToMemory_Opml(benchmark::State& state) { YearToMemory(state, mwv::OutputFormat::Opml); }
BENCHMARK(BM_YearToMemory_Opml);

void BM_YearToMemory_OrgOutline(benchmark::State& state) { YearToMemory(state, mwv::OutputFormat::OrgOutline); }
BENCHMARK(BM_YearToMemory_OrgOutline);

void BM_YearToMemory_OrgDateTree(benchmark::State& state) { YearToMemory(state, mwv::OutputFormat::OrgDateTree); }
BENCHMARK(BM_YearToMemory_OrgDateTree);

void BM_YearToMemory_Markdown(benchmark::State& state) { YearToMemory(state, mwv::OutputFormat::Markdown); }
BENCHMARK(BM_YearToMemory_Markdown);

void BM_YearToMemory_MindMap(benchmark::State& state) { YearToMemory(state, mwv::OutputFormat::MindMap); }
BENCHMARK(BM_YearToMemory_MindMap);

}  // namespace
