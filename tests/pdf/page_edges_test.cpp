// Pages at the planner's edges, read back by pdftotext, qpdf and pdftoppm:
// a school year's year page names the year of each month and its tab both years, the days of the
// first and last week rows outside the planner are greyed with their dates,
// and a day with more dates than the planner keeps counts the rest in "+N" on
// every page and in its bookmarks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar.h"
#include "fake_day_events.h"
#include "page_geometry.h"
#include "rendered_pdf.h"

namespace mwv {
namespace {

using namespace testing_support;

PlannerChoices YearAndWeeks(int year, int startMonth) {
  PlannerChoices choices = Choices(year, startMonth);
  choices.pdf.pages = PdfPageKinds();
  choices.pdf.pages.Add(PdfPageKind::Year);
  choices.pdf.pages.Add(PdfPageKind::Week);
  return choices;
}

TEST(PdfYearPage, NamesTheYearOfEachMonthOnlyWhenThePlannerSpansTwo) {
  const RenderedPdf school(YearAndWeeks(2027, 9), EnglishNames(), nullptr, RenderedPdf::Reading::FileOnly);
  const std::string schoolYear = PageText(school.Path(), 1);
  for (const char* month : {"September 2027", "December 2027", "January 2028", "August 2028"}) {
    EXPECT_NE(schoolYear.find(month), std::string::npos) << month << "\nin\n" << schoolYear;
  }
  // Its tab, too: "2028" straight under "2027".
  const std::vector<Word> words = PageWords(school.Path(), 1);
  const auto under = std::find_if(words.begin(), words.end(), [&](const Word& later) {
    return later.text == "2028" && std::any_of(words.begin(), words.end(), [&](const Word& earlier) {
             return earlier.text == "2027" && std::abs(earlier.xMin - later.xMin) < 0.5 &&
                    later.yMin >= earlier.yMax - 0.5 && later.yMin < earlier.yMax + 3;
           });
  });
  EXPECT_NE(under, words.end()) << "no year tab of both years on\n" << schoolYear;

  PlannerChoices calendarYear = YearAndWeeks(2027, 1);
  calendarYear.pdf.pages = PdfPageKinds();
  calendarYear.pdf.pages.Add(PdfPageKind::Year);
  const std::string oneYear =
      PageText(RenderedPdf(calendarYear, EnglishNames(), nullptr, RenderedPdf::Reading::FileOnly).Path(), 1);
  EXPECT_NE(oneYear.find("January"), std::string::npos) << oneYear;
  EXPECT_EQ(oneYear.find("January 2027"), std::string::npos) << oneYear;
  EXPECT_EQ(oneYear.find("2028"), std::string::npos) << oneYear;
}

// The school year 2027-2028 starts on Wednesday 1 September and ends on
// Thursday 31 August: its first week row holds two days before it, its last three after.
TEST(PdfWeekPage, DaysOutsideThePlannerAreGreyedWithTheirDatesAndNoLines) {
  const PlannerChoices choices = YearAndWeeks(2027, 9);
  const RenderedPdf pdf(choices, EnglishNames(), nullptr, RenderedPdf::Reading::FileOnly);
  // The year page, then the week rows from Monday 30 August 2027 to Monday 28 August 2028.
  const int first = 2, last = 2 + static_cast<int>((CivilDate{2028, 8, 28}.DayCount() - CivilDate{2027, 8, 30}.DayCount()) / 7);
  const std::string firstText = PageText(pdf.Path(), first), lastText = PageText(pdf.Path(), last);
  for (const char* date : {"Mon 30 Aug 2027", "Tue 31 Aug 2027"}) {
    EXPECT_NE(firstText.find(date), std::string::npos) << date << "\nin\n" << firstText;
  }
  EXPECT_NE(firstText.find("Wednesday 1/9/2027"), std::string::npos) << firstText;
  for (const char* date : {"Fri 1 Sep 2028", "Sat 2 Sep 2028", "Sun 3 Sep 2028"}) {
    EXPECT_NE(lastText.find(date), std::string::npos) << date << "\nin\n" << lastText;
  }

  // Below a greyed day's date, where a planner day has its writing lines: the grey alone.
  const pdf::PageGeometry geometry(choices.pdf);
  const double top = geometry.BelowHeading(), boxH = (geometry.body.Bottom() - top) / 7;
  const double headerH = std::min(pdf::kTap, boxH / 2);
  const Raster page = RenderPage(pdf.Path(), first, 72, false);
  const auto greys = [&](int box) {
    int lightest = 0, darkest = 255;
    for (int y = static_cast<int>(top + box * boxH + headerH) + 2; y < static_cast<int>(top + (box + 1) * boxH) - 2;
         ++y) {
      for (int x = static_cast<int>(geometry.body.x) + 10; x < static_cast<int>(geometry.body.x) + 60; ++x) {
        lightest = std::max<int>(lightest, *page.At(x, y));
        darkest = std::min<int>(darkest, *page.At(x, y));
      }
    }
    return std::pair{darkest, lightest};
  };
  for (const int outside : {0, 1}) {
    const auto [darkest, lightest] = greys(outside);
    EXPECT_GE(darkest, 225) << "box " << outside << " has lines";
    EXPECT_LE(lightest, 245) << "box " << outside << " is not greyed";
  }
  EXPECT_LT(greys(2).first, 200) << "Wednesday 1 September has its writing lines";
}

// The words of a page that start with `prefix`, and the number after "+".
struct Shown {
  int count = 0;
  long long more = 0;
};

Shown ShownOn(const std::string& path, int page, const std::string& prefix) {
  Shown shown;
  for (const Word& word : PageWords(path, page)) {
    if (word.text.rfind(prefix, 0) == 0) ++shown.count;
    if (word.text.size() > 1 && word.text[0] == '+') shown.more = std::stoll(word.text.substr(1));
  }
  return shown;
}

TEST(PdfCrowdedDay, DatesPastWhatThePlannerKeepsAreCountedOnEveryPageAndInTheBookmarks) {
  constexpr int kLeftOut = 30;
  FakeDayEvents events;
  for (int n = 1; n <= kPdfDayDatesKept + kLeftOut; ++n) events.Add(CivilDate{2027, 8, 6}, "Crowd" + std::to_string(n));
  events.AddTimed(CivilDate{2027, 8, 6}, "Review", 14 * 60, 15 * 60).AddTimed(CivilDate{2027, 8, 6}, "Call", 16 * 60, 16 * 60 + 30);
  const long long total = kPdfDayDatesKept + kLeftOut + 2;
  PlannerChoices choices = Choices(2027);
  choices.pdf.pages = PdfPageKinds();
  for (PdfPageKind kind : {PdfPageKind::Month, PdfPageKind::Week, PdfPageKind::Day}) choices.pdf.pages.Add(kind);
  const RenderedPdf pdf(choices, EnglishNames(), &events, RenderedPdf::Reading::FileOnly);
  // Twelve month pages, the week rows from Monday 28 December 2026, then the days.
  const std::int64_t firstRow = CivilDate{2026, 12, 28}.DayCount(), day = CivilDate{2027, 8, 6}.DayCount();
  const int weekPage = 13 + static_cast<int>((day - firstRow) / 7);
  const int dayPage = 13 + static_cast<int>((CivilDate{2027, 12, 31}.DayCount() - firstRow) / 7 + 1) +
                      static_cast<int>(day - CivilDate{2027, 1, 1}.DayCount());

  // The month's cell and the week's list: the first dates, then "+N" for all the others.
  for (const int page : {8, weekPage}) {
    const Shown shown = ShownOn(pdf.Path(), page, "Crowd");
    EXPECT_GT(shown.count, 0) << "page " << page;
    EXPECT_EQ(shown.more, total - shown.count) << "page " << page;
  }
  // The day page: the timed events kept at their hours, past all the others.
  const Shown listed = ShownOn(pdf.Path(), dayPage, "Crowd");
  EXPECT_EQ(listed.more, kPdfDayDatesKept + kLeftOut - listed.count);
  const std::string dayText = PageText(pdf.Path(), dayPage);
  for (const char* timed : {"Review", "Call"}) EXPECT_NE(dayText.find(timed), std::string::npos) << timed;

  // The bookmarks: the day's kept dates, then "+N" for those left out.
  const Json bookmarks = Bookmarks(pdf.Path());
  const Json& august = bookmarks[0]["kids"][7]["kids"];
  const Json& dates = august[5]["kids"];
  ASSERT_EQ(dates.size(), static_cast<std::size_t>(kPdfDayDatesKept + 2 + 1)) << august[5]["title"];
  EXPECT_EQ(dates[0]["title"], "Crowd1");
  EXPECT_EQ(dates[kPdfDayDatesKept]["title"], "Review");
  EXPECT_EQ(dates.back()["title"], "+" + std::to_string(kLeftOut));
  EXPECT_EQ(dates.back()["destpageposfrom1"], dayPage);
}

}  // namespace
}  // namespace mwv
