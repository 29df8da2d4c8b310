// The smallest pages the planner is laid out for, A6 either way up, and the
// narrowest, 1:3 either way, read back by pdftotext -bbox and qpdf: every day
// number on the year and month pages, no word over another, text a reader
// can read, and every link a finger can hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "calendar.h"
#include "external_program.h"
#include "fake_day_events.h"
#include "pdf_planner_builder.h"
#include "rendered_pdf.h"
#include "schedule_fit.h"

namespace mwv {
namespace {

using namespace testing_support;

constexpr double kPointsPerMm = 72 / 25.4;
// pdftotext's box of a word is about 1.36 times its text size: 5 points.
constexpr double kSmallestWordHeight = 6.8;

struct SizeCase {
  const char* name;
  double widthMm, heightMm;
};
void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.name; }

class SmallPages : public testing::TestWithParam<SizeCase> {};

bool IsDayNumber(const std::string& text) {
  return !text.empty() && text.size() <= 2 &&
         std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) &&
         std::stoi(text) >= 1 && std::stoi(text) <= 31;
}

// The words on a page that lie on others.
std::vector<std::string> Overlaps(const std::vector<Word>& words) {
  std::vector<std::string> found;
  for (std::size_t i = 0; i < words.size(); ++i) {
    for (std::size_t j = i + 1; j < words.size(); ++j) {
      const Word &a = words[i], &b = words[j];
      const double across = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
      const double down = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
      if (across > 0.5 && down > 0.5) found.push_back(a.text + " on " + b.text);
    }
  }
  return found;
}

void ExpectLegible(const std::vector<Word>& words, const std::string& where) {
  EXPECT_EQ(Overlaps(words), std::vector<std::string>{}) << where;
  for (const Word& word : words) EXPECT_GE(word.yMax - word.yMin, kSmallestWordHeight) << where << ": " << word.text;
}

PlannerChoices ChoicesOn(const SizeCase& c, std::initializer_list<PdfPageKind> kinds) {
  PlannerChoices choices = Choices(2027);
  choices.pdf.page = {c.widthMm * kPointsPerMm, c.heightMm * kPointsPerMm, 0};
  choices.pdf.pages = PdfPageKinds();
  for (const PdfPageKind kind : kinds) choices.pdf.pages.Add(kind);
  // The most hours from midnight the page's schedule can be written on.
  choices.pdf.hours = {true, 0, 24, 30};
  while (!pdf::FitSchedule(choices.pdf).refusal.empty() && choices.pdf.hours.to > 1) --choices.pdf.hours.to;
  return choices;
}

const FakeDayEvents& CrowdedDay() {
  static const FakeDayEvents events = [] {
    FakeDayEvents crowded;
    for (int n = 1; n <= 6; ++n) crowded.Add(CivilDate{2027, 3, 10}, "Meeting number " + std::to_string(n) + " of a long day");
    return crowded;
  }();
  return events;
}

TEST_P(SmallPages, YearMonthAndWeekPagesShowEveryDayLegiblyWithLinksAFingerCanHit) {
  const RenderedPdf pdf(ChoicesOn(GetParam(), {PdfPageKind::Year, PdfPageKind::Month, PdfPageKind::Week}),
                        EnglishNames(), &CrowdedDay());
  const std::vector<Word> year = PageWords(pdf.Path(), 1);
  ExpectLegible(year, "year page");
  EXPECT_EQ(std::count_if(year.begin(), year.end(), [](const Word& word) { return IsDayNumber(word.text); }), 365);
  for (int month = 1; month <= 12; ++month) {
    const std::vector<Word> words = PageWords(pdf.Path(), 1 + month);
    ExpectLegible(words, "month " + std::to_string(month));
    std::multiset<std::string> numbers;
    for (const Word& word : words)
      if (IsDayNumber(word.text)) numbers.insert(word.text);
    for (int day = 1; day <= DaysInMonthOfYear(2027, month); ++day)
      EXPECT_GE(numbers.count(std::to_string(day)), 1u) << "month " << month << " day " << day;
  }
  ExpectLegible(PageWords(pdf.Path(), 14 + 9), "week of 10 March");

  for (int page = 1; page <= pdf.PageCount(); ++page) {
    // A6 paper holds 21 day cells across its year page beside the tabs: each
    // about 3.7 mm, a pen's tap; every other link a finger's.
    const double smallest = page == 1 ? 10 : 30;
    for (const ReadLink& link : pdf.Links(page)) {
      EXPECT_GE(link.right - link.left, smallest) << "page " << page;
      EXPECT_GE(link.top - link.bottom, smallest) << "page " << page;
    }
  }
}

// A day of all 24 hours with more events than its list holds.
TEST_P(SmallPages, DayPagesHaveNoWordOnAnother) {
  PdfRendererLoad load = LoadPdfRenderer();
  ASSERT_TRUE(load.renderer) << load.error;
  std::string pdf;
  ASSERT_EQ(load.renderer->Render(
                BuildPdfPlanner(ChoicesOn(GetParam(), {PdfPageKind::Day}), EnglishNames(), &CrowdedDay()), pdf),
            std::nullopt);
  const TemporaryFolder folder;
  WriteFile(folder.Path("days.pdf"), pdf);
  ExpectLegible(PageWords(folder.Path("days.pdf"), 31 + 28 + 10), "day page of 10 March");
}

// Every hour of the most the page holds keeps its label on the smallest
// pages: the labels shrink to their hour rather than skip every other one.
TEST_P(SmallPages, DayPagesLabelEveryHourOfTheMostThatFit) {
  const RenderedPdf pdf(ChoicesOn(GetParam(), {PdfPageKind::Day}), EnglishNames(), nullptr,
                        RenderedPdf::Reading::FileOnly);
  std::vector<Word> words = PageWords(pdf.Path(), 1);
  std::stable_sort(words.begin(), words.end(), [](const Word& a, const Word& b) { return a.yMin < b.yMin; });
  const int hours = ChoicesOn(GetParam(), {PdfPageKind::Day}).pdf.hours.to;
  EXPECT_GE(hours, 12);
  int next = 0;
  for (const Word& word : words)
    if (next < hours && word.text == std::to_string(next)) ++next;
  EXPECT_EQ(next, hours) << "the labels stop before hour " << next;
  ExpectLegible(words, "day page of 1 January");
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmallPages,
                         testing::Values(SizeCase{"A6Portrait", 105, 148}, SizeCase{"A6Landscape", 148, 105},
                                         SizeCase{"NarrowestTall", 105, 315}, SizeCase{"NarrowestWide", 315, 105}),
                         [](const testing::TestParamInfo<SizeCase>& param) { return std::string(param.param.name); });

// The year page's months take the rows and columns their page's shape gives
// room to: a page as wide as A6 and twice as long shows bigger day numbers.
double DayNumberHeight(const SizeCase& size) {
  const RenderedPdf pdf(ChoicesOn(size, {PdfPageKind::Year}), EnglishNames(), nullptr, RenderedPdf::Reading::FileOnly);
  for (const Word& word : PageWords(pdf.Path(), 1))
    if (word.text == "15") return word.yMax - word.yMin;
  ADD_FAILURE() << size.name << ": no day number 15 on the year page";
  return 0;
}

TEST(YearPage, ALongerPageOfTheSameWidthGivesBiggerDayNumbers) {
  struct Pair {
    SizeCase shorter, longer;
  };
  for (const Pair& pair : {Pair{{"A6Portrait", 105, 148}, {"NarrowestTall", 105, 315}},
                           Pair{{"A6Landscape", 148, 105}, {"NarrowestWide", 315, 105}}}) {
    EXPECT_GT(DayNumberHeight(pair.longer), 1.2 * DayNumberHeight(pair.shorter))
        << pair.longer.name << " against " << pair.shorter.name;
  }
}

}  // namespace
}  // namespace mwv
