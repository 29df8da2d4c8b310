// The builder's day lists: the order a day shows its events in, whatever
// order they were added in, and one part per event and day.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "dates_test_support.h"
#include "special_dates.h"

namespace mwv {
namespace {

using testing::ElementsAre;
using testing_support::TextsOn;

constexpr PlannerSpan kSpan{2027, 9};
constexpr int kDay = 30;  // 2027-10-01

struct Added {
  const char* text;
  DayEventKind kind;
  DayPart part;
};

// Each event added on its own, in the order given, all on one day.
SpecialDates Build(const std::vector<Added>& added) {
  SpecialDatesBuilder builder(kSpan);
  const std::uint32_t file = builder.AddFile("dates");
  std::uint32_t line = 0;
  for (const Added& a : added) {
    const std::uint32_t event = builder.AddEvent(a.text, a.kind, file, ++line);
    EXPECT_TRUE(builder.AddOccurrence(event, kDay, a.part));
  }
  return std::move(builder).Build();
}

TEST(SpecialDatesOrder, HolidaysThenAllDayThenTimedByStartInEveryOrderOfAdding) {
  const std::array<Added, 5> events{
      Added{"Holiday", DayEventKind::Holiday, {}},
      Added{"All day", DayEventKind::AllDay, {}},
      Added{"Timed 09:00", DayEventKind::Timed, {9 * 3600, 10 * 3600}},
      Added{"Timed 07:00", DayEventKind::Timed, {7 * 3600, 7 * 3600}},
      Added{"Second holiday", DayEventKind::Holiday, {}},
  };
  std::array<int, 5> order{0, 1, 2, 3, 4};
  do {
    std::vector<Added> added;
    for (const int i : order) added.push_back(events[static_cast<std::size_t>(i)]);
    // Holidays among themselves keep the order they were added in.
    const bool holidayFirst = std::find(order.begin(), order.end(), 0) < std::find(order.begin(), order.end(), 4);
    const std::vector<std::string> holidays = holidayFirst ? std::vector<std::string>{"Holiday", "Second holiday"}
                                                           : std::vector<std::string>{"Second holiday", "Holiday"};
    EXPECT_THAT(TextsOn(Build(added), CivilDate{2027, 10, 1}),
                ElementsAre(holidays[0], holidays[1], "All day", "Timed 07:00", "Timed 09:00"))
        << order[0] << order[1] << order[2] << order[3] << order[4];
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST(SpecialDatesOrder, TiesKeepTheOrderOfAdding) {
  const SpecialDates dates = Build({{"B all day", DayEventKind::AllDay, {}},
                                    {"A all day", DayEventKind::AllDay, {}},
                                    {"B at nine", DayEventKind::Timed, {9 * 3600, 9 * 3600}},
                                    {"A at nine, longer", DayEventKind::Timed, {9 * 3600, 12 * 3600}}});
  EXPECT_THAT(TextsOn(dates, CivilDate{2027, 10, 1}), ElementsAre("B all day", "A all day", "B at nine", "A at nine, longer"));
}

struct KeptCase {
  const char* name;
  DayPart first;  // added first
  DayPart second;
  DayPart kept;
};
void PrintTo(const KeptCase& c, std::ostream* out) { *out << c.name; }

class OneEventOnADay : public testing::TestWithParam<KeptCase> {};

// The same event twice on a day (two repeats, or one that carries on into
// the day and starts again there) is shown once: at its earliest start, and
// of two parts that start together, the longer.
TEST_P(OneEventOnADay, KeepsOnePart) {
  for (const bool swapped : {false, true}) {
    SpecialDatesBuilder builder(kSpan);
    const std::uint32_t event = builder.AddEvent("E", DayEventKind::Timed, builder.AddFile("dates"), 1);
    builder.AddOccurrence(event, kDay, swapped ? GetParam().second : GetParam().first);
    builder.AddOccurrence(event, kDay, swapped ? GetParam().first : GetParam().second);
    const SpecialDates dates = std::move(builder).Build();
    ASSERT_EQ(dates.On(kDay).size(), 1u);
    EXPECT_EQ(dates.On(kDay)[0].part, GetParam().kept) << (swapped ? "added the other way round" : "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    SpecialDates, OneEventOnADay,
    testing::Values(KeptCase{"EarlierStart", {14 * 3600, 15 * 3600}, {8 * 3600, 9 * 3600}, {8 * 3600, 9 * 3600}},
                    KeptCase{"CarriedOnBeatsALaterStart",
                             {22 * 3600, kSecondsPerDay, false, true},
                             {0, 6 * 3600, true, false},
                             {0, 6 * 3600, true, false}},
                    KeptCase{
                        "LongerOfTwoAtOneStart", {9 * 3600, 9 * 3600}, {9 * 3600, 11 * 3600}, {9 * 3600, 11 * 3600}},
                    KeptCase{"CarriedOnOfTwoWholeDays",
                             {0, kSecondsPerDay},
                             {0, kSecondsPerDay, true, true},
                             {0, kSecondsPerDay, true, true}}),
    [](const testing::TestParamInfo<KeptCase>& param) { return std::string(param.param.name); });

TEST(SpecialDatesWhere, NamesTheFileAndLineOrForAHolidayItsList) {
  SpecialDatesBuilder builder(kSpan);
  const std::uint32_t holidays = builder.AddFile("holidays");
  const std::uint32_t file = builder.AddFile("work.ics");
  builder.AddOccurrence(builder.AddEvent("Christmas Day", DayEventKind::Holiday, holidays, 0), 115, {});
  builder.AddOccurrence(builder.AddEvent("Party", DayEventKind::Timed, file, 12), 115, {0, 60});
  const SpecialDates dates = std::move(builder).Build();
  const auto day = dates.On(CivilDate{2027, 12, 25});
  ASSERT_EQ(day.size(), 2u);
  EXPECT_EQ(dates.Where(*day[0].event), "holidays");
  EXPECT_EQ(dates.Where(*day[1].event), "work.ics, line 12");
}

}  // namespace
}  // namespace mwv
