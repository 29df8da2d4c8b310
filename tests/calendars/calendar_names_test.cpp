// What a planner in another calendar shows: its months' names in the
// planner's language, leap months as the calendar names them, the year as
// its headings write it, the years --year takes, and the calendar a
// language prefers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar.h"
#include "icu_calendar.h"

namespace mwv {
namespace {

std::vector<std::string> Names(const CalendarYear& year) {
  std::vector<std::string> names;
  for (const CalendarMonth& month : year.months) names.push_back(month.name);
  return names;
}

CalendarYear YearOf(CalendarKind kind, std::string_view tag, int number) {
  CalendarLoad load = LoadIcuCalendar(kind, tag);
  EXPECT_TRUE(load.calendar) << load.error;
  if (!load.calendar) return {};
  std::optional<CalendarYear> year = load.calendar->Year(number);
  EXPECT_TRUE(year) << number;
  return year ? *year : CalendarYear{};
}

TEST(CalendarYears, PersianYear1406RunsFromNowruz2027) {
  const CalendarYear year = YearOf(CalendarKind::Persian, "fa", 1406);
  ASSERT_EQ(year.months.size(), 12U);
  EXPECT_EQ(year.FirstDay(), (CivilDate{2027, 3, 21}.DayCount()));
  EXPECT_EQ(year.LastDay(), (CivilDate{2028, 3, 19}.DayCount()));
  EXPECT_EQ(year.months[0].name, "فروردین");
  EXPECT_EQ(year.months[11].name, "اسفند");
  EXPECT_EQ(year.months[0].yearText, "1406");
}

TEST(CalendarYears, HebrewLeapYearHasAdarIAndAdarII) {
  const CalendarYear year = YearOf(CalendarKind::Hebrew, "en", 5787);
  EXPECT_EQ(Names(year), (std::vector<std::string>{"Tishri", "Heshvan", "Kislev", "Tevet", "Shevat", "Adar I",
                                                   "Adar II", "Nisan", "Iyar", "Sivan", "Tamuz", "Av", "Elul"}));
  ASSERT_EQ(year.months.size(), 13U);
  EXPECT_TRUE(year.months[5].leap);
  EXPECT_EQ(year.FirstDay(), (CivilDate{2026, 9, 12}.DayCount()));
  const CalendarYear common = YearOf(CalendarKind::Hebrew, "he", 5788);
  ASSERT_EQ(common.months.size(), 12U);
  EXPECT_EQ(common.months[5].name, "אדר");
}

TEST(CalendarYears, EthiopianYearHasThirteenMonths) {
  const CalendarYear year = YearOf(CalendarKind::Ethiopic, "am", 2019);
  ASSERT_EQ(year.months.size(), 13U);
  EXPECT_EQ(year.FirstDay(), (CivilDate{2026, 9, 11}.DayCount()));
  EXPECT_EQ(year.months[0].name, "መስከረም");
  EXPECT_EQ(year.months[12].length, 6);  // 2019 is a leap year
  EXPECT_EQ(year.months[12].name, "ጳጉሜን");
}

TEST(CalendarYears, ChineseLeapMonthIsNamedAsTheCalendarNamesIt) {
  // 2025's lunar year has a leap sixth month.
  const CalendarYear year = YearOf(CalendarKind::Chinese, "zh", 2025);
  ASSERT_EQ(year.months.size(), 13U);
  EXPECT_EQ(year.FirstDay(), (CivilDate{2025, 1, 29}.DayCount()));
  EXPECT_EQ(year.months[6].name, "闰六月");
  EXPECT_EQ(year.months[6].number, 6);
  EXPECT_TRUE(year.months[6].leap);
  EXPECT_EQ(year.months[0].yearText, "乙巳");
  // A leap month ICU places elsewhere (1917: the table's second, ICU's third) is named all the same.
  const CalendarYear y1917 = YearOf(CalendarKind::Chinese, "en", 1917);
  ASSERT_EQ(y1917.months.size(), 13U);
  EXPECT_TRUE(y1917.months[2].leap);
  EXPECT_EQ(y1917.months[2].name.find("Second Month") != std::string::npos, true) << y1917.months[2].name;
  EXPECT_NE(y1917.months[2].name, y1917.months[1].name);
}

TEST(CalendarYears, ErasAndOffsetsNameTheYear) {
  EXPECT_EQ(YearOf(CalendarKind::Buddhist, "th", 2570).months[0].yearText, "2570");
  EXPECT_EQ(YearOf(CalendarKind::Buddhist, "th", 2570).FirstDay(), (CivilDate{2027, 1, 1}.DayCount()));
  EXPECT_EQ(YearOf(CalendarKind::Roc, "zh-TW", 116).FirstDay(), (CivilDate{2027, 1, 1}.DayCount()));
  EXPECT_EQ(YearOf(CalendarKind::Japanese, "ja", 2027).months[0].yearText, "令和9年");
}

TEST(CalendarYears, YearsLieWhollyInsideThePlannersGregorianYears) {
  struct Case {
    CalendarKind kind;
    int first, last;
  };
  for (const Case& c : {Case{CalendarKind::Gregorian, 1753, 2199}, Case{CalendarKind::Persian, 1132, 1577},
                        Case{CalendarKind::Buddhist, 2296, 2742}, Case{CalendarKind::Chinese, 1753, 2198}}) {
    CalendarLoad load = LoadIcuCalendar(c.kind, "en");
    ASSERT_TRUE(load.calendar) << load.error;
    EXPECT_EQ(load.calendar->FirstYear(), c.first) << CalendarKey(c.kind);
    EXPECT_EQ(load.calendar->LastYear(), c.last) << CalendarKey(c.kind);
    EXPECT_FALSE(load.calendar->Year(c.last + 1));
    EXPECT_FALSE(load.calendar->Year(c.first - 1));
    ASSERT_TRUE(load.calendar->Year(c.first));
    ASSERT_TRUE(load.calendar->Year(c.last));
    EXPECT_GE(load.calendar->Year(c.first)->FirstDay(), (CivilDate{1753, 1, 1}.DayCount()));
    EXPECT_LE(load.calendar->Year(c.last)->LastDay(), (CivilDate{2199, 12, 31}.DayCount()));
  }
}

// Every year a planner can have is whole: its months follow each other, and
// each year begins the day after the one before ends, across the tables' edges.
TEST(CalendarYears, EveryYearFollowsTheOneBefore) {
  for (int kind = 0; kind < kCalendarKindCount; ++kind) {
    CalendarLoad load = LoadIcuCalendar(static_cast<CalendarKind>(kind), "en");
    ASSERT_TRUE(load.calendar) << load.error;
    std::optional<std::int64_t> next;
    for (int number = load.calendar->FirstYear(); number <= load.calendar->LastYear(); ++number) {
      const std::optional<CalendarYear> year = load.calendar->Year(number);
      ASSERT_TRUE(year) << kCalendarKeys[static_cast<std::size_t>(kind)] << " " << number;
      ASSERT_GE(year->months.size(), 12U);
      ASSERT_LE(year->months.size(), 13U);
      if (next) {
        ASSERT_EQ(year->FirstDay(), *next) << kCalendarKeys[static_cast<std::size_t>(kind)] << " " << number;
      }
      std::int64_t day = year->FirstDay();
      for (const CalendarMonth& month : year->months) {
        ASSERT_EQ(month.firstDay, day);
        ASSERT_GE(month.length, 5);
        ASSERT_LE(month.length, 31);
        ASSERT_FALSE(month.name.empty());
        day += month.length;
      }
      next = day;
    }
  }
}

TEST(PreferredCalendar, IsTheOneTheLanguagesRegionPrefers) {
  struct Case {
    const char* tag;
    CalendarKind kind;
  };
  for (const Case& c : {Case{"fa", CalendarKind::Persian}, Case{"th", CalendarKind::Buddhist},
                        Case{"ar-SA", CalendarKind::IslamicUmalqura}, Case{"de", CalendarKind::Gregorian},
                        Case{"", CalendarKind::Gregorian}, Case{"he", CalendarKind::Gregorian},
                        Case{"not a tag", CalendarKind::Gregorian}}) {
    EXPECT_EQ(IcuPreferredCalendar(c.tag), c.kind) << c.tag;
  }
}

TEST(CalendarDisplayNames, AreInThePlannersLanguage) {
  EXPECT_EQ(IcuCalendarDisplayName(CalendarKind::Persian, ""), "Persian Calendar");
  EXPECT_EQ(IcuCalendarDisplayName(CalendarKind::Hebrew, "de"), "Hebräischer Kalender");
}

TEST(CalendarLoads, RefuseWhatIsNoLanguageTag) {
  const CalendarLoad load = LoadIcuCalendar(CalendarKind::Persian, "-");
  EXPECT_FALSE(load.calendar);
  EXPECT_NE(load.error.find("not a language tag"), std::string::npos) << load.error;
}

}  // namespace
}  // namespace mwv
