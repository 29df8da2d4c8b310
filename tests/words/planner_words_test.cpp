// The planner's words: the .mo reader against good, damaged and crafted
// bytes, the plural rules of the catalogues' headers, the catalogues a tag
// falls back to, and the catalogues the build compiled, read back with the
// language's digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "icu_calendar_names.h"
#include "mo_catalogue.h"
#include "planner_words.h"
#include "plural_forms.h"
#include "word_text.h"

namespace mwv {
namespace {

namespace fs = std::filesystem;

// A .mo file as msgfmt lays it out, in either byte order, for fixtures.
std::string MoBytes(std::vector<std::pair<std::string, std::string>> entries, bool bigEndian = false) {
  std::sort(entries.begin(), entries.end());
  std::string out;
  const auto word = [&out, bigEndian](std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
      const int shift = bigEndian ? 24 - 8 * i : 8 * i;
      out.push_back(static_cast<char>(value >> shift & 0xFF));
    }
  };
  const auto count = static_cast<std::uint32_t>(entries.size());
  const std::uint32_t originals = 28, translations = originals + 8 * count;
  std::uint32_t text = translations + 8 * count;
  word(0x950412de);
  word(0);
  word(count);
  word(originals);
  word(translations);
  word(0);
  word(0);
  std::string strings;
  std::vector<std::uint32_t> offsets;
  for (const bool translated : {false, true}) {
    for (const auto& [original, translation] : entries) {
      const std::string& s = translated ? translation : original;
      word(static_cast<std::uint32_t>(s.size()));
      word(text + static_cast<std::uint32_t>(strings.size()));
      strings += s;
      strings.push_back('\0');
    }
  }
  return out + strings;
}

const std::string kGermanHeader = "Language: de\nPlural-Forms: nplurals=2; plural=(n != 1);\n";

TEST(MoCatalogue, ReadsEitherByteOrderAndFindsContextsAndPlurals) {
  for (const bool bigEndian : {false, true}) {
    std::string error;
    const std::optional<MoCatalogue> catalogue = MoCatalogue::Parse(
        MoBytes({{"", kGermanHeader}, {"To do", "Aufgaben"}, {"tab\x04Notes", "Notizen"},
                 {std::string("+{n}\0+{n}", 9), std::string("+{n} weiterer\0+{n} weitere", 26)}},
                bigEndian),
        error);
    ASSERT_TRUE(catalogue) << error;
    EXPECT_EQ(catalogue->Find("To do"), "Aufgaben");
    EXPECT_EQ(catalogue->Find("tab\x04Notes"), "Notizen");
    EXPECT_EQ(catalogue->Find("Notes"), std::nullopt);
    EXPECT_EQ(catalogue->HeaderField("Plural-Forms"), "nplurals=2; plural=(n != 1);");
  }
}

TEST(MoCatalogue, RefusesDamagedAndCraftedBytesWithAReason) {
  const std::string good = MoBytes({{"", kGermanHeader}, {"To do", "Aufgaben"}});
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  std::string offsetOutside = good;
  offsetOutside[28 + 8 + 7] = '\x7F';  // the high byte of the second original's offset
  std::string noNul = good;
  noNul.back() = 'x';
  std::string hugeCount = good;
  hugeCount[8] = hugeCount[9] = hugeCount[10] = hugeCount[11] = '\xFF';
  std::string newRevision = good;
  newRevision[6] = '\x01';
  const std::vector<Case> cases{
      {"empty", "", "not a gettext catalogue"},
      {"another file", "%PDF-1.7 and more bytes", "not a gettext catalogue"},
      {"header cut short", good.substr(0, 10), "cut short"},
      {"tables cut short", good.substr(0, 40), "outside the file"},
      {"offset outside", offsetOutside, "outside the file"},
      {"string without its NUL", noNul, "outside the file"},
      {"a count no file holds", hugeCount, "more strings"},
      {"a newer revision", newRevision, "revision"},
      {"larger than a catalogue", std::string(kLargestCatalogue + 1, '\0'), "larger"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(MoCatalogue::Parse(c.bytes, error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
}

struct PluralCase {
  const char* language;
  const char* header;
  std::vector<std::pair<unsigned long long, int>> forms;  // n and its form
};

TEST(PluralForms, FollowTheHeadersRule) {
  const std::vector<PluralCase> cases{
      {"English", "nplurals=2; plural=(n != 1);", {{0, 1}, {1, 0}, {2, 1}}},
      {"French", "nplurals=2; plural=(n > 1);", {{0, 0}, {1, 0}, {2, 1}}},
      {"Polish", "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
       {{1, 0}, {2, 1}, {5, 2}, {12, 2}, {22, 1}, {25, 2}, {112, 2}, {122, 1}}},
      {"Russian",
       "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
       {{1, 0}, {2, 1}, {5, 2}, {11, 2}, {21, 0}, {22, 1}}},
      {"Arabic",
       "nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5);",
       {{0, 0}, {1, 1}, {2, 2}, {5, 3}, {22, 4}, {100, 5}, {103, 3}}},
      {"Japanese", "nplurals=1; plural=0;", {{1, 0}, {5, 0}}},
      {"a rule past its forms", "nplurals=2; plural=n;", {{1, 1}, {7, 0}}},
      {"division by zero", "nplurals=2; plural=n/0 + n%0;", {{5, 0}}},
  };
  for (const PluralCase& c : cases) {
    const std::optional<PluralForms> rule = PluralForms::Parse(c.header);
    ASSERT_TRUE(rule) << c.language;
    for (const auto& [n, form] : c.forms) EXPECT_EQ(rule->FormOf(n), form) << c.language << " n=" << n;
  }
}

TEST(PluralForms, RefuseWhatIsNotARule) {
  for (const std::string& header : std::vector<std::string>{"", "nplurals=2;", "plural=(n != 1);", "nplurals=7; plural=0;", "nplurals=0; plural=0;",
        "nplurals=2; plural=(n != 1;", "nplurals=2; plural=n ? 1;", "nplurals=2; plural=x;",
        "nplurals=2; plural=99999999999;", std::string("nplurals=2; plural=") + std::string(200, '(') + "n" +
                                               std::string(200, ')') + ";"}) {
    EXPECT_FALSE(PluralForms::Parse(header)) << header;
  }
}

struct TagCase {
  const char* tag;
  std::vector<std::string> catalogues;
};

TEST(CatalogueNames, FallBackToTheLanguageButNeverToAnotherScript) {
  const std::vector<TagCase> cases{
      {"de", {"de"}},
      {"de-AT", {"de_AT", "de"}},
      {"pt-BR", {"pt_BR", "pt"}},
      {"PT-br", {"pt_BR", "pt"}},
      {"de-AT-u-nu-latn", {"de_AT", "de"}},
      {"es-419", {"es_419", "es"}},
      {"zh", {"zh_CN"}},
      {"zh-Hans", {"zh_CN"}},
      {"zh-SG", {"zh_SG", "zh_CN"}},
      {"zh-Hant", {"zh_TW"}},
      {"zh-TW", {"zh_TW"}},
      {"zh-HK", {"zh_HK", "zh_TW"}},
      {"zh-Hant-CN", {"zh_TW"}},
      {"zh-Hans-TW", {"zh_CN"}},
      {"sr", {"sr"}},
      {"sr-Latn", {"sr@latin"}},
      {"sr-Cyrl-RS", {"sr_RS", "sr"}},
      {"pa-Arab", {"pa@arab"}},
      {"iw", {"he"}},
      {"no", {"nb"}},
      {"../../etc/passwd", {}},
      {"de/../../x", {}},
      {"", {}},
      {"d", {}},
      {"deutsch", {}},
  };
  for (const TagCase& c : cases) EXPECT_EQ(CatalogueNamesOf(c.tag), c.catalogues) << c.tag;
}

// A catalogue folder of its own, as share/locale is laid out.
class CatalogueFolder : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "mwv-words.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }
  void Write(const std::string& name, const std::string& bytes) const {
    fs::create_directories(folder_ / name / "LC_MESSAGES");
    std::ofstream(folder_ / name / "LC_MESSAGES" / "mwvcalgen.mo", std::ios::binary) << bytes;
  }
  fs::path folder_;
};

TEST_F(CatalogueFolder, AWordThatDoesNotFitItsPlaceStaysEnglish) {
  Write("de", MoBytes({{"", kGermanHeader},
                       {"To do", "Aufgaben"},
                       {"W{nn}", "KW {x}"},        // a placeholder the word has not
                       {"Notes {n}", "Notizen {"},  // a brace left open
                       {"title\x04" "Diary", "Ka\nlender"},
                       {"Notes", "\xC3\x28"},  // not UTF-8
                       {"tab\x04Notes", "Noti\xC2\x85zen"},  // a C1 control, NEL
                       {std::string("+{n}\0+{n}", 9), std::string("+{n} weitere", 12)}}));  // one form of two
  const PlannerWordsLoad load = LoadPlannerWords("de-DE", folder_.string());
  ASSERT_TRUE(load.words) << load.warning;
  const PlannerWordsView& words = load.words->View();
  const PlannerWordsView english;
  EXPECT_EQ(load.words->Catalogue(), "de");
  EXPECT_EQ(words.toDo, "Aufgaben");
  EXPECT_EQ(words.week, english.week);
  EXPECT_EQ(words.notesPage, english.notesPage);
  EXPECT_EQ(words.title, english.title);
  EXPECT_EQ(words.notes, english.notes);
  EXPECT_EQ(words.notesTab, english.notesTab);
  EXPECT_EQ(words.More(5), "+{n}");
}

TEST_F(CatalogueFolder, ADamagedCatalogueIsNamedAndALanguageWithoutOneHasNone) {
  Write("fr", "not a catalogue at all");
  const PlannerWordsLoad damaged = LoadPlannerWords("fr", folder_.string());
  EXPECT_FALSE(damaged.words);
  EXPECT_NE(damaged.warning.find("fr/LC_MESSAGES/mwvcalgen.mo"), std::string::npos) << damaged.warning;
  EXPECT_NE(damaged.warning.find("not a gettext catalogue"), std::string::npos) << damaged.warning;

  const PlannerWordsLoad none = LoadPlannerWords("is", folder_.string());
  EXPECT_FALSE(none.words);
  EXPECT_EQ(none.warning, "");
  Write("pt", MoBytes({{"To do", "Tarefas"}}));
  EXPECT_EQ(LoadPlannerWords("pt-BR", folder_.string()).words->Catalogue(), "pt");
  EXPECT_EQ(CataloguesIn(folder_.string()), (std::vector<std::string>{"fr", "pt"}));
}

// The built catalogues, with the language's names as a planner has them.
struct Language {
  IcuCalendarNames icu;
  std::shared_ptr<const PlannerWords> words;
  CalendarNames names;
};

Language Built(const char* tag) {
  IcuNamesResult icu = LoadIcuCalendarNames(tag);
  if (!icu.names) throw std::runtime_error(icu.error);
  PlannerWordsLoad load = LoadPlannerWords(tag, MWV_LOCALE_BUILD);
  if (!load.words) throw std::runtime_error(std::string("no catalogue for ") + tag + ": " + load.warning);
  Language language{std::move(*icu.names), std::move(load.words), {}};
  language.names = language.icu.Names();
  language.names.words = language.words->View();
  return language;
}

TEST(BuiltCatalogues, CountWhatACrowdedDayLeavesOutInTheLanguagesPlurals) {
  struct Case {
    const char* tag;
    std::vector<std::pair<long long, std::string>> texts;
  };
  const std::vector<Case> cases{
      {"pl", {{1, "+1 wpis"}, {2, "+2 wpisy"}, {5, "+5 wpisów"}, {22, "+22 wpisy"}}},
      {"ru", {{1, "+1 запись"}, {2, "+2 записи"}, {5, "+5 записей"}, {22, "+22 записи"}}},
      {"ar", {{1, "+\u0661 حدث"}, {2, "+\u0662 حدثان"}, {5, "+\u0665 أحداث"}, {22, "+\u0662\u0662 حدثًا"}}},
  };
  for (const Case& c : cases) {
    const Language language = Built(c.tag);
    for (const auto& [n, text] : c.texts) EXPECT_EQ(MoreText(n, language.names), text) << c.tag << " " << n;
  }
  EXPECT_EQ(MoreText(5, EnglishNames()), "+5");
}

TEST(BuiltCatalogues, LabelWeeksAndGreyedDaysAsTheLanguageWritesThem) {
  struct Case {
    const char* tag;
    const char* week5;
    const char* outsideDay;  // Monday 30 August 2027
  };
  const std::vector<Case> cases{
      {"de", "KW 5", "Mo., 30. Aug. 2027"},
      {"fr", "Sem. 5", "lun. 30 août 2027"},
      {"zh", "第5周", "2027年8月30日 周一"},
      {"zh-Hant", "第5週", "2027年8月30日 週一"},
      {"ja", "第5週", "2027年8月30日(月)"},
      {"fa", "هفتهٔ ۵", "دوشنبه ۳۰ اوت ۲۰۲۷"},
  };
  for (const Case& c : cases) {
    const Language language = Built(c.tag);
    EXPECT_EQ(WordWithNumber(language.names.words.week, 5, language.names), c.week5) << c.tag;
    EXPECT_EQ(OutsideDayText(language.names, 1, 30, 8, 2027), c.outsideDay) << c.tag;
  }
  EXPECT_EQ(WordWithNumber(EnglishNames().words.week, 5, EnglishNames()), "W05");
  EXPECT_EQ(OutsideDayText(EnglishNames(), 1, 30, 8, 2027), "Mon 30 Aug 2027");
}

}  // namespace
}  // namespace mwv
