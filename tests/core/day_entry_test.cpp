#include <gtest/gtest.h>

#include <ostream>

#include <chrono>
#include <climits>
#include <string>

#include "calendar.h"
#include "day_entry.h"
#include "row_names.h"

namespace mwv {
namespace {

using P = WeekdayPlacement;
using D = DayFormat;
using M = MonthFormat;
using Y = YearFormat;
using L = DateLayout;

struct EntryCase {
  const char* name;
  int year, month, day;
  WeekdayPlacement days;
  bool commaEnabled, commaTicked;
  DayFormat dayFormat;
  MonthFormat monthFormat;
  YearFormat yearFormat;
  DateLayout style;
  const char* separator;
  const char* entry;
  int weekday;
};
// Test listings show the case by its name.
void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }

class WorkedExamples : public testing::TestWithParam<EntryCase> {};

TEST_P(WorkedExamples, GiveTheEntryAndWeekday) {
  const EntryCase& c = GetParam();
  const FixedDateSeparator separator(c.separator);
  DayEntryFormatter formatter(separator);
  PlannerChoices choices;
  choices.weekdayPlacement = c.days;
  choices.comma.enabled = c.commaEnabled;
  choices.comma.ticked = c.commaTicked;
  choices.dayFormat = c.dayFormat;
  choices.monthFormat = c.monthFormat;
  choices.yearFormat = c.yearFormat;
  choices.dateLayout = c.style;

  EXPECT_EQ(formatter.BuildDayEntry(choices, *CivilDate::Make(c.year, c.month, c.day)).text, c.entry);
  EXPECT_EQ(formatter.LastWeekday(), c.weekday);
  EXPECT_EQ(formatter.LastWeekdayName(), DayNames[static_cast<std::size_t>(c.weekday)]);
}

INSTANTIATE_TEST_SUITE_P(
    DayEntry, WorkedExamples,
    testing::Values(EntryCase{"LongNameBefore", 2005, 8, 6, P::LongBefore, true, false, D::Plain, M::Plain,
                              Y::FourDigit, L::DayMonthYear, "-", "Saturday 6-8-2005", 6},
                    EntryCase{"TickedButDisabledComma", 2005, 8, 6, P::LongBefore, false, true, D::Plain, M::Plain,
                              Y::FourDigit, L::DayMonthYear, "-", "Saturday 6-8-2005", 6},
                    EntryCase{"YearMonthDayShortAfter", 2000, 1, 1, P::ShortAfter, true, true, D::TwoDigit,
                              M::ShortName, Y::TwoDigit, L::YearMonthDay, "/", "00/Jan/01, Sat", 6},
                    EntryCase{"LeapDayNoDayPart", 2000, 2, 29, P::ShortBefore, true, true, D::None, M::LongName,
                              Y::FourDigit, L::MonthDayYear, ".", "Tue, February.2000", 2},
                    EntryCase{"DayLayoutLongAfter", 2024, 3, 5, P::LongAfter, true, false, D::TwoDigit, M::Plain,
                              Y::FourDigit, L::Day, "-", "05 Tuesday", 2},
                    EntryCase{"MayIsShortAndLong", 2005, 5, 9, P::ShortBefore, true, false, D::TwoDigit, M::ShortName,
                              Y::TwoDigit, L::DayMonthYear, "-", "Mon 09-May-05", 1},
                    EntryCase{"FirstAllowedDayBlankSeparator", 1753, 1, 1, P::LongBefore, true, true, D::TwoDigit,
                              M::LongName, Y::FourDigit, L::DayMonthYear, " ", "Monday, 01 January 1753", 1},
                    EntryCase{"LastAllowedDay", 2199, 12, 31, P::ShortAfter, true, false, D::Plain, M::ShortName,
                              Y::FourDigit, L::MonthDayYear, "-", "Dec-31-2199 Tue", 2},
                    EntryCase{"NegativeSumIn2100", 2100, 5, 1, P::LongBefore, true, false, D::Plain, M::Plain,
                              Y::FourDigit, L::DayMonthYear, "-", "Saturday 1-5-2100", 6},
                    EntryCase{"MonthLeftOut", 1999, 9, 9, P::None, true, false, D::Plain, M::None, Y::TwoDigit,
                              L::DayMonthYear, "-", "9-99", 4},
                    EntryCase{"NameBeforeEmptyDate", 2005, 8, 6, P::LongBefore, true, false, D::None, M::None, Y::None,
                              L::DayMonthYear, "-", "Saturday ", 6},
                    EntryCase{"NameAfterEmptyDateWithComma", 2005, 8, 6, P::LongAfter, true, true, D::None, M::None,
                              Y::None, L::DayMonthYear, "-", ", Saturday", 6},
                    EntryCase{"NoLayoutKeepsNameAndComma", 2005, 8, 6, P::LongBefore, true, true, D::Plain, M::Plain,
                              Y::FourDigit, L::Unselected, "-", "Saturday, ", 6},
                    EntryCase{"NoYearFormatGivesFiveDigits", 2005, 8, 6, P::LongBefore, true, false, D::Plain, M::Plain,
                              Y::Unselected, L::DayMonthYear, "-", "Saturday 6-8-12005", 6},
                    EntryCase{"NoPositionsFallBackToDigits", 2005, 8, 6, P::Unselected, true, false, D::Unselected,
                              M::Unselected, Y::FourDigit, L::MonthDayYear, "-", "8-6-2005", 6},
                    EntryCase{"DayLeftOut", 2005, 8, 6, P::None, true, false, D::None, M::Plain, Y::FourDigit,
                              L::DayMonthYear, "-", "8-2005", 6},
                    EntryCase{"YearLeftOut", 2005, 8, 6, P::None, true, false, D::Plain, M::Plain, Y::None,
                              L::DayMonthYear, "-", "6-8", 6},
                    EntryCase{"DayOnlyLayoutWithoutDayIsEmpty", 2005, 8, 6, P::None, true, false, D::None, M::Plain,
                              Y::FourDigit, L::Day, "-", "", 6},
                    EntryCase{"NoLayoutNoNameIsEmpty", 2005, 8, 6, P::None, true, false, D::Plain, M::Plain,
                              Y::FourDigit, L::Unselected, "-", "", 6},
                    EntryCase{"TwoDigitYearKeepsZero", 2009, 10, 12, P::None, true, false, D::TwoDigit, M::TwoDigit,
                              Y::TwoDigit, L::YearMonthDay, "/", "09/10/12", 1},
                    EntryCase{"MultiByteSeparator", 2005, 8, 6, P::None, true, false, D::Plain, M::Plain, Y::FourDigit,
                              L::DayMonthYear, "\xC2\xB7",
                              "6\xC2\xB7"
                              "8\xC2\xB7"
                              "2005",
                              6}),
    testing_support::RowName());

TEST(Weekday, MatchesTheGregorianCalendarForEveryDayOfTheSupportedYears) {
  using namespace std::chrono;
  const FixedDateSeparator separator("/");
  DayEntryFormatter formatter(separator);
  const PlannerChoices choices;
  for (sys_days date = sys_days{1753y / January / 1}; date <= sys_days{2199y / December / 31}; date += days{1}) {
    const DayEntry entry = formatter.BuildDayEntry(choices, CivilDate::FromDays(date));
    ASSERT_EQ(static_cast<unsigned>(entry.weekday), weekday{date}.iso_encoding()) << date.time_since_epoch().count();
    ASSERT_EQ(formatter.LastWeekday(), entry.weekday);
  }
}

TEST(Weekday, StaysExactForYearsFarFromThePlanners) {
  using namespace std::chrono;
  for (const int y : {-32001, -401, -1, 0, 1, 2, 20, 202, 1699, 2300, 3000, 32767}) {
    for (const int m : {1, 2, 3, 12}) {
      const sys_days date{year{y} / month{static_cast<unsigned>(m)} / 1};
      EXPECT_EQ(static_cast<unsigned>(CivilDate::Make(y, m, 1)->Weekday()), weekday{date}.iso_encoding()) << y << "-" << m;
    }
  }
}

TEST(Weekday, RepeatsEveryFourCenturiesUpToTheEdgesOfInt) {
  for (const int y : {2005, 2100, 2000}) {
    for (const int shift : {-5368704, -5, 5, 5368703}) {
      EXPECT_EQ(CivilDate::Make(y + 400 * shift, 3, 1)->Weekday(), CivilDate::Make(y, 3, 1)->Weekday()) << y << " " << shift;
      EXPECT_EQ(CivilDate::Make(y + 400 * shift, 2, 28)->Weekday(), CivilDate::Make(y, 2, 28)->Weekday()) << y << " " << shift;
    }
  }
}

TEST(Weekday, IsStoredEvenWhenNothingIsShown) {
  const FixedDateSeparator separator("/");
  DayEntryFormatter formatter(separator);
  EXPECT_EQ(formatter.LastWeekday(), 0);
  EXPECT_EQ(formatter.LastWeekdayName(), "");
  PlannerChoices nothing;
  nothing.weekdayPlacement = WeekdayPlacement::None;
  nothing.dateLayout = DateLayout::Unselected;
  EXPECT_EQ(formatter.BuildDayEntry(nothing, CivilDate{2101, 5, 1}).text, "");
  EXPECT_EQ(formatter.LastWeekday(), 7);
  EXPECT_EQ(formatter.LastWeekdayName(), "Sunday");
}

TEST(YearText, TakesTheCharactersThatExist) {
  struct Case {
    long long year;
    const char* two;
    const char* four;
  };
  for (const Case& c : {Case{2005, "05", "2005"}, Case{2000, "00", "2000"}, Case{2, "02", "0002"}, Case{-5, "5", "995"},
                        Case{-9995, "", ""}, Case{-9950, "", "0"}, Case{90000, "00", "0000"},
                        Case{INT_MAX, "74", "1474"}, Case{INT_MIN, "47", "2147"}}) {
    EXPECT_EQ(TwoDigitYearText(c.year), c.two) << c.year;
    EXPECT_EQ(FourDigitYearText(c.year), c.four) << c.year;
  }
}

TEST(DayEntry, TypedYearsOutsideTheRangeStillFormat) {
  const FixedDateSeparator separator("/");
  DayEntryFormatter formatter(separator);
  const PlannerChoices choices;
  EXPECT_EQ(formatter.BuildDayEntry(choices, CivilDate{2, 8, 6}).text, "Tuesday 6/8/0002");
  EXPECT_EQ(formatter.BuildDayEntry(choices, CivilDate{-1, 8, 6}).text, "Friday 6/8/999");
  for (const int year : {INT_MIN, INT_MAX}) {
    EXPECT_FALSE(formatter.BuildDayEntry(choices, *CivilDate::Make(year, 2, 28)).text.empty());
    EXPECT_GE(formatter.LastWeekday(), 1);
    EXPECT_LE(formatter.LastWeekday(), 7);
  }
}

TEST(DayEntry, JoinsDatePartsWithoutASeparatorAtAnEdgeOrDoubled) {
  const FixedDateSeparator separator("/");
  DayEntryFormatter formatter(separator);
  struct Case {
    DayFormat day;
    MonthFormat month;
    YearFormat year;
    const char* entry;
  };
  for (const Case& c : {Case{DayFormat::Plain, MonthFormat::Plain, YearFormat::None, "6/8"},
                        Case{DayFormat::None, MonthFormat::Plain, YearFormat::None, "8"},
                        Case{DayFormat::Plain, MonthFormat::None, YearFormat::None, "6"},
                        Case{DayFormat::None, MonthFormat::None, YearFormat::FourDigit, "2005"},
                        Case{DayFormat::None, MonthFormat::None, YearFormat::None, ""}}) {
    PlannerChoices choices;
    choices.weekdayPlacement = WeekdayPlacement::None;
    choices.dayFormat = c.day;
    choices.monthFormat = c.month;
    choices.yearFormat = c.year;
    EXPECT_EQ(formatter.BuildDayEntry(choices, CivilDate{2005, 8, 6}).text, c.entry) << c.entry;
  }
}

TEST(IsHighlightDay, MatchesOnlyTheChosenDays) {
  // The days each choice marks, Monday to Sunday, as a reader of the list would tick them.
  struct Case {
    Highlight highlight;
    const char* marked;
  };
  for (const Case& c :
       {Case{Highlight::Unselected, "......."}, Case{Highlight::None, "......."}, Case{Highlight::Monday, "M......"},
        Case{Highlight::Tuesday, ".T....."}, Case{Highlight::Wednesday, "..W...."},
        Case{Highlight::Thursday, "...T..."}, Case{Highlight::Friday, "....F.."}, Case{Highlight::Saturday, ".....S."},
        Case{Highlight::Sunday, "......S"}, Case{Highlight::Weekend, ".....SS"}}) {
    for (int weekday = 1; weekday <= 7; ++weekday) {
      const bool marked = c.marked[weekday - 1] != '.';
      EXPECT_EQ(IsHighlightDay(c.highlight, weekday), marked) << c.marked << " weekday " << weekday;
    }
  }
  EXPECT_TRUE(IsHighlightDay(Highlight::Saturday, 6));
  EXPECT_FALSE(IsHighlightDay(Highlight::Saturday, 7));
  EXPECT_TRUE(IsHighlightDay(Highlight::Weekend, 7));
  EXPECT_FALSE(IsHighlightDay(Highlight::None, 1));
  EXPECT_FALSE(IsHighlightDay(Highlight::Unselected, 1));
}

TEST(DateSeparator, IsOneCharacterOrElseSlash) {
  struct Case {
    const char* candidate;
    const char* used;
  };
  for (const Case& c : {Case{".", "."}, Case{"-", "-"}, Case{" ", " "}, Case{"", "/"}, Case{". ", "/"}, Case{"--", "/"},
                        Case{"\xE2\x80\x8F", "\xE2\x80\x8F"}, Case{"\xC2\xB7.", "/"}, Case{"\xB7", "/"}}) {
    EXPECT_EQ(SeparatorOrSlash(c.candidate), c.used) << c.candidate;
  }
}

TEST(DateSeparator, IsReadBetweenTheFirstTwoFieldsOfTheDateFormat) {
  struct Case {
    const char* format;
    const char* separator;
  };
  for (const Case& c : {Case{"%m/%d/%y", "/"}, Case{"%d.%m.%Y", "."}, Case{"%Y-%m-%d", "-"}, Case{"%Y. %m. %d.", ". "},
                        Case{"%-d/%-m/%Y", "/"}, Case{"%Oy%Om%Od", ""}, Case{"%D", "/"}, Case{"%F", "-"}, Case{"", ""},
                        Case{"%", ""}, Case{"%d", ""}}) {
    EXPECT_EQ(SeparatorOfDateFormat(c.format), c.separator) << c.format;
  }
}

TEST(DateSeparator, FollowsTheLocaleAtEveryEntry) {
  const LocaleDateSeparator locale;
  DayEntryFormatter formatter(locale);
  const PlannerChoices choices;
  // The C locale's date format is %m/%d/%y.
  EXPECT_EQ(locale.DateSeparator(), "/");
  EXPECT_EQ(formatter.BuildDayEntry(choices, CivilDate{2005, 8, 6}).text, "Saturday 6/8/2005");
}

}  // namespace
}  // namespace mwv
