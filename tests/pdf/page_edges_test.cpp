// Pages at the planner's edges, read back by pdftotext and qpdf: a day with
// more dates than the planner keeps counts the rest in "+N" on every page and
// in its bookmarks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "fake_day_events.h"
#include "rendered_pdf.h"

namespace mwv {
namespace {

using namespace testing_support;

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
  for (int n = 1; n <= kPdfDayDatesKept + kLeftOut; ++n) events.Add(2027, 8, 6, "Crowd" + std::to_string(n));
  events.AddTimed(2027, 8, 6, "Review", 14 * 60, 15 * 60).AddTimed(2027, 8, 6, "Call", 16 * 60, 16 * 60 + 30);
  const long long total = kPdfDayDatesKept + kLeftOut + 2;
  PlannerChoices choices = Choices(2027);
  choices.pdf.pages = PdfPageKinds();
  for (PdfPageKind kind : {PdfPageKind::Month, PdfPageKind::Week, PdfPageKind::Day}) choices.pdf.pages.Add(kind);
  const RenderedPdf pdf(choices, EnglishNames(), &events);
  const std::map<std::string, int> named = pdf.NamedPages();

  // The month's cell and the week's list: the first dates, then "+N" for all the others.
  for (const char* page : {"2027-08", "2027-W31"}) {
    const Shown shown = ShownOn(pdf.Path(), named.at(page), "Crowd");
    EXPECT_GT(shown.count, 0) << page;
    EXPECT_EQ(shown.more, total - shown.count) << page;
  }
  // The day page: the timed events kept at their hours, past all the others.
  const int dayPage = named.at("2027-08-06");
  const Shown listed = ShownOn(pdf.Path(), dayPage, "Crowd");
  EXPECT_EQ(listed.more, kPdfDayDatesKept + kLeftOut - listed.count);
  const std::string dayText = PageText(pdf.Path(), dayPage);
  for (const char* timed : {"Review", "Call"}) EXPECT_NE(dayText.find(timed), std::string::npos) << timed;

  // The bookmarks: the day's kept dates, then "+N" for those left out.
  const Json& august = pdf.Read()["outlines"][0]["kids"][7]["kids"];
  const Json& dates = august[5]["kids"];
  ASSERT_EQ(dates.size(), static_cast<std::size_t>(kPdfDayDatesKept + 2 + 1)) << august[5]["title"];
  EXPECT_EQ(dates[0]["title"], "Crowd1");
  EXPECT_EQ(dates[kPdfDayDatesKept]["title"], "Review");
  EXPECT_EQ(dates.back()["title"], "+" + std::to_string(kLeftOut));
  EXPECT_EQ(dates.back()["destpageposfrom1"], dayPage);
}

}  // namespace
}  // namespace mwv
