// Reading generated dates files for a planner year and asking every day's
// events, at 5,000 and 50,000 events: ten times the events should take about
// ten times as long. Compare the two within one run. Then the texts and day
// parts the writers are given, made from the loaded dates once per planner.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "icalendar_file.h"
#include "plain_list.h"
#include "planner_dates.h"
#include "special_dates.h"

namespace {

constexpr mwv::PlannerSpan kSpan{2027, 9};

// A small fixed-seed generator, so every run reads the same file.
class Numbers {
 public:
  std::uint32_t Next(std::uint32_t below) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::uint32_t>(state_ >> 33) % below;
  }

 private:
  std::uint64_t state_ = 2027;
};

std::string Date(int year, std::uint32_t month, std::uint32_t day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02u%02u", year, month, day);
  return text;
}

// A calendar as people keep them: one-off days, appointments in a time zone,
// birthdays from decades ago, weekly term events with a gap, holidays of a
// few days, each line folded where it is long.
std::string MakeCalendar(int events) {
  Numbers numbers;
  std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\n";
  for (int i = 0; i < events; ++i) {
    const std::uint32_t month = 1 + numbers.Next(12);
    const std::uint32_t day = 1 + numbers.Next(28);
    const int year = 2027 + static_cast<int>(numbers.Next(2));
    text += "BEGIN:VEVENT\r\nUID:event-" + std::to_string(i) + "@bench.example\r\nSUMMARY:Event number " +
            std::to_string(i) +
            " with a summary long enough to be folded once by a writer that keeps lin\r\n es short\r\n";
    switch (i % 5) {
      case 0:
        text += "DTSTART;VALUE=DATE:" + Date(year, month, day) + "\r\n";
        break;
      case 1:
        text += "DTSTART;TZID=Europe/London:" + Date(year, month, day) +
                "T093000\r\nDTEND;TZID=Europe/London:" + Date(year, month, day) + "T103000\r\n";
        break;
      case 2:
        text += "DTSTART;VALUE=DATE:" + Date(1950 + static_cast<int>(numbers.Next(70)), month, day) +
                "\r\nRRULE:FREQ=YEARLY\r\n";
        break;
      case 3:
        text += "DTSTART:" + Date(2027, 9, 6 + numbers.Next(5)) + "T160000\r\nDURATION:PT1H\r\n" +
                "RRULE:FREQ=WEEKLY;UNTIL=20271215T000000Z\r\nEXDATE:" + Date(2027, 10, 25 + numbers.Next(5)) +
                "T160000\r\n";
        break;
      default:
        text += "DTSTART;VALUE=DATE:" + Date(year, month, day) + "\r\nDURATION:P3D\r\n";
        break;
    }
    text += "END:VEVENT\r\n";
  }
  return text + "END:VCALENDAR\r\n";
}

std::string MakePlainList(int events) {
  Numbers numbers;
  std::string text = "# generated\n";
  for (int i = 0; i < events; ++i) {
    char line[64];
    std::snprintf(line, sizeof line, "%s%02u-%02u Date number %d\n", i % 2 ? "2028-" : "", 1 + numbers.Next(12),
                  1 + numbers.Next(28), i);
    text += line;
  }
  return text;
}

// Every day's events, as the year walk asks for them.
std::size_t AskEveryDay(const mwv::SpecialDates& dates) {
  std::size_t shown = 0;
  for (int day = 0; day < mwv::SpanDayCount(kSpan); ++day) shown += dates.On(day).size();
  return shown;
}

template <auto Read, auto Make>
void BM_LoadAndAskEveryDay(benchmark::State& state) {
  const std::string text = Make(static_cast<int>(state.range(0)));
  std::size_t shown = 0;
  for (auto _ : state) {
    mwv::SpecialDatesBuilder builder(kSpan);
    const std::uint32_t file = builder.AddFile("bench");
    if (const auto error = Read(text, file, builder)) {
      state.SkipWithError(error->c_str());
      return;
    }
    const mwv::SpecialDates dates = std::move(builder).Build();
    shown = AskEveryDay(dates);
    benchmark::DoNotOptimize(shown);
  }
  state.SetComplexityN(state.range(0));
  state.counters["events"] = static_cast<double>(state.range(0));
  state.counters["day_entries"] = static_cast<double>(shown);
  state.counters["bytes"] = static_cast<double>(text.size());
}

std::optional<std::string> ReadCalendar(std::string_view text, std::uint32_t file, mwv::SpecialDatesBuilder& dates) {
  std::vector<std::string> warnings;
  mwv::PlannerTimeZone utc = mwv::PlannerTimeZone::Utc();
  return mwv::ReadICalendar(text, file, dates, utc, warnings);
}

void BM_ICalendar(benchmark::State& state) { BM_LoadAndAskEveryDay<ReadCalendar, MakeCalendar>(state); }
BENCHMARK(BM_ICalendar)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_PlainList(benchmark::State& state) { BM_LoadAndAskEveryDay<mwv::ReadPlainList, MakePlainList>(state); }
BENCHMARK(BM_PlainList)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The query alone: the year walk's cost per planner once the dates are loaded.
void BM_AskEveryDay(benchmark::State& state) {
  const std::string text = MakeCalendar(50000);
  mwv::SpecialDatesBuilder builder(kSpan);
  const std::uint32_t file = builder.AddFile("bench");
  std::vector<std::string> warnings;
  mwv::PlannerTimeZone utc = mwv::PlannerTimeZone::Utc();
  if (const auto error = mwv::ReadICalendar(text, file, builder, utc, warnings)) {
    state.SkipWithError(error->c_str());
    return;
  }
  const mwv::SpecialDates dates = std::move(builder).Build();
  for (auto _ : state) benchmark::DoNotOptimize(AskEveryDay(dates));
}
BENCHMARK(BM_AskEveryDay);

// The loaded dates of a year with `events` events, a fifth of them all-day
// dates and the rest timed ones, some over midnight, each on three days.
mwv::SpecialDates MakeDates(int events) {
  Numbers numbers;
  mwv::SpecialDatesBuilder builder(kSpan);
  const std::uint32_t file = builder.AddFile("bench");
  for (int i = 0; i < events; ++i) {
    const bool allDay = i % 5 == 0;
    const std::uint32_t event = builder.AddEvent("Event number " + std::to_string(i),
                                                 allDay ? mwv::DayEventKind::AllDay : mwv::DayEventKind::Timed, file,
                                                 1 + 5 * static_cast<std::uint32_t>(i));
    for (int d = 0; d < 3; ++d) {
      const int day = static_cast<int>(numbers.Next(365));
      const auto start = static_cast<std::int32_t>(numbers.Next(86400));
      const mwv::DayPart part = allDay ? mwv::DayPart{} : mwv::DayPart{start, 86400, false, true};
      builder.AddOccurrence(event, day, part);
    }
  }
  return std::move(builder).Build();
}

void BM_PlannerDates(benchmark::State& state) {
  const mwv::EventTextLimits limits{"a benchmark", 255, std::nullopt, nullptr};
  std::size_t shown = 0;
  for (auto _ : state) {
    state.PauseTiming();
    mwv::SpecialDates dates = MakeDates(static_cast<int>(state.range(0)));
    std::vector<std::string> warnings;
    state.ResumeTiming();
    const mwv::PlannerDates planner(std::move(dates), limits, warnings);
    shown = planner.On(mwv::CivilDate{2027, 10, 1}).size();
    benchmark::DoNotOptimize(shown);
  }
  state.counters["events"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_PlannerDates)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
