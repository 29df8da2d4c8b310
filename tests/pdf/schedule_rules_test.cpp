// A day page's schedule can be written on: the space between two of its
// rules, as poppler draws them, is at least a writing line on paper and on
// tablets; where the chosen slots are lower, fewer rules, and where even
// every other hour is too low, a refusal naming what fits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "page_geometry.h"
#include "pdf_planner_builder.h"
#include "pdf_page_sizes.h"
#include "pdf_rules.h"
#include "rendered_pdf.h"
#include "schedule_fit.h"

namespace mwv {
namespace {

using namespace testing_support;

PlannerChoices DayPagesOn(const char* page, PdfHours hours) {
  PlannerChoices choices = Choices(2027);
  choices.pdf.pages = PdfPageKinds();
  choices.pdf.pages.Add(PdfPageKind::Day);
  choices.pdf.page = *PdfPageSizeNamed(page).size;
  choices.pdf.hours = hours;
  return choices;
}

// The rules down the right end of the schedule, in points from the page's
// top: the middles of the rows of ink there.
std::vector<double> RulesAcross(const Raster& raster, const pdf::Box& schedule) {
  const double ppp = raster.pixelsPerPoint;
  const int x1 = static_cast<int>((schedule.Right() - 2) * ppp), x0 = x1 - static_cast<int>(4 * ppp);
  std::vector<double> rules;
  int runStart = -1;
  for (int y = static_cast<int>((schedule.y - 2) * ppp); y <= static_cast<int>((schedule.Bottom() + 2) * ppp); ++y) {
    bool ink = false;
    for (int x = x0; x <= x1; ++x) ink = ink || *raster.At(x, y) < 210;
    if (ink && runStart < 0) runStart = y;
    if (!ink && runStart >= 0) {
      rules.push_back((runStart + y - 1) / 2.0 / ppp);
      runStart = -1;
    }
  }
  return rules;
}

struct RulesCase {
  const char* name;
  const char* page;
  PdfHours hours;
  int slotMinutes, hoursPerRule;  // as drawn
};
void PrintTo(const RulesCase& c, std::ostream* out) { *out << c.name; }

class ScheduleRules : public testing::TestWithParam<RulesCase> {};

TEST_P(ScheduleRules, LeaveAWritingLineBetweenThemAndLabelEveryHour) {
  const RulesCase& c = GetParam();
  const PlannerChoices choices = DayPagesOn(c.page, c.hours);
  const pdf::ScheduleFit fit = pdf::FitSchedule(choices.pdf);
  ASSERT_EQ(fit.refusal, "");
  EXPECT_EQ(fit.slotMinutes, c.slotMinutes);
  EXPECT_EQ(fit.hoursPerRule, c.hoursPerRule);
  EXPECT_EQ(fit.note.empty(), c.slotMinutes == c.hours.slotMinutes && c.hoursPerRule == 1) << fit.note;

  const RenderedPdf pdf(choices, EnglishNames(), nullptr, RenderedPdf::Reading::FileOnly);
  const pdf::PageGeometry geometry(choices.pdf);
  const pdf::Box schedule = geometry.DayPage().schedule;
  const std::vector<double> rules = RulesAcross(RenderPage(pdf.Path(), 1, 200, false), schedule);
  const int hours = c.hours.Count();
  const int expected = hours * 60 / c.slotMinutes / c.hoursPerRule + 1;
  ASSERT_EQ(static_cast<int>(rules.size()), expected);
  EXPECT_NEAR(rules.front(), schedule.y, 1);
  EXPECT_NEAR(rules.back(), schedule.Bottom(), 1);
  for (std::size_t r = 1; r < rules.size(); ++r) {
    EXPECT_GE(rules[r] - rules[r - 1], geometry.WritingLine() - 0.5) << "below rule " << r;
  }

  // Each hour its label, top to bottom.
  std::vector<Word> words = PageWords(pdf.Path(), 1);
  std::stable_sort(words.begin(), words.end(), [](const Word& a, const Word& b) { return a.yMin < b.yMin; });
  int next = c.hours.from;
  for (const Word& word : words)
    if (next < c.hours.from + hours && word.text == std::to_string(next % 24)) ++next;
  EXPECT_EQ(next, c.hours.from + hours) << "no label for hour " << next;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ScheduleRules,
    testing::Values(RulesCase{"A4HalfHours", "a4", {true, 7, 22, 30}, 30, 1},
                    RulesCase{"A4QuarterHoursOfEight", "a4", {true, 9, 17, 15}, 15, 1},
                    RulesCase{"A4QuarterHoursOfTwelveGiveHours", "a4", {true, 8, 20, 15}, 60, 1},
                    RulesCase{"A5HalfHoursGiveHours", "a5", {true, 7, 22, 30}, 60, 1},
                    RulesCase{"A6EveryOtherHour", "a6", {true, 7, 22, 30}, 60, 2},
                    RulesCase{"A6QuarterHoursOfTwenty", "a6", {true, 2, 22, 15}, 60, 2},
                    RulesCase{"SupernoteA6xEveryOtherHour", "supernote-a6x", {true, 7, 22, 30}, 60, 2},
                    RulesCase{"SupernoteA6xEightHours", "supernote-a6x", {true, 9, 17, 30}, 60, 1},
                    RulesCase{"RemarkableHours", "remarkable", {true, 7, 22, 30}, 60, 1}),
    [](const testing::TestParamInfo<RulesCase>& param) { return std::string(param.param.name); });

// Where even every other hour is lower than a writing line, no ruling fits:
// the refusal names the hours that do, and other ways out.
TEST(ScheduleRules, TooManyHoursForThePageAreRefusedNamingWhatFits) {
  const PlannerChoices choices = DayPagesOn("a6", {true, 0, 24, 15});
  const pdf::ScheduleFit fit = pdf::FitSchedule(choices.pdf);
  ASSERT_NE(fit.refusal, "");
  EXPECT_EQ(fit.refusal.rfind("24 hours leave ", 0), 0U) << fit.refusal;
  const std::string most = "at most ";
  const std::size_t at = fit.refusal.find(most);
  ASSERT_NE(at, std::string::npos) << fit.refusal;
  const int hours = std::stoi(fit.refusal.substr(at + most.size()));
  // The hours it names fit, and one more does not.
  PlannerChoices fewer = choices;
  fewer.pdf.hours.to = hours;
  EXPECT_EQ(pdf::FitSchedule(fewer.pdf).refusal, "") << hours;
  fewer.pdf.hours.to = hours + 1;
  EXPECT_NE(pdf::FitSchedule(fewer.pdf).refusal, "") << hours + 1;
  // The renderer refuses the same.
  PdfRendererLoad load = LoadPdfRenderer();
  ASSERT_TRUE(load.renderer) << load.error;
  std::string file;
  EXPECT_EQ(load.renderer->Render(BuildPdfPlanner(choices, EnglishNames(), nullptr), file),
            PdfRuleText(PdfRule::WritingRoom));
  EXPECT_EQ(PdfRuleBroken(choices.pdf), PdfRule::WritingRoom);
  // Without day pages the hours are not drawn, so nothing is refused.
  PlannerChoices noDays = choices;
  noDays.pdf.pages = PdfPageKinds();
  noDays.pdf.pages.Add(PdfPageKind::Month);
  EXPECT_EQ(pdf::FitSchedule(noDays.pdf).refusal, "");
}

}  // namespace
}  // namespace mwv
