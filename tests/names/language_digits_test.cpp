// The digits a language writes numbers with, as the names module hands them
// on, and the entries, headings and numbers written with them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "date_separator.h"
#include "day_entry.h"
#include "icu_calendar_names.h"
#include "language_names.h"
#include "local_digits.h"

namespace mwv {
namespace {

struct DigitsCase {
  const char* name;
  const char* tag;
  const char* year2027;  // 2027 in the language's digits
};
void PrintTo(const DigitsCase& c, std::ostream* out) { *out << c.name; }

class LanguageDigits : public testing::TestWithParam<DigitsCase> {};

TEST_P(LanguageDigits, AreCldrsDefaultNumberingSystem) {
  const DigitsCase& c = GetParam();
  const IcuNamesResult loaded = LoadIcuCalendarNames(c.tag);
  ASSERT_TRUE(loaded.names) << loaded.error;
  EXPECT_EQ(NumberText(2027, loaded.names->Names()), c.year2027);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageDigits,
    testing::Values(DigitsCase{"PersianExtendedArabicIndic", "fa", "\u06F2\u06F0\u06F2\u06F7"},
                    DigitsCase{"ArabicIndic", "ar", "\u0662\u0660\u0662\u0667"},
                    DigitsCase{"ArabicInMoroccoLatin", "ar-MA", "2027"},
                    DigitsCase{"BengaliDigits", "bn", "\u09E8\u09E6\u09E8\u09ED"},
                    DigitsCase{"MarathiDevanagari", "mr", "\u0968\u0966\u0968\u096D"},
                    DigitsCase{"NepaliDevanagari", "ne", "\u0968\u0966\u0968\u096D"},
                    DigitsCase{"HindiLatin", "hi", "2027"},
                    DigitsCase{"HebrewLatinNotLetters", "he", "2027"},
                    DigitsCase{"GermanLatin", "de", "2027"},
                    DigitsCase{"PersianAskedForLatin", "fa-u-nu-latn", "2027"}),
    [](const testing::TestParamInfo<DigitsCase>& param) { return std::string(param.param.name); });

struct Loaded final : LanguageNames {
  explicit Loaded(IcuCalendarNames names) : icu(std::move(names)) {}
  const CalendarNames& Names() const noexcept override { return icu.Names(); }
  IcuCalendarNames icu;
};

std::shared_ptr<const LanguageNames> Persian() {
  IcuNamesResult loaded = LoadIcuCalendarNames("fa");
  return std::make_shared<const Loaded>(std::move(*loaded.names));
}

TEST(NumberText, PadsWithTheLanguagesZeroAndKeepsTheSign) {
  const std::shared_ptr<const LanguageNames> persian = Persian();
  const CalendarNames& names = persian->Names();
  EXPECT_EQ(NumberText(7, names, 2), "\u06F0\u06F7");
  EXPECT_EQ(NumberText(-45, names), "-\u06F4\u06F5");
  EXPECT_EQ(NumberText(0, EnglishNames()), "0");
  EXPECT_EQ(NumberText(31, EnglishNames(), 4), "0031");
  EXPECT_EQ(NumberText(-9223372036854775807LL - 1, EnglishNames(), 20), "-09223372036854775808");
  EXPECT_EQ(LocalDigits("14:05 x9", names), "\u06F1\u06F4:\u06F0\u06F5 x\u06F9");
}

TEST(LocalDigitsInEntries, DatesAndWeekNumbersUseThemAndLatinDigitsUndoThem) {
  const std::shared_ptr<const LanguageNames> persian = Persian();
  const FixedDateSeparator separator("/");
  PlannerChoices choices;
  choices.year = 2029;
  choices.weekNumbers = true;
  choices.format = OutputFormat::TextOutline;
  DayEntryFormatter formatter(separator, persian->Names());
  // Monday 6 August 2029, ISO week 32.
  EXPECT_EQ(formatter.BuildPreviewEntry(choices).text,
            std::string(persian->Names().weekday[1]) + " \u06F6/\u06F8/\u06F2\u06F0\u06F2\u06F9 W\u06F3\u06F2");

  const std::shared_ptr<const LanguageNames> latin = WithLatinDigits(persian);
  DayEntryFormatter latinFormatter(separator, latin->Names());
  EXPECT_EQ(latinFormatter.BuildPreviewEntry(choices).text,
            std::string(persian->Names().weekday[1]) + " 6/8/2029 W32");
  EXPECT_EQ(latin->Names().monthAlone[8], persian->Names().monthAlone[8]);
}

}  // namespace
}  // namespace mwv
