// The day schedule's plan (which events stand where, side by side, cut or
// listed above) and the clock's texts, apart from any drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clock_text.h"
#include "rendered_pdf.h"
#include "schedule_plan.h"

namespace mwv::pdf {
namespace {

PdfEvent Timed(std::string text, int start, int end, bool beganEarlier = false, bool endsLater = false) {
  return {std::move(text),
          DayEventKind::Timed,
          static_cast<std::int16_t>(start),
          static_cast<std::int16_t>(end),
          beganEarlier,
          endsLater};
}

PdfEvent OfKind(std::string text, DayEventKind kind) { return {std::move(text), kind}; }

PdfDay DayWith(std::vector<PdfEvent> events) { return {"day", CivilDate{2027, 6, 6}, 7, std::nullopt, std::move(events), 0, {}}; }

PdfHours Hours(int from, int to, bool shown = true) { return {shown, from, to, 30}; }

// A block as the tests write it: the event's text, its minutes on the
// schedule, its column of how many, and whether it is cut at either edge.
struct Placed {
  std::string text;
  int top, bottom, column, columns;
  bool cutTop, cutBottom;
  friend bool operator==(const Placed&, const Placed&) = default;
};
void PrintTo(const Placed& p, std::ostream* out) {
  *out << p.text << " " << p.top << "-" << p.bottom << " col " << p.column << "/" << p.columns
       << (p.cutTop ? " cut top" : "") << (p.cutBottom ? " cut bottom" : "");
}

struct PlanCase {
  const char* name;
  PdfHours hours;
  std::vector<PdfEvent> day, next;
  int columns;
  std::vector<Placed> blocks;
  std::vector<std::string> listed;
  std::vector<ScheduleCount> counts;
  std::vector<int> leftOut = {};  // the day's timed dates the planner left out: quarter hour, count
  long long leftOutCounted = 0;   // of those, counted on the schedule
};
void PrintTo(const PlanCase& c, std::ostream* out) { *out << c.name; }

class DayPlanTest : public testing::TestWithParam<PlanCase> {};

TEST_P(DayPlanTest, PlacesEachEvent) {
  const PlanCase& c = GetParam();
  PdfDay day = DayWith(c.day);
  const PdfDay next = DayWith(c.next);
  long long leftOut = 0;
  for (std::size_t i = 0; i + 1 < c.leftOut.size(); i += 2) {
    day.timedLeftOut.resize(PdfDay::kQuarterHours);
    day.timedLeftOut[static_cast<std::size_t>(c.leftOut[i])] = c.leftOut[i + 1];
    leftOut += c.leftOut[i + 1];
  }
  const DayPlan plan = PlanDay(day, &next, c.hours, c.columns, 20);
  std::vector<Placed> blocks;
  for (const ScheduleBlock& b : plan.blocks) {
    blocks.push_back({b.event->text, b.top, b.bottom, b.column, b.columns, b.cutTop, b.cutBottom});
  }
  EXPECT_EQ(blocks, c.blocks);
  std::vector<std::string> listed;
  for (const PdfEvent* event : plan.listed) listed.push_back(event->text);
  EXPECT_EQ(listed, c.listed);
  EXPECT_EQ(plan.counts, c.counts);
  EXPECT_EQ(plan.timedLeftOutShown, c.leftOutCounted);
  EXPECT_LE(plan.timedLeftOutShown, leftOut);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DayPlanTest,
    testing::Values(
        PlanCase{"OverlappingEventsSitSideBySide",
                 Hours(7, 22),
                 {Timed("Planning", 9 * 60, 10 * 60 + 30), Timed("Call", 10 * 60, 11 * 60),
                  Timed("Lunch", 12 * 60 + 30, 13 * 60 + 30)},
                 {},
                 4,
                 {{"Planning", 120, 210, 0, 2, false, false},
                  {"Call", 180, 240, 1, 2, false, false},
                  {"Lunch", 330, 390, 0, 1, false, false}},
                 {},
                 {}},
        PlanCase{"AChainOfOverlapsSharesItsColumns",
                 Hours(7, 22),
                 {Timed("A", 9 * 60, 10 * 60), Timed("B", 9 * 60 + 30, 11 * 60), Timed("C", 10 * 60 + 30, 12 * 60)},
                 {},
                 4,
                 {{"A", 120, 180, 0, 2, false, false},
                  {"B", 150, 240, 1, 2, false, false},
                  {"C", 210, 300, 0, 2, false, false}},
                 {},
                 {}},
        PlanCase{"DatesWithoutTimesAndTimesOutsideTheHoursAreListedInOrder",
                 Hours(7, 22),
                 {OfKind("Holiday", DayEventKind::Holiday), OfKind("Birthday", DayEventKind::AllDay),
                  Timed("Breakfast", 6 * 60, 7 * 60), Timed("Early", 6 * 60 + 30, 7 * 60 + 30),
                  Timed("Late", 22 * 60, 23 * 60), Timed("Concert", 20 * 60 + 30, 23 * 60 + 30)},
                 {},
                 4,
                 {{"Early", 0, 30, 0, 1, true, false}, {"Concert", 810, 900, 0, 1, false, true}},
                 {"Holiday", "Birthday", "Breakfast", "Late"},
                 {}},
        PlanCase{"AnEventOfNoLengthAtTheEndStillShows",
                 Hours(7, 22),
                 {Timed("Reminder", 22 * 60, 22 * 60)},
                 {},
                 4,
                 {{"Reminder", 900, 900, 0, 1, false, false}},
                 {},
                 {}},
        PlanCase{"PastMidnightTheNextMorningFollowsAndANightEventIsOneBlock",
                 Hours(20, 4),
                 {Timed("Own small hours", 60, 120), Timed("Party", 22 * 60, 24 * 60, false, true)},
                 {Timed("Party", 0, 2 * 60, true, false), Timed("Flight", 3 * 60, 5 * 60),
                  Timed("Breakfast", 4 * 60, 5 * 60)},
                 4,
                 {{"Party", 120, 360, 0, 1, false, false}, {"Flight", 420, 480, 0, 1, false, true}},
                 {"Own small hours"},
                 {}},
        PlanCase{"AnEventRunningOnPastTheMidnightThatEndsTheScheduleIsCut",
                 Hours(0, 24),
                 {Timed("Night shift", 22 * 60, 24 * 60, false, true), Timed("Rest", 0, 6 * 60, true, false)},
                 {},
                 4,
                 {{"Rest", 0, 360, 0, 1, true, false}, {"Night shift", 1320, 1440, 0, 1, false, true}},
                 {},
                 {}},
        PlanCase{"MoreOverlapsThanColumnsLeaveTheLastToTheirCount",
                 Hours(7, 22),
                 {Timed("A", 9 * 60, 10 * 60), Timed("B", 9 * 60, 10 * 60), Timed("C", 9 * 60, 10 * 60),
                  Timed("D", 9 * 60 + 15, 10 * 60), Timed("E", 14 * 60, 15 * 60)},
                 {},
                 3,
                 {{"A", 120, 180, 0, 3, false, false},
                  {"B", 120, 180, 1, 3, false, false},
                  {"E", 420, 480, 0, 1, false, false}},
                 {},
                 {{120, 2, 2, 3}}},
        PlanCase{"AsManyAsTheColumnsAllShow",
                 Hours(7, 22),
                 {Timed("A", 9 * 60, 10 * 60), Timed("B", 9 * 60, 10 * 60), Timed("C", 9 * 60, 10 * 60)},
                 {},
                 3,
                 {{"A", 120, 180, 0, 3, false, false},
                  {"B", 120, 180, 1, 3, false, false},
                  {"C", 120, 180, 2, 3, false, false}},
                 {},
                 {}},
        // 46 left out at 21:30 are counted there, with the hidden at 9:00;
        // those left out before the hours are not on the schedule.
        PlanCase{"DatesThePlannerLeftOutAreCountedAtTheirPlaces",
                 Hours(7, 22),
                 {Timed("A", 9 * 60, 10 * 60), Timed("B", 9 * 60, 10 * 60)},
                 {},
                 1,
                 {{"A", 120, 180, 0, 1, false, false}},
                 {},
                 {{120, 1 + 3, 0, 1}, {870, 46, 0, 1}},
                 {9 * 4, 3, 21 * 4 + 2, 46, 5 * 4, 7},
                 3 + 46},
        PlanCase{"WithoutHoursEveryDateIsListed",
                 Hours(7, 22, false),
                 {OfKind("Holiday", DayEventKind::Holiday), Timed("Meeting", 14 * 60, 15 * 60)},
                 {},
                 4,
                 {},
                 {"Holiday", "Meeting"},
                 {}}),
    [](const testing::TestParamInfo<PlanCase>& param) { return std::string(param.param.name); });

TEST(DayPlan, AShortEventTakesRoomForItsTextBesideTheNext) {
  // 9:00-9:05 shows 20 minutes tall, so 9:10 stands beside it, not over it.
  const PdfDay day = DayWith({Timed("Short", 9 * 60, 9 * 60 + 5), Timed("Next", 9 * 60 + 10, 10 * 60)});
  const DayPlan plan = PlanDay(day, nullptr, Hours(7, 22), 4, 20);
  ASSERT_EQ(plan.blocks.size(), 2U);
  EXPECT_EQ(plan.blocks[1].column, 1);
  EXPECT_EQ(plan.blocks[0].columns, 2);
}

TEST(PdfHoursCount, RunsPastMidnightWhenTheStartComesAfterTheEnd) {
  EXPECT_EQ(Hours(7, 22).Count(), 15);
  EXPECT_EQ(Hours(20, 4).Count(), 8);
  EXPECT_EQ(Hours(0, 24).Count(), 24);
  EXPECT_EQ(Hours(24, 5).Count(), 5);
  EXPECT_EQ(Hours(9, 9).Count(), 0);
  EXPECT_EQ(Hours(24, 0).Count(), 0);
  EXPECT_EQ(Hours(25, 3).Count(), 0);
  EXPECT_EQ(Hours(-1, 3).Count(), 0);
}

struct ClockCase {
  const char* name;
  const char* tag;  // nullptr: the built-in English
  PdfClock clock;
  std::vector<std::string> hours;  // 0, 7, 12, 14
  std::string time;                // 14:30
};
void PrintTo(const ClockCase& c, std::ostream* out) { *out << c.name; }

class ClockTextTest : public testing::TestWithParam<ClockCase> {};

TEST_P(ClockTextTest, WritesHoursAndTimesAsTheLanguageDoes) {
  const ClockCase& c = GetParam();
  const ClockText clock(testing_support::NamesOf(c.tag), c.clock);
  EXPECT_EQ((std::vector<std::string>{clock.Hour(0), clock.Hour(7), clock.Hour(12), clock.Hour(14)}), c.hours);
  EXPECT_EQ(clock.Time(14 * 60 + 30), c.time);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ClockTextTest,
    testing::Values(
        ClockCase{"BuiltInEnglishUses24Hours", nullptr, PdfClock::Language, {"0", "7", "12", "14"}, "14:30"},
        ClockCase{
            "BuiltInEnglishAskedFor12", nullptr, PdfClock::TwelveHour, {"12 AM", "7 AM", "12 PM", "2 PM"}, "2:30 PM"},
        ClockCase{"UsEnglishUses12", "en-US", PdfClock::Language, {"12 AM", "7 AM", "12 PM", "2 PM"}, "2:30 PM"},
        ClockCase{"UsEnglishAskedFor24", "en-US", PdfClock::TwentyFourHour, {"0", "7", "12", "14"}, "14:30"},
        ClockCase{"GermanUses24", "de", PdfClock::Language, {"0", "7", "12", "14"}, "14:30"},
        ClockCase{"KoreanPutsTheHalfOfTheDayFirst",
                  "ko",
                  PdfClock::Language,
                  {"\uC624\uC804 12", "\uC624\uC804 7", "\uC624\uD6C4 12", "\uC624\uD6C4 2"},
                  "\uC624\uD6C4 2:30"}),
    [](const testing::TestParamInfo<ClockCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace mwv::pdf
