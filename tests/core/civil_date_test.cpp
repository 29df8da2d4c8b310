// The planner's date against std::chrono: every day of twenty thousand years
// both ways, which dates exist, and the ends of the years an int holds.
#include "civil_date.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

namespace mwv {
namespace {

using namespace std::chrono;

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

static_assert(CivilDate{2027, 8, 6}.Weekday() == 5, "a literal date is a constant");
static_assert(CivilDate{} == CivilDate{1970, 1, 1} && CivilDate{}.DayCount() == 0);

TEST(CivilDate, EveryDayOfMinus10000To10000IsStdChronosDayBothWays) {
  const sys_days first{year{-10000} / January / 1};
  const sys_days last{year{10000} / December / 31};
  CivilDate previous = CivilDate::FromDays(first - days{1});
  for (sys_days day = first; day <= last; day += days{1}) {
    const year_month_day expected{day};
    const CivilDate date = CivilDate::FromDays(day);
    ASSERT_EQ(date.Year(), static_cast<int>(expected.year())) << day.time_since_epoch().count();
    ASSERT_EQ(date.Month(), static_cast<int>(static_cast<unsigned>(expected.month()))) << date.Year();
    ASSERT_EQ(date.Day(), static_cast<int>(static_cast<unsigned>(expected.day()))) << date.Year();
    ASSERT_EQ(date.Days(), day);
    ASSERT_EQ(date.Weekday(), static_cast<int>(weekday{day}.iso_encoding())) << date.Year();
    ASSERT_EQ(CivilDate::Make(date.Year(), date.Month(), date.Day()), date);
    ASSERT_LT(previous, date);
    ASSERT_EQ(previous.PlusDays(1), date);
    ASSERT_EQ(previous.NextDay(), date);
    previous = date;
  }
}

// Every year, month and day of 1600..2400 with the months and days beside the
// real ones: a date is made exactly when std::chrono calls it ok.
TEST(CivilDate, MadeExactlyWhenTheDayExists) {
  for (int y = 1600; y <= 2400; ++y) {
    for (int m = -1; m <= 14; ++m) {
      for (int d = -1; d <= 33; ++d) {
        const bool exists =
            m >= 1 && d >= 1 && year_month_day{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}}.ok();
        ASSERT_EQ(CivilDate::Make(y, m, d).has_value(), exists) << y << "-" << m << "-" << d;
      }
    }
  }
}

TEST(CivilDate, RefusesWhatIsNoDay) {
  struct Case {
    const char* name;
    long long year, month, day;
  };
  for (const Case& c : {
           Case{"February 29 of a common year", 2027, 2, 29},
           Case{"February 29 of a century that is no leap year", 1900, 2, 29},
           Case{"month 13", 2027, 13, 1},
           Case{"month 0", 2027, 0, 1},
           Case{"day 0", 2027, 1, 0},
           Case{"April 31", 2027, 4, 31},
           Case{"a month that wraps to January as a byte", 2027, 257, 1},
           Case{"a day that wraps to 1 as a byte", 2027, 1, 257},
           Case{"a year beyond int", kIntMax + 1LL, 1, 1},
           Case{"a year before int", kIntMin - 1LL, 12, 31},
       }) {
    EXPECT_EQ(CivilDate::Make(c.year, c.month, c.day), std::nullopt) << c.name;
  }
  EXPECT_EQ(CivilDate::Make(2028, 2, 29), (CivilDate{2028, 2, 29}));
  EXPECT_EQ(CivilDate::Make(2000, 2, 29), (CivilDate{2000, 2, 29}));
}

TEST(CivilDate, TheYearsOfIntRoundTripAndDayNumbersBeyondThemStopAtTheirEnds) {
  const CivilDate first = *CivilDate::Make(kIntMin, 1, 1);
  const CivilDate last = *CivilDate::Make(kIntMax, 12, 31);
  EXPECT_EQ(CivilDate::FromDayCount(first.DayCount()), first);
  EXPECT_EQ(CivilDate::FromDayCount(last.DayCount()), last);
  EXPECT_EQ(first.PlusDays(1), CivilDate::Make(kIntMin, 1, 2));
  EXPECT_EQ(last.PlusDays(-1), CivilDate::Make(kIntMax, 12, 30));
  // 146097 days are 400 years, at both ends.
  EXPECT_EQ(first.PlusDays(146097), CivilDate::Make(kIntMin + 400LL, 1, 1));
  EXPECT_EQ(last.PlusDays(-146097), CivilDate::Make(kIntMax - 400LL, 12, 31));

  EXPECT_EQ(first.PlusDays(-1), first);
  EXPECT_EQ(last.PlusDays(1), last);
  EXPECT_EQ(last.NextDay(), last);
  EXPECT_EQ(CivilDate::FromDayCount(std::numeric_limits<std::int64_t>::min()), first);
  EXPECT_EQ(CivilDate::FromDayCount(std::numeric_limits<std::int64_t>::max()), last);
  EXPECT_EQ(first.PlusDays(std::numeric_limits<std::int64_t>::min()), first);
  EXPECT_EQ(first.PlusDays(std::numeric_limits<std::int64_t>::max()), last);
}

}  // namespace
}  // namespace mwv
