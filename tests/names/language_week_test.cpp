// What a language's calendar says of its week and its script, as the names
// module hands it on, and the planner's week numbers checked against ICU's
// own numbering of every day of several years.
#include <gtest/gtest.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <cstdint>
#include <memory>
#include <string>

#include "calendar.h"
#include "icu_calendar_names.h"
#include "week_rows.h"

namespace mwv {
namespace {

struct LanguageCase {
  const char* name;
  const char* tag;
  int firstWeekday;  // 1 = Monday .. 7 = Sunday
  int minimalDays;
  bool rightToLeft;
  const char* textLanguage;
};
void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.name; }

class LanguageWeek : public testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageWeek, ComesWithTheNames) {
  const LanguageCase& c = GetParam();
  const IcuNamesResult loaded = LoadIcuCalendarNames(c.tag);
  ASSERT_TRUE(loaded.names) << loaded.error;
  const CalendarNames& names = loaded.names->Names();
  EXPECT_EQ(names.firstWeekday, c.firstWeekday);
  EXPECT_EQ(names.minimalDaysInFirstWeek, c.minimalDays);
  EXPECT_EQ(names.rightToLeft, c.rightToLeft);
  EXPECT_EQ(names.textLanguage, c.textLanguage);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageWeek,
    testing::Values(LanguageCase{"GermanStartsMondayWithIsoWeeks", "de", 1, 4, false, "de-DE"},
                    LanguageCase{"BritishEnglishStartsMonday", "en-GB", 1, 4, false, "en-GB"},
                    LanguageCase{"UsEnglishStartsSunday", "en-US", 7, 1, false, "en-US"},
                    LanguageCase{"EnglishIsUsEnglish", "en", 7, 1, false, "en-US"},
                    LanguageCase{"HebrewStartsSundayRightToLeft", "he", 7, 1, true, "he-IL"},
                    LanguageCase{"OldHebrewCodeIsHebrew", "iw", 7, 1, true, "he-IL"},
                    LanguageCase{"ArabicStartsSaturdayRightToLeft", "ar", 6, 1, true, "ar-EG"},
                    LanguageCase{"PersianStartsSaturdayRightToLeft", "fa", 6, 1, true, "fa-IR"},
                    LanguageCase{"UrduStartsSundayRightToLeft", "ur", 7, 1, true, "ur-PK"},
                    LanguageCase{"ChineseIsWrittenInChina", "zh", 1, 1, false, "zh-CN"},
                    LanguageCase{"TraditionalChineseIsWrittenInTaiwan", "zh-Hant", 7, 1, false, "zh-TW"},
                    LanguageCase{"JapaneseStartsSunday", "ja", 7, 1, false, "ja-JP"}),
    [](const testing::TestParamInfo<LanguageCase>& param) { return std::string(param.param.name); });

TEST(BuiltInEnglish, StartsMondayWithIsoWeeksLeftToRight) {
  const CalendarNames& names = EnglishNames();
  EXPECT_EQ(names.firstWeekday, 1);
  EXPECT_EQ(names.minimalDaysInFirstWeek, 4);
  EXPECT_EQ((WeekNumbering{names.firstWeekday, names.minimalDaysInFirstWeek}), kIsoWeeks);
  EXPECT_FALSE(names.rightToLeft);
  EXPECT_EQ(names.textLanguage, "en");
}

// ICU's Gregorian calendar for a language, in UTC, its first day of the week
// replaced when `firstWeekday` is given.
std::unique_ptr<icu::GregorianCalendar> IcuCalendar(const char* tag, int firstWeekday = 0) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
  auto calendar = std::make_unique<icu::GregorianCalendar>(*icu::TimeZone::getGMT(), locale, status);
  EXPECT_TRUE(U_SUCCESS(status)) << tag << ": " << u_errorName(status);
  if (firstWeekday != 0) {
    calendar->setFirstDayOfWeek(firstWeekday == 7 ? UCAL_SUNDAY
                                                  : static_cast<UCalendarDaysOfWeek>(UCAL_MONDAY + firstWeekday - 1));
  }
  return calendar;
}

struct NumberingCase {
  const char* name;
  const char* tag;
  int weekStart;  // 0: the language's own
};
void PrintTo(const NumberingCase& c, std::ostream* out) { *out << c.name; }

class IcuWeekNumbers : public testing::TestWithParam<NumberingCase> {};

// Every day from 2019 to 2032, so each weekday starts a year at least once.
TEST_P(IcuWeekNumbers, AgreeOnEveryDayOfFourteenYears) {
  const NumberingCase& c = GetParam();
  const IcuNamesResult loaded = LoadIcuCalendarNames(c.tag);
  ASSERT_TRUE(loaded.names) << loaded.error;
  const CalendarNames& names = loaded.names->Names();
  const WeekNumbering numbering{c.weekStart != 0 ? c.weekStart : names.firstWeekday, names.minimalDaysInFirstWeek};
  const std::unique_ptr<icu::GregorianCalendar> calendar = IcuCalendar(c.tag, c.weekStart);
  for (std::int64_t day = CivilDate{2019, 1, 1}.DayCount(); day < CivilDate{2033, 1, 1}.DayCount(); ++day) {
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime((static_cast<double>(day) + 0.5) * U_MILLIS_PER_DAY, status);
    const YearWeek icu{calendar->get(UCAL_YEAR_WOY, status), calendar->get(UCAL_WEEK_OF_YEAR, status)};
    ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    const CivilDate date = CivilDate::FromDayCount(day);
    ASSERT_EQ(WeekOfDay(day, numbering), icu)
        << date.Year() << "-" << date.Month() << "-" << date.Day() << ": ICU says " << icu.year << "-W" << icu.week;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, IcuWeekNumbers,
                         testing::Values(NumberingCase{"German", "de", 0}, NumberingCase{"UsEnglish", "en-US", 0},
                                         NumberingCase{"Hebrew", "he", 0}, NumberingCase{"Arabic", "ar", 0},
                                         NumberingCase{"Chinese", "zh", 0}, NumberingCase{"Portuguese", "pt", 0},
                                         NumberingCase{"HebrewFromMonday", "he", 1},
                                         NumberingCase{"GermanFromSunday", "de", 7},
                                         NumberingCase{"ArabicFromWednesday", "ar", 3}),
                         [](const testing::TestParamInfo<NumberingCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace mwv
