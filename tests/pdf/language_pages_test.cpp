// Pages as a reader of the planner's language gets them, read back by
// poppler and pypdf: where the week starts and which way the grids, week
// numbers, navigation and day headings run (pdftotext -bbox and pixels), the
// faces each script is drawn in (pdffonts), the warning for a character no
// font draws, and the letters the text layer holds (pypdf, and the ToUnicode
// maps themselves).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pdf_planner_builder.h"
#include "rendered_pdf.h"
#include "to_unicode.h"

namespace mwv {
namespace {

using namespace testing_support;

// Month and week pages of 2027 in a language, its weeks starting where it
// starts them (as the command line has it), Mondays in a colour of their own.
PlannerChoices MonthsAndWeeks(const CalendarNames& names) {
  PlannerChoices choices = Choices(2027);
  choices.pdf.pages = PdfPageKinds();
  choices.pdf.pages.Add(PdfPageKind::Month);
  choices.pdf.pages.Add(PdfPageKind::Week);
  choices.pdf.weekStart = names.firstWeekday;
  choices.highlight = Highlight::Monday;
  choices.colour = Rgb{0xFF, 0x80, 0x00};
  return choices;
}

// The first word of exactly this text on a page.
std::optional<Word> WordOf(const std::vector<Word>& words, const std::string& text) {
  const auto found = std::find_if(words.begin(), words.end(), [&](const Word& word) { return word.text == text; });
  if (found == words.end()) return std::nullopt;
  return *found;
}

double Middle(const Word& word) { return (word.xMin + word.xMax) / 2; }

struct DirectionCase {
  const char* name;
  const char* tag;
  bool rightToLeft;
  int weekStart;
  const char* firstWeek;      // the week number of the row of 1 January 2027
  const char* firstWeekPage;  // its page's label and name
};
void PrintTo(const DirectionCase& c, std::ostream* out) { *out << c.name; }

class PdfDirection : public testing::TestWithParam<DirectionCase> {
 protected:
  const CalendarNames& Names() const { return NamesOf(GetParam().tag); }
  // Drawn once for the language's tests.
  const RenderedPdf& Pdf() const {
    static std::map<std::string, std::unique_ptr<RenderedPdf>> drawn;
    std::unique_ptr<RenderedPdf>& pdf = drawn[GetParam().tag];
    if (!pdf) pdf = std::make_unique<RenderedPdf>(MonthsAndWeeks(Names()), Names(), nullptr);
    return *pdf;
  }
};

// January 2027 starts on a Friday: the 1st, 2nd and 3rd show where the week
// starts and which way the row runs.
TEST_P(PdfDirection, MonthGridStartsTheWeekOnItsSideWithTheWeekNumbersBeside) {
  const DirectionCase& c = GetParam();
  ASSERT_EQ(Names().firstWeekday, c.weekStart);
  const RenderedPdf& pdf = Pdf();
  const std::vector<Word> words = PageWords(pdf.Path(), 1);
  const std::optional<Word> first = WordOf(words, "1"), second = WordOf(words, "2"), third = WordOf(words, "3");
  ASSERT_TRUE(first && second && third);
  // Friday then Saturday, in the language's direction.
  EXPECT_EQ(Middle(*second) < Middle(*first), c.rightToLeft);
  if (c.weekStart == 7) {
    // Sunday the 3rd starts the next row, on the row's first side.
    EXPECT_GT(third->yMin, first->yMax);
    EXPECT_EQ(Middle(*third) > Middle(*first), c.rightToLeft);
  } else {
    EXPECT_NEAR(third->yMin, first->yMin, 1);
    EXPECT_EQ(Middle(*third) < Middle(*second), c.rightToLeft);
  }
  // The week numbers stand before the rows' first days, the first row's being the language's.
  const std::optional<Word> firstWeek = WordOf(words, c.firstWeek);
  ASSERT_TRUE(firstWeek) << c.firstWeek;
  const std::optional<Word> eighth = WordOf(words, "8");  // in the second row whatever the start
  ASSERT_TRUE(eighth);
  EXPECT_GT(firstWeek->yMin, first->yMin - 2);
  EXPECT_LT(firstWeek->yMax, eighth->yMin);
  for (int day = 1; day <= 31; ++day) {
    const std::optional<Word> number = WordOf(words, std::to_string(day));
    ASSERT_TRUE(number) << day;
    if (c.rightToLeft) {
      EXPECT_LT(number->xMax, firstWeek->xMin) << day;
    } else {
      EXPECT_GT(number->xMin, firstWeek->xMax) << day;
    }
  }
}

// The previous week's link on the reading's first side, each day's heading
// and its highlight bar on the side its text starts.
TEST_P(PdfDirection, WeekPageNavigationHeadingsAndBarFollowTheReading) {
  const DirectionCase& c = GetParam();
  const RenderedPdf& pdf = Pdf();
  const int page = 12 + 3;  // the third week page
  const std::vector<Word> words = PageWords(pdf.Path(), page);
  const auto weekText = [&](int p) { return "W" + pdf.Label(p).substr(6); };
  const std::optional<Word> previous = WordOf(words, weekText(page - 1)), next = WordOf(words, weekText(page + 1));
  ASSERT_TRUE(previous && next) << weekText(page - 1) << " " << weekText(page + 1);
  EXPECT_EQ(Middle(*previous) > Middle(*next), c.rightToLeft);

  const double pageMiddle = pdf.Planner().choices.page.width / 2;
  const PdfPlanner& planner = pdf.Planner();
  int headings = 0;
  for (const PdfMonth& month : planner.months) {
    for (const PdfDay& day : month.days) {
      const std::string date =
          std::to_string(day.date.Day()) + "/" + std::to_string(day.date.Month()) + "/" + std::to_string(day.date.Year());
      const std::optional<Word> heading = WordOf(words, date);
      if (!heading) continue;
      ++headings;
      EXPECT_EQ(Middle(*heading) > pageMiddle, c.rightToLeft) << date;
    }
  }
  EXPECT_EQ(headings, 7);

  // Monday's bar, in the chosen orange, on the headings' side.
  const Raster pixels = RenderPage(pdf.Path(), page, 36, true);
  double sum = 0;
  int count = 0;
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      const unsigned char* p = pixels.At(x, y);  // red, green, blue
      if (p[0] > 230 && p[1] > 100 && p[1] < 160 && p[2] < 40) sum += x, ++count;
    }
  }
  ASSERT_GT(count, 20);
  EXPECT_EQ(sum / count > pixels.width / 2.0, c.rightToLeft);
}

TEST_P(PdfDirection, WeekPagesAreNamedByTheLanguagesNumbering) {
  const DirectionCase& c = GetParam();
  const RenderedPdf& pdf = Pdf();
  EXPECT_EQ(pdf.Label(13), c.firstWeekPage);
  EXPECT_EQ(pdf.NamedPages().at(c.firstWeekPage), 13);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, PdfDirection,
    testing::Values(DirectionCase{"HebrewFromSundayRightToLeft", "he", true, 7, "W01", "2027-W01"},
                    DirectionCase{"GermanFromMondayLeftToRight", "de", false, 1, "W53", "2026-W53"}),
    [](const testing::TestParamInfo<DirectionCase>& param) { return std::string(param.param.name); });

struct FontCase {
  const char* name;
  const char* tag;
  const char* face;      // as pdffonts names the embedded font
  const char* notInUse;  // the face fontconfig gave these characters before
};
void PrintTo(const FontCase& c, std::ostream* out) { *out << c.name; }

class PdfFaces : public testing::TestWithParam<FontCase> {};

TEST_P(PdfFaces, AreTheLanguagesOwn) {
  const FontCase& c = GetParam();
  PlannerChoices choices = Choices(2027);
  choices.pdf.pages = PdfPageKinds();
  choices.pdf.pages.Add(PdfPageKind::Month);
  const RenderedPdf pdf(choices, NamesOf(c.tag), nullptr);
  const ProgramRun fonts = RunProgram({"pdffonts", pdf.Path()});
  ASSERT_EQ(fonts.exitCode, 0) << fonts.err;
  EXPECT_NE(fonts.out.find(c.face), std::string::npos) << fonts.out;
  EXPECT_EQ(fonts.out.find(c.notInUse), std::string::npos) << fonts.out;
}

INSTANTIATE_TEST_SUITE_P(Languages, PdfFaces,
                         testing::Values(FontCase{"Hebrew", "he", "NotoSansHebrew", "DejaVu"},
                                         FontCase{"Arabic", "ar", "NotoSansArabic", "DejaVu"},
                                         FontCase{"SimplifiedChinese", "zh", "NotoSansCJKsc", "CJKjp"},
                                         FontCase{"TraditionalChinese", "zh-Hant", "NotoSansCJKtc", "CJKjp"},
                                         FontCase{"Japanese", "ja", "NotoSansCJKjp", "CJKsc"}),
                         [](const testing::TestParamInfo<FontCase>& param) { return std::string(param.param.name); });

// A character that no font draws is named, and only for the planner that has it.
TEST(PdfWarnings, NameACharacterNoFontDrawsForThePlannerThatHasIt) {
  PdfRendererLoad load = LoadPdfRenderer();
  ASSERT_TRUE(load.renderer) << load.error;
  PlannerChoices choices = Choices(2027);
  choices.pdf.pages = PdfPageKinds();
  choices.pdf.pages.Add(PdfPageKind::Year);
  choices.titleText = "Plan \uE000 \u0E41\u0E1C\u0E19";  // a private character, and Thai, which Noto has
  std::string pdf;
  ASSERT_EQ(load.renderer->Render(BuildPdfPlanner(choices), pdf), std::nullopt);
  EXPECT_EQ(load.renderer->Warnings(),
            std::vector<std::string>{"no installed font draws U+E000, so the PDF shows it as a box"});
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u) << "the file is written all the same";

  choices.titleText = "Plan";
  ASSERT_EQ(load.renderer->Render(BuildPdfPlanner(choices), pdf), std::nullopt);
  EXPECT_EQ(load.renderer->Warnings(), std::vector<std::string>{});
}

std::u32string CodePointsOf(const std::string& text) {
  std::u32string points;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    char32_t point = static_cast<char32_t>(length == 1 ? byte : byte & (0x7F >> length));
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
      point = point << 6 | static_cast<char32_t>(static_cast<unsigned char>(text[i + k]) & 0x3F);
    points.push_back(point);
    i += length;
  }
  return points;
}

bool IsPresentationForm(char32_t c) { return (c >= 0xFB00 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF); }

// The marked month's tab, in bold, shows its whole short name where the
// names are long for a tab. A name cut short ends in an ellipsis from the
// Latin face, which the text layer maps to the letters it stands for: no
// letter of the script may read back in that face.
TEST(PdfTabs, TheMarkedMonthShowsItsWholeNameInLongNames) {
  struct Script {
    const char* tag;
    char32_t first, last;
  };
  for (const Script& script : {Script{"ar", 0x0600, 0x06FF}, Script{"ta", 0x0B80, 0x0BFF}}) {
    PlannerChoices choices = Choices(2027);
    choices.pdf.pages = PdfPageKinds();
    choices.pdf.pages.Add(PdfPageKind::Month);
    const RenderedPdf pdf(choices, NamesOf(script.tag), nullptr, RenderedPdf::Reading::FileOnly);
    for (int month = 1; month <= 12; ++month) {
      for (const auto& [text, font] : TextFonts(pdf.Path(), month)) {
        if (font.size() < 14 || font.substr(font.size() - 14) != "+NotoSans-Bold") continue;
        for (const char32_t c : CodePointsOf(text)) {
          EXPECT_FALSE(c >= script.first && c <= script.last)
              << script.tag << " month " << month << ": cut short, \"" << text << "\" in " << font;
        }
      }
    }
  }
}

// Copying or searching "الأحد" gets its letters, the lam-alef ligature as
// lam and alef with hamza, not the presentation form U+FEF7.
TEST(PdfTextLayer, ArabicReadsBackAsLettersWithPypdf) {
  PlannerChoices choices = Choices(2027);
  choices.pdf.pages = PdfPageKinds();
  choices.pdf.pages.Add(PdfPageKind::Month);
  const CalendarNames& arabic = NamesOf("ar");
  const RenderedPdf pdf(choices, arabic, nullptr);
  std::u32string read;
  for (const auto& [text, font] : TextFonts(pdf.Path(), 1)) read += CodePointsOf(text);
  ASSERT_FALSE(read.empty());
  EXPECT_TRUE(std::none_of(read.begin(), read.end(), IsPresentationForm));
  // Right-to-left runs read back in the page's order: each name's letters are there.
  std::map<char32_t, int> left;
  for (const char32_t c : read) ++left[c];
  for (int weekday = 1; weekday <= 7; ++weekday) {
    for (const char32_t c : CodePointsOf(std::string(arabic.shortWeekday[static_cast<std::size_t>(weekday)]))) {
      EXPECT_GT(left[c]--, 0) << "weekday " << weekday << " letter U+" << std::hex << static_cast<unsigned>(c);
    }
  }
}

TEST(ToUnicodeMaps, GiveTheLettersOfPresentationForms) {
  struct Case {
    const char* name;
    std::string cmap;
    std::optional<std::string> mended;
  };
  const Case cases[] = {
      {"lam with alef with hamza above", "2 beginbfchar\n<0021> <fef7>\n<0022> <0627>\nendbfchar\n",
       "2 beginbfchar\n<0021> <06440623>\n<0022> <0627>\nendbfchar\n"},
      {"final lam-alef and a Latin fi",
       "1 beginbfchar\n<001f> <FEFC>\nendbfchar\n1 beginbfchar\n<0005> <fb01>\nendbfchar\n",
       "1 beginbfchar\n<001f> <06440627>\nendbfchar\n1 beginbfchar\n<0005> <00660069>\nendbfchar\n"},
      {"one-byte codes of a simple font", "1 beginbfchar\n<41> <fefb>\nendbfchar\n",
       "1 beginbfchar\n<41> <06440627>\nendbfchar\n"},
      {"letters already", "1 beginbfchar\n<0021> <06440623>\nendbfchar\n", std::nullopt},
      {"a letter beyond the basic plane", "1 beginbfchar\n<0021> <d83dde00>\nendbfchar\n", std::nullopt},
      {"a destination that is no text", "1 beginbfchar\n<0021> <fef>\nendbfchar\n", std::nullopt},
      {"a section cut short", "1 beginbfchar\n<0021> <fef7", std::nullopt},
      {"no sections", "begincmap\nendcmap\n", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(pdf::WithLettersForPresentationForms(c.cmap), c.mended) << c.name;
}

}  // namespace
}  // namespace mwv
