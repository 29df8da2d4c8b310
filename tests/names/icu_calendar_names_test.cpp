// Names from ICU checked against glibc's locale data (an independent source),
// known grammatical pairs, and the refusal of tags ICU would quietly replace.
#include <gtest/gtest.h>
#include <langinfo.h>
#include <locale.h>
#include <unicode/locid.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "icu_calendar_names.h"
#include "icu_languages.h"

namespace mwv {
namespace {

// Every name in a fixed order, so two languages compare (and print) as one list.
std::vector<std::string> Flattened(const CalendarNames& names) {
  std::vector<std::string> all;
  for (const CalendarNames::Months* months :
       {&names.monthInDate, &names.shortMonthInDate, &names.monthAlone, &names.shortMonthAlone}) {
    all.insert(all.end(), months->begin(), months->end());
  }
  for (const CalendarNames::Weekdays* weekdays : {&names.weekday, &names.shortWeekday, &names.narrowWeekday}) {
    all.insert(all.end(), weekdays->begin(), weekdays->end());
  }
  return all;
}

// ICU's bound on a locale ID (ULOC_FULLNAME_CAPACITY) less its terminating zero.
constexpr std::size_t kLongestTag = 156;

// "de-x-aaaaaaaa-aaaaaaaa-..." of exactly `length` bytes: German, with private-use subtags.
std::string PrivateUseTag(std::size_t length) {
  std::string tag = "de-x";
  while (tag.size() + 9 <= length) tag += "-aaaaaaaa";
  if (tag.size() + 1 < length) tag += "-" + std::string(length - tag.size() - 1, 'a');
  return tag;
}

IcuCalendarNames Load(std::string_view tag) {
  IcuNamesResult result = LoadIcuCalendarNames(tag);
  EXPECT_TRUE(result.names.has_value()) << tag << ": " << result.error;
  if (!result.names) throw std::runtime_error("no names for " + std::string(tag));
  EXPECT_EQ(result.error, "");
  return std::move(*result.names);
}

bool IsUtf8(const std::string& text) {
  std::string again;
  icu::UnicodeString::fromUTF8(text).toUTF8String(again);
  return again == text;
}

std::string Folded(const std::string& text) {
  std::string folded;
  icu::UnicodeString::fromUTF8(text).foldCase().toUTF8String(folded);
  return folded;
}

// glibc's LC_TIME data for one locale (package locales-all).
class GlibcTimeNames {
 public:
  explicit GlibcTimeNames(const char* name) : locale_(newlocale(LC_TIME_MASK, name, nullptr)) {}
  ~GlibcTimeNames() {
    if (locale_ != nullptr) freelocale(locale_);
  }
  GlibcTimeNames(const GlibcTimeNames&) = delete;
  GlibcTimeNames& operator=(const GlibcTimeNames&) = delete;

  bool Exists() const { return locale_ != nullptr; }
  std::string Item(nl_item item) const { return nl_langinfo_l(item, locale_); }

 private:
  locale_t locale_;
};

constexpr std::array<nl_item, 13> kMonthInDate{0,     MON_1, MON_2, MON_3,  MON_4,  MON_5, MON_6,
                                               MON_7, MON_8, MON_9, MON_10, MON_11, MON_12};
constexpr std::array<nl_item, 13> kMonthAlone{0,        ALTMON_1, ALTMON_2, ALTMON_3,  ALTMON_4,  ALTMON_5, ALTMON_6,
                                              ALTMON_7, ALTMON_8, ALTMON_9, ALTMON_10, ALTMON_11, ALTMON_12};
// glibc counts from Sunday too; listed here Monday first.
constexpr std::array<nl_item, 8> kWeekday{0, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6, DAY_7, DAY_1};

struct GlibcCase {
  const char* name;
  const char* tag;
  const char* glibcLocale;
  // glibc writes Russian stand-alone months and weekdays with a capital
  // ("Август", "Понедельник"); CLDR, and so ICU, keeps them lower case.
  // The letters agree, so those are compared with case folded.
  bool glibcCapitalisesAlone;
};
void PrintTo(const GlibcCase& c, std::ostream* out) { *out << c.name; }

// Full month names in both forms and full weekday names; abbreviations are
// left out, since the two sources abbreviate differently by design ("Aug."
// and "Aug", "niedz." and "nie").
class GlibcAgreement : public testing::TestWithParam<GlibcCase> {};

TEST_P(GlibcAgreement, FullNamesInDatesAloneAndWeekdays) {
  const GlibcCase& c = GetParam();
  const GlibcTimeNames glibc(c.glibcLocale);
  ASSERT_TRUE(glibc.Exists()) << "glibc has no locale " << c.glibcLocale << "; install the package locales-all";
  const IcuCalendarNames icu = Load(c.tag);
  const CalendarNames& names = icu.Names();

  for (std::size_t month = 1; month <= 12; ++month) {
    EXPECT_EQ(names.monthInDate[month], glibc.Item(kMonthInDate[month])) << "month " << month;
    if (c.glibcCapitalisesAlone) {
      EXPECT_EQ(Folded(std::string(names.monthAlone[month])), Folded(glibc.Item(kMonthAlone[month])))
          << "month " << month;
    } else {
      EXPECT_EQ(names.monthAlone[month], glibc.Item(kMonthAlone[month])) << "month " << month;
    }
  }
  for (std::size_t weekday = 1; weekday <= 7; ++weekday) {
    if (c.glibcCapitalisesAlone) {
      EXPECT_EQ(Folded(std::string(names.weekday[weekday])), Folded(glibc.Item(kWeekday[weekday])))
          << "weekday " << weekday;
    } else {
      EXPECT_EQ(names.weekday[weekday], glibc.Item(kWeekday[weekday])) << "weekday " << weekday;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, GlibcAgreement,
                         testing::Values(GlibcCase{"German", "de", "de_DE.UTF-8", false},
                                         GlibcCase{"AustrianGerman", "de-AT", "de_AT.UTF-8", false},
                                         GlibcCase{"French", "fr", "fr_FR.UTF-8", false},
                                         GlibcCase{"Polish", "pl", "pl_PL.UTF-8", false},
                                         GlibcCase{"Russian", "ru", "ru_RU.UTF-8", true},
                                         GlibcCase{"Greek", "el", "el_GR.UTF-8", false},
                                         GlibcCase{"Japanese", "ja", "ja_JP.UTF-8", false},
                                         GlibcCase{"SerbianLatin", "sr-Latn", "sr_RS.UTF-8@latin", false}),
                         [](const testing::TestParamInfo<GlibcCase>& param) { return std::string(param.param.name); });

struct MonthPair {
  const char* name;
  const char* tag;
  std::size_t month;
  const char* inDate;
  const char* alone;
};
void PrintTo(const MonthPair& c, std::ostream* out) { *out << c.name; }

class MonthForms : public testing::TestWithParam<MonthPair> {};

TEST_P(MonthForms, InDateAndAloneAreTheRightCases) {
  const MonthPair& c = GetParam();
  const IcuCalendarNames icu = Load(c.tag);
  EXPECT_EQ(icu.Names().monthInDate[c.month], c.inDate);
  EXPECT_EQ(icu.Names().monthAlone[c.month], c.alone);
}

INSTANTIATE_TEST_SUITE_P(Languages, MonthForms,
                         testing::Values(MonthPair{"PolishAugust", "pl", 8, "sierpnia", "sierpień"},
                                         MonthPair{"RussianAugust", "ru", 8, "августа", "август"},
                                         MonthPair{"GreekAugust", "el", 8, "Αυγούστου", "Αύγουστος"},
                                         MonthPair{"GermanJanuary", "de", 1, "Januar", "Januar"},
                                         MonthPair{"AustrianJanuary", "de-AT", 1, "Jänner", "Jänner"}),
                         [](const testing::TestParamInfo<MonthPair>& param) { return std::string(param.param.name); });

// Every table in its place, weekdays from Monday to Sunday.
TEST(EnglishFromIcu, FillsEachTableInOrder) {
  const IcuCalendarNames english = Load("en");
  const CalendarNames& names = english.Names();
  const CalendarNames::Months months{"",     "January", "February",  "March",   "April",    "May",     "June",
                                     "July", "August",  "September", "October", "November", "December"};
  const CalendarNames::Months shortMonths{"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  EXPECT_EQ(names.monthInDate, months);
  EXPECT_EQ(names.monthAlone, months);
  EXPECT_EQ(names.shortMonthInDate, shortMonths);
  EXPECT_EQ(names.shortMonthAlone, shortMonths);
  const CalendarNames::Weekdays weekdays{"",         "Monday", "Tuesday",  "Wednesday",
                                         "Thursday", "Friday", "Saturday", "Sunday"};
  const CalendarNames::Weekdays shortWeekdays{"", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  EXPECT_EQ(names.weekday, weekdays);
  EXPECT_EQ(names.shortWeekday, shortWeekdays);
  const CalendarNames::Weekdays narrowWeekdays{"", "M", "T", "W", "T", "F", "S", "S"};
  EXPECT_EQ(names.narrowWeekday, narrowWeekdays);
  EXPECT_EQ(EnglishNames().narrowWeekday, narrowWeekdays);
}

// Column initials of a grid: the standalone narrow forms, Monday first.
TEST(NarrowWeekdays, AreTheStandaloneInitials) {
  struct Case {
    const char* tag;
    std::size_t weekday;
    const char* initial;
  };
  for (const Case& c : {Case{"de", 1, "M"}, Case{"de", 7, "S"}, Case{"ja", 1, "月"}, Case{"ja", 7, "日"},
                        Case{"he", 7, "א׳"}, Case{"ru", 1, "П"}}) {
    const IcuCalendarNames icu = Load(c.tag);
    EXPECT_EQ(icu.Names().narrowWeekday[c.weekday], c.initial) << c.tag << " weekday " << c.weekday;
  }
}

class EveryEntry : public testing::TestWithParam<const char*> {};

// Each table has a non-empty UTF-8 name at 1..12 or 1..7 and nothing at 0.
TEST_P(EveryEntry, IsFilledWithUtf8) {
  const IcuCalendarNames icu = Load(GetParam());
  const CalendarNames& names = icu.Names();
  for (const CalendarNames::Months* months :
       {&names.monthInDate, &names.shortMonthInDate, &names.monthAlone, &names.shortMonthAlone}) {
    EXPECT_EQ((*months)[0], "");
    for (std::size_t month = 1; month <= 12; ++month) {
      EXPECT_NE((*months)[month], "") << "month " << month;
      EXPECT_TRUE(IsUtf8(std::string((*months)[month]))) << "month " << month;
    }
  }
  for (const CalendarNames::Weekdays* weekdays : {&names.weekday, &names.shortWeekday, &names.narrowWeekday}) {
    EXPECT_EQ((*weekdays)[0], "");
    for (std::size_t weekday = 1; weekday <= 7; ++weekday) {
      EXPECT_NE((*weekdays)[weekday], "") << "weekday " << weekday;
      EXPECT_TRUE(IsUtf8(std::string((*weekdays)[weekday]))) << "weekday " << weekday;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryEntry,
                         testing::Values("de", "pl", "ru", "el", "fi", "ar", "he", "ko", "zh-Hant", "sr-Latn", "pt-BR"),
                         [](const testing::TestParamInfo<const char*>& param) {
                           std::string name = param.param;
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

struct SameNamesCase {
  const char* name;
  std::string tag;
  const char* sameAs;
};
void PrintTo(const SameNamesCase& c, std::ostream* out) { *out << c.name; }

class SameNamesAs : public testing::TestWithParam<SameNamesCase> {};

TEST_P(SameNamesAs, TheTagItStandsFor) {
  const SameNamesCase& c = GetParam();
  EXPECT_EQ(Flattened(Load(c.tag).Names()), Flattened(Load(c.sameAs).Names()));
}

INSTANTIATE_TEST_SUITE_P(Tags, SameNamesAs,
                         testing::Values(SameNamesCase{"RegionWithoutOwnNames", "pt-BR-x-test", "pt-BR"},
                                         SameNamesCase{"LettersInAnyCase", "DE-at", "de-AT"},
                                         SameNamesCase{"OldHebrewCode", "iw", "he"},
                                         SameNamesCase{"OldSerboCroatianCode", "sh", "sr-Latn"},
                                         SameNamesCase{"HebrewCalendarAskedFor", "de-u-ca-hebrew", "de"},
                                         SameNamesCase{"JapaneseCalendarAskedFor", "ja-u-ca-japanese", "ja"},
                                         SameNamesCase{"BuddhistCalendarAskedFor", "th-u-ca-buddhist", "th"},
                                         SameNamesCase{"LongestTag", PrivateUseTag(kLongestTag), "de"}),
                         [](const testing::TestParamInfo<SameNamesCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(RegionalVariants, FallBackToTheirLanguage) {
  for (const char* tag : {"de-AT", "de-CH", "pt-BR", "en-GB", "es-419", "sr-Latn", "zh-TW", "fr-CA", "nb", "de-LI"}) {
    const IcuNamesResult result = LoadIcuCalendarNames(tag);
    EXPECT_TRUE(result.names.has_value()) << tag << ": " << result.error;
  }
  EXPECT_EQ(Load("pt-BR").Names().monthAlone[8], "agosto");
  EXPECT_EQ(Load("de-CH").Names().weekday[1], "Montag");
}

// Every locale ICU ships must load: the guards against ICU's quiet fallback
// must not refuse real languages. A locale with root's placeholders in place
// of names is refused rather than written: in ICU 72 vai-Latn has "M01" for
// its months, Luri and Mazanderani "Sun" for Sunday.
TEST(IcuLocales, EveryOneWithNamesLoads) {
  const std::vector<std::string> placeholderOnly{"vai-Latn", "vai-Latn-LR", "lrc", "lrc-IQ", "lrc-IR", "mzn", "mzn-IR"};
  const int32_t count = uloc_countAvailable();
  ASSERT_GT(count, 100);
  for (int32_t i = 0; i < count; ++i) {
    char tag[ULOC_FULLNAME_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    uloc_toLanguageTag(uloc_getAvailable(i), tag, sizeof tag, true, &status);
    ASSERT_TRUE(U_SUCCESS(status)) << uloc_getAvailable(i);
    const IcuNamesResult result = LoadIcuCalendarNames(tag);
    EXPECT_EQ(HasIcuCalendarNames(tag), result.names.has_value()) << tag << ": the quick answer is the same";
    const bool placeholder = std::find(placeholderOnly.begin(), placeholderOnly.end(), tag) != placeholderOnly.end();
    if (result.names) {
      EXPECT_NE(result.names->Names().monthInDate[1], "M01") << tag;
      EXPECT_NE(result.names->Names().weekday[7], "Sun") << tag;
    } else {
      EXPECT_TRUE(placeholder) << tag << ": " << result.error;
    }
  }
}

TEST(MovedNames, StillReadTheSame) {
  IcuNamesResult result = LoadIcuCalendarNames("pl");
  ASSERT_TRUE(result.names.has_value()) << result.error;
  const std::vector<std::string> expected = Flattened(result.names->Names());

  IcuCalendarNames moved = std::move(*result.names);
  result.names.reset();
  EXPECT_EQ(Flattened(moved.Names()), expected);

  // Short names ("sty", "pon.") sit inside std::string itself, the case a move would break.
  IcuCalendarNames assigned = Load("ja");
  assigned = std::move(moved);
  EXPECT_EQ(Flattened(assigned.Names()), expected);
  EXPECT_EQ(assigned.Names().shortMonthInDate[1], "sty");
}

struct RefusedCase {
  const char* name;
  std::string tag;
  std::string messagePart;  // the tag as the message shows it, or the reason
};
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RefusedTags : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedTags, GiveAMessageAndNoNames) {
  const RefusedCase& c = GetParam();
  const IcuNamesResult result = LoadIcuCalendarNames(c.tag);
  EXPECT_FALSE(result.names.has_value());
  EXPECT_FALSE(HasIcuCalendarNames(c.tag));
  EXPECT_NE(result.error.find(c.messagePart), std::string::npos) << result.error;
  EXPECT_NE(result.error.find("pt-BR"), std::string::npos) << "no example: " << result.error;
  EXPECT_TRUE(IsUtf8(result.error)) << result.error;
  EXPECT_LT(result.error.size(), 200U) << result.error;
}

INSTANTIATE_TEST_SUITE_P(
    Tags, RefusedTags,
    testing::Values(RefusedCase{"UnknownLanguage", "xx", "weekday names for 'xx'"},
                    RefusedCase{"UnknownLanguageAndRegion", "zz-ZZ", "'zz-ZZ'"},
                    RefusedCase{"ReservedForLocalUse", "qaa", "'qaa'"},
                    RefusedCase{"ScriptTheLanguageHasNoNamesIn", "de-Cyrl", "'de-Cyrl'"},
                    RefusedCase{"Empty", "", "no language given"},
                    RefusedCase{"NotATag", "not a tag!", "'not a tag!' is not a language tag"},
                    RefusedCase{"Underscore", "pt_BR", "'pt_BR' is not a language tag"},
                    RefusedCase{"TrailingHyphen", "de-", "'de-' is not a language tag"},
                    RefusedCase{"Undetermined", "und", "'und'"}, RefusedCase{"Root", "root", "'root'"},
                    RefusedCase{"PrivateUseOnly", "x-mine", "'x-mine'"},
                    RefusedCase{"NotUtf8",
                                "\xFF\xFE"
                                "de",
                                "'\\xFF\\xFEde'"},
                    RefusedCase{"EmbeddedNul", std::string("de\0AT", 5), "'de\\x00AT'"},
                    RefusedCase{"ControlCharacters", "de\x1B[2J", "'de\\x1B[2J'"},
                    RefusedCase{"VeryLongLetters", std::string(100000, 'a'), std::string(100, 'a') + "'..."},
                    // Well-formed, but past ICU's bound on a locale ID.
                    RefusedCase{"VeryLongWellFormed", PrivateUseTag(kLongestTag + 1), "too long"}),
    [](const testing::TestParamInfo<RefusedCase>& param) { return std::string(param.param.name); });

// ICU's default locale, taken from LANG, must not stand in for a tag it lacks
// nor change the names of one it has.
class DefaultLocale : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { SetIcuDefault(GetParam()); }
  void TearDown() override { SetIcuDefault(saved_.getName()); }

  static void SetIcuDefault(const char* name) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale(name), status);
    ASSERT_TRUE(U_SUCCESS(status)) << name;
  }

  static std::vector<std::string> NamesUnderRootDefault(const char* tag) {
    const icu::Locale before = icu::Locale::getDefault();
    SetIcuDefault("");
    std::vector<std::string> names = Flattened(Load(tag).Names());
    SetIcuDefault(before.getName());
    return names;
  }

 private:
  icu::Locale saved_ = icu::Locale::getDefault();
};

TEST_P(DefaultLocale, DoesNotStandInForAnUnknownTag) {
  for (const char* tag : {"xx", "zz-ZZ", "qaa", "de-Cyrl", "und", "x-mine"}) {
    const IcuNamesResult result = LoadIcuCalendarNames(tag);
    EXPECT_FALSE(result.names.has_value()) << tag << " gave names under the default " << GetParam();
  }
}

TEST_P(DefaultLocale, DoesNotChangeTheNames) {
  for (const char* tag : {"de", "de-AT", "pl", "pt-BR", "sr-Latn", "ja", "en-GB"}) {
    EXPECT_EQ(Flattened(Load(tag).Names()), NamesUnderRootDefault(tag)) << tag;
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, DefaultLocale, testing::Values("de_DE", "pl_PL", "ja_JP", "en_US", "sr_Latn_RS"),
                         [](const testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

// The list the options dialog offers: languages, each named in itself, with
// no regional variant, each one whose names load, in the order of their names.
TEST(IcuLanguages, NameEachLanguageInItselfAndOfferOnlyWhatLoads) {
  const std::vector<LanguageOffered> languages = IcuLanguages();
  ASSERT_GT(languages.size(), 150u);
  const auto find = [&languages](std::string_view tag) {
    return std::find_if(languages.begin(), languages.end(), [tag](const LanguageOffered& l) { return l.tag == tag; });
  };
  for (const auto& [tag, name] : std::vector<std::pair<std::string, std::string>>{{"de", "Deutsch"},
                                                                                  {"fr", "Français"},
                                                                                  {"pl", "polski"},
                                                                                  {"ja", "日本語"},
                                                                                  {"sr-Latn", "srpski (latinica)"}}) {
    const auto found = find(tag);
    ASSERT_NE(found, languages.end()) << tag;
    EXPECT_EQ(found->name, name) << tag;
  }
  // Found by their English names too; the desktop's language here is English.
  for (const auto& [tag, english] : std::vector<std::pair<std::string, std::string>>{
           {"de", "German"}, {"fr", "French"}, {"he", "Hebrew"}, {"sr-Latn", "Serbian (Latin)"}}) {
    const auto found = find(tag);
    ASSERT_NE(found, languages.end()) << tag;
    EXPECT_EQ(found->english, english) << tag;
    EXPECT_EQ(found->desktop, english) << tag;
  }
  for (const char* left : {"de-AT", "pt-BR", "en-GB", "vai-Latn", "lrc", "mzn"}) {
    EXPECT_EQ(find(left), languages.end()) << left << " is a regional variant or has placeholders only";
  }
  // Latin names in alphabetical order, letter case and accents aside.
  EXPECT_LT(find("da"), find("de"));
  EXPECT_LT(find("de"), find("fr"));
  EXPECT_LT(find("fr"), find("pl"));
  for (const LanguageOffered& language : languages) {
    EXPECT_TRUE(LoadIcuCalendarNames(language.tag).names.has_value()) << language.tag;
  }
}

// The holiday list's countries, found by what people call them: in English,
// in the desktop's language (English here) and in the country's own.
TEST(IcuCountryNames, NameEachCountryInEnglishAndInItsOwnLanguage) {
  const std::vector<std::string> codes{"DE", "AT", "JP", "GB"};
  const std::vector<CountryNames> countries = IcuCountryNames(codes);
  ASSERT_EQ(countries.size(), codes.size());
  EXPECT_EQ(countries[0].code, "DE");
  EXPECT_EQ(countries[0].names, (std::vector<std::string>{"Germany", "Deutschland"}));
  EXPECT_EQ(countries[1].names, (std::vector<std::string>{"Austria", "Österreich"}));
  EXPECT_EQ(countries[2].names, (std::vector<std::string>{"Japan", "日本"}));
  EXPECT_EQ(countries[3].names, (std::vector<std::string>{"United Kingdom"})) << "each name once";
}

// Run only with LANG=de_DE.UTF-8 (see CMakeLists.txt): proves ICU took LANG up,
// so the refusals and names run beside it under a German process locale.
TEST(UnderGermanLang, IcuDefaultIsGerman) {
  EXPECT_STREQ(icu::Locale::getDefault().getLanguage(), "de")
      << "LANG=" << (std::getenv("LANG") ? std::getenv("LANG") : "");
  EXPECT_FALSE(LoadIcuCalendarNames("xx").names.has_value());
  EXPECT_EQ(Load("pl").Names().monthAlone[8], "sierpień");
  // The desktop's language names the languages and countries too.
  const std::vector<LanguageOffered> languages = IcuLanguages();
  const auto french =
      std::find_if(languages.begin(), languages.end(), [](const LanguageOffered& l) { return l.tag == "fr"; });
  ASSERT_NE(french, languages.end());
  EXPECT_EQ(french->desktop, "Französisch");
  EXPECT_EQ(french->english, "French");
  EXPECT_EQ(IcuCountryNames(std::vector<std::string>{"FR"}).front().names,
            (std::vector<std::string>{"France", "Frankreich"}));
}

}  // namespace
}  // namespace mwv
