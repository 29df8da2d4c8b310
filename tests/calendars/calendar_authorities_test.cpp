// Every day from 1900 to 2100 of every calendar, against its authority's
// tables or an implementation independent of ICU (tests/calendars/reference,
// made by calendars/generator/ from Debian's python3-convertdate and
// python3-lunardate and from npm packages), never against ICU itself.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "calendar.h"
#include "calendar_tables.h"
#include "icu_calendar.h"

namespace mwv {
namespace {

const std::int64_t kFirstDay = CivilDate{1900, 1, 1}.DayCount();
const std::int64_t kLastDay = CivilDate{2100, 12, 31}.DayCount();

CalendarTable ReadTable(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  CalendarTableRead read = ReadCalendarTable(text.str());
  EXPECT_TRUE(read.table) << path << ": " << read.error;
  EXPECT_FALSE(read.table && read.table->years.empty()) << path;
  return read.table ? std::move(*read.table) : CalendarTable{};
}

struct Authority {
  const char* name;
  CalendarKind kind;
  const char* file;  // in the reference folder, or with data/ in front, the module's own data
  // Years in which the reference itself is wrong, as other sources show.
  std::set<int> faultyYears;
};

std::string PrintName(const testing::TestParamInfo<Authority>& info) { return info.param.name; }

class AgainstAuthority : public testing::TestWithParam<Authority> {};

// Each reference year's months, and then each of its days, as the calendar has them.
TEST_P(AgainstAuthority, EveryDayOf1900To2100) {
  const Authority& authority = GetParam();
  const std::string file = authority.file;
  const std::string path = file.rfind("data/", 0) == 0 ? std::string(MWV_CALENDAR_DATA) + file.substr(4)
                                                        : std::string(MWV_CALENDAR_REFERENCES) + "/" + file;
  const CalendarTable reference = ReadTable(path);
  CalendarLoad load = LoadIcuCalendar(authority.kind, "en");
  ASSERT_TRUE(load.calendar) << load.error;
  const CalendarSystem& calendar = *load.calendar;
  int yearsCompared = 0;
  for (const TableYear& year : reference.years) {
    std::int64_t days = 0;
    for (const TableMonth& month : year.months) days += month.length;
    if (year.firstDay + days <= kFirstDay || year.firstDay > kLastDay) continue;
    if (authority.faultyYears.count(year.year) != 0) continue;
    ++yearsCompared;
    const std::optional<CalendarYear> made = calendar.Year(year.year);
    ASSERT_TRUE(made) << year.year;
    ASSERT_EQ(made->months.size(), year.months.size()) << "months of " << year.year;
    std::int64_t first = year.firstDay;
    for (std::size_t i = 0; i < year.months.size(); ++i) {
      const CalendarMonth& month = made->months[i];
      const TableMonth& expected = year.months[i];
      // As yyyymmdd, so that a failure shows both dates.
      const auto ymd = [](std::int64_t dayNumber) {
        const CivilDate date = CivilDate::FromDayCount(dayNumber);
        return date.Year() * 10000 + date.Month() * 100 + date.Day();
      };
      EXPECT_EQ(ymd(month.firstDay), ymd(first))
          << "first day of month " << i + 1 << " of " << year.year;
      EXPECT_EQ(month.length, expected.length) << "month " << i + 1 << " of " << year.year;
      EXPECT_EQ(month.number, expected.number) << "month " << i + 1 << " of " << year.year;
      EXPECT_EQ(month.leap, expected.leap) << "month " << i + 1 << " of " << year.year;
      for (int day = 1; day <= expected.length; ++day) {
        const std::int64_t when = first + day - 1;
        if (when < kFirstDay || when > kLastDay) continue;
        ASSERT_EQ(calendar.Day(when), (CalendarDay{year.year, static_cast<int>(i), day}))
            << "day " << day << " of month " << i + 1 << " of " << year.year;
      }
      first += expected.length;
    }
  }
  EXPECT_GT(yearsCompared, 140);
}

INSTANTIATE_TEST_SUITE_P(
    Calendars, AgainstAuthority,
    testing::Values(
        // Astronomical: the vernal equinox at Tehran, noon to noon (convertdate over pymeeus).
        Authority{"PersianConvertdate", CalendarKind::Persian, "persian-convertdate.tsv", {}},
        Authority{"PersianJalaali", CalendarKind::Persian, "persian-jalaali.tsv", {}},
        Authority{"HebrewConvertdate", CalendarKind::Hebrew, "hebrew-convertdate.tsv", {}},
        // Published Umm al-Qura tables, as kept by moment-hijri; in 1427 its
        // copy has Jumada I 29 days and Jumada II 30, where the Umm al-Qura
        // calendar's own (hijri-converter's copy) has 30 and 29.
        Authority{"UmmAlQuraMomentHijri", CalendarKind::IslamicUmalqura, "islamic-umalqura-moment-hijri.tsv", {1427}},
        Authority{"IslamicCivilConvertdate", CalendarKind::IslamicCivil, "islamic-civil-convertdate.tsv", {}},
        Authority{"CopticConvertdate", CalendarKind::Coptic, "coptic-convertdate.tsv", {}},
        Authority{"EthiopicConvertdate", CalendarKind::Ethiopic, "ethiopic-convertdate.tsv", {}},
        Authority{"IndianRule", CalendarKind::Indian, "indian-rule.tsv", {}},
        // The Hong Kong Observatory's months as python3-lunardate keeps them;
        // its table has one month's length wrong in each of these years, where
        // lunar-javascript, lunar-calendar and ICU agree with each other.
        Authority{"ChineseLunardate", CalendarKind::Chinese, "chinese-lunardate.tsv", {1933, 1954, 1956, 1978, 2057}},
        // No second copy of the Korea Astronomy and Space Science Institute's
        // tables is at hand: this reads the module's own data back.
        Authority{"DangiKasiData", CalendarKind::Dangi, "data/dangi.tsv", {}}),
    PrintName);

// The calendars whose months are the Gregorian ones: only their years' numbers differ.
struct GregorianMonths {
  const char* name;
  CalendarKind kind;
  int yearOffset;  // the calendar's year minus the Gregorian
};

std::string PrintGregorianName(const testing::TestParamInfo<GregorianMonths>& info) { return info.param.name; }

class GregorianMonthsCalendar : public testing::TestWithParam<GregorianMonths> {};

TEST_P(GregorianMonthsCalendar, EveryDayOf1900To2100) {
  CalendarLoad load = LoadIcuCalendar(GetParam().kind, "en");
  ASSERT_TRUE(load.calendar) << load.error;
  for (int gregorian = 1900; gregorian <= 2100; ++gregorian) {
    const int year = gregorian + GetParam().yearOffset;
    const std::optional<CalendarYear> made = load.calendar->Year(year);
    ASSERT_TRUE(made) << year;
    ASSERT_EQ(made->months.size(), 12U);
    for (int month = 1; month <= 12; ++month) {
      const CalendarMonth& got = made->months[static_cast<std::size_t>(month - 1)];
      ASSERT_EQ(got.firstDay, CivilDate::Make(gregorian, month, 1)->DayCount()) << gregorian << "-" << month;
      ASSERT_EQ(got.length, DaysInMonthOfYear(gregorian, month)) << gregorian << "-" << month;
      ASSERT_EQ(got.number, month);
      for (int day = 1; day <= got.length; ++day) {
        ASSERT_EQ(load.calendar->Day(CivilDate::Make(gregorian, month, day)->DayCount()), (CalendarDay{year, month - 1, day}));
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Calendars, GregorianMonthsCalendar,
                         testing::Values(GregorianMonths{"Gregorian", CalendarKind::Gregorian, 0},
                                         // Thailand's Buddhist era, the Gregorian year plus 543.
                                         GregorianMonths{"Buddhist", CalendarKind::Buddhist, 543},
                                         // The Republic of China's Minguo years, counted from 1912.
                                         GregorianMonths{"Roc", CalendarKind::Roc, -1911},
                                         // --year names the Gregorian year; headings the era's.
                                         GregorianMonths{"Japanese", CalendarKind::Japanese, 0}),
                         PrintGregorianName);

// The Japanese eras as the Cabinet proclaimed them: a month's heading names
// the era of its first day, and the era's first year is 1.
TEST(JapaneseEras, MonthsNameTheEraOfTheirFirstDay) {
  CalendarLoad load = LoadIcuCalendar(CalendarKind::Japanese, "en");
  ASSERT_TRUE(load.calendar) << load.error;
  struct Case {
    int year, month;
    const char* yearText;
  };
  for (const Case& c : {Case{1912, 7, "45 Meiji"}, Case{1912, 8, "1 Taishō"}, Case{1926, 12, "15 Taishō"},
                        Case{1927, 1, "2 Shōwa"}, Case{1989, 1, "64 Shōwa"}, Case{1989, 2, "1 Heisei"},
                        Case{2019, 4, "31 Heisei"}, Case{2019, 5, "1 Reiwa"}, Case{2027, 1, "9 Reiwa"}}) {
    const std::optional<CalendarYear> year = load.calendar->Year(c.year);
    ASSERT_TRUE(year);
    EXPECT_EQ(year->months[static_cast<std::size_t>(c.month - 1)].yearText, c.yearText) << c.year << "-" << c.month;
  }
}

}  // namespace
}  // namespace mwv
