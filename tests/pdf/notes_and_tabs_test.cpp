// The tab column and the notes pages read back with qpdf's JSON: where each
// tab leads, where the tabs stand and how big, which one is marked (pypdf),
// and the notes index's lines each opening their page, which links back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "page_geometry.h"
#include "rendered_pdf.h"
#include "schedule_fit.h"

namespace mwv {
namespace {

using namespace testing_support;

PlannerChoices MonthsAndNotes(int notes) {
  PlannerChoices choices = Choices(2027);
  choices.pdf.pages = PdfPageKinds();
  choices.pdf.pages.Add(PdfPageKind::Month);
  choices.pdf.notesPages = notes;
  return choices;
}

TEST(PdfNotes, TheIndexLinesOpenTheirPagesInOrderAndEachPageLinksBack) {
  constexpr int kNotes = 30;
  const PlannerChoices choices = MonthsAndNotes(kNotes);
  const RenderedPdf pdf(choices, EnglishNames(), nullptr);
  // On A4 one index page holds fewer lines than 30, each a tap high: it goes on over a second.
  const int perIndexPage = pdf::PageGeometry(choices.pdf).NotesIndexLinesPerPage();
  ASSERT_LT(perIndexPage, kNotes);
  ASSERT_GT(perIndexPage, kNotes / 2);
  const int firstIndex = 13, firstNote = 15;
  ASSERT_EQ(pdf.PageCount(), 12 + 2 + kNotes);

  const std::map<std::string, int> named = pdf.NamedPages();
  EXPECT_EQ(named.at("notes"), firstIndex);
  EXPECT_EQ(named.at("notes-index-2"), firstIndex + 1);
  EXPECT_EQ(pdf.Label(firstIndex), "Notes index");
  EXPECT_EQ(pdf.Label(firstIndex + 1), "Notes index 2");
  for (int note = 1; note <= kNotes; ++note) {
    EXPECT_EQ(named.at("notes-" + std::to_string(note)), firstNote + note - 1);
    EXPECT_EQ(pdf.Label(firstNote + note - 1), "notes-" + std::to_string(note));
  }

  // The index's lines, top to bottom, open notes 1, 2, 3 ...
  std::vector<int> opened;
  for (int page = firstIndex; page <= firstIndex + 1; ++page) {
    std::vector<ReadLink> lines;
    for (const ReadLink& link : pdf.Links(page)) {
      if (link.target >= firstNote) {
        lines.push_back(link);
      }
    }
    std::stable_sort(lines.begin(), lines.end(), [](const ReadLink& a, const ReadLink& b) { return a.top > b.top; });
    for (const ReadLink& line : lines) {
      opened.push_back(line.target - firstNote + 1);
      EXPECT_GE(line.top - line.bottom, 30);
    }
  }
  std::vector<int> expected(kNotes);
  for (int note = 0; note < kNotes; ++note) expected[static_cast<std::size_t>(note)] = note + 1;
  EXPECT_EQ(opened, expected);

  // Each notes page leads back to the index page that lists it, and every
  // page has the notes tab.
  for (int page = 1; page <= pdf.PageCount(); ++page) {
    std::multiset<int> targets;
    for (const ReadLink& link : pdf.Links(page)) targets.insert(link.target);
    if (page != firstIndex) {
      EXPECT_TRUE(targets.count(firstIndex)) << "page " << page << " has no notes tab";
    }
    if (page >= firstNote) {
      const int note = page - firstNote;
      EXPECT_TRUE(targets.count(firstIndex + note / perIndexPage)) << "notes page " << note + 1;
    }
  }

  // The bookmarks: the planner's outline, then the notes.
  const Json& outline = pdf.Read()["outlines"];
  ASSERT_EQ(outline.size(), 2U);
  EXPECT_EQ(outline[0]["title"], pdf.Planner().rootText);
  EXPECT_EQ(outline[0]["kids"].size(), 12U);
  EXPECT_EQ(outline[1]["title"], "Notes");
  EXPECT_EQ(outline[1]["destpageposfrom1"], firstIndex);
  EXPECT_TRUE(outline[1]["kids"].empty());
}

// Every line of the index reads its note's number in the text layer, whole,
// in order over as many index pages as there are; each index page is headed
// as the index, never as a notes page is.
TEST(PdfNotes, TheIndexShowsEveryLinesNumber) {
  for (const int notes : {20, 500}) {
    const RenderedPdf pdf(MonthsAndNotes(notes), EnglishNames(), nullptr);
    const int perIndexPage = pdf::PageGeometry(MonthsAndNotes(notes).pdf).NotesIndexLinesPerPage();
    const int indexPages = (notes + perIndexPage - 1) / perIndexPage;
    ASSERT_EQ(pdf.PageCount(), 12 + indexPages + notes);
    std::vector<int> numbers;
    for (int page = 13; page < 13 + indexPages; ++page) {
      const std::vector<Word> words = PageWords(pdf.Path(), page);
      int headings = 0;
      for (std::size_t w = 0; w + 1 < words.size(); ++w) {
        EXPECT_EQ(words[w].text.find("\u2026"), std::string::npos) << "index page " << page - 12 << ": cut";
        if (words[w].text != "Notes") continue;
        const std::string& after = words[w + 1].text;
        if (after == "index") {
          ++headings;
          // After the first, the index page's own number.
          if (page > 13) {
            EXPECT_EQ(words.at(w + 2).text, std::to_string(page - 12));
          }
        } else if (!after.empty() && after.find_first_not_of("0123456789") == std::string::npos) {
          numbers.push_back(std::atoi(after.c_str()));
        }
      }
      EXPECT_EQ(headings, 1) << "index page " << page - 12;
    }
    std::vector<int> expected(static_cast<std::size_t>(notes));
    for (int note = 0; note < notes; ++note) expected[static_cast<std::size_t>(note)] = note + 1;
    EXPECT_EQ(numbers, expected) << notes << " notes";
  }
}

TEST(PdfNotes, NoneByDefaultAndNoNotesTab) {
  const RenderedPdf pdf(MonthsAndNotes(0), EnglishNames(), nullptr);
  EXPECT_EQ(pdf.PageCount(), 12);
  EXPECT_EQ(pdf.Read()["outlines"].size(), 1U);
  for (const ReadLink& link : pdf.Links(1)) EXPECT_LE(link.target, 12);
}

struct TabsCase {
  const char* name;
  PdfPageSize size;
  bool leftHanded;
  double smallest;
};
void PrintTo(const TabsCase& c, std::ostream* out) { *out << c.name; }

class PdfTabs : public testing::TestWithParam<TabsCase> {};

// The tabs of a month page are its links to the other months: one column
// along the edge away from the toolbar, each tab a tap high and wide, the
// page's own month marked in bold.
TEST_P(PdfTabs, StandAlongTheEdgeAwayFromTheToolbar) {
  const TabsCase& c = GetParam();
  PlannerChoices choices = MonthsAndNotes(2);
  choices.pdf.page = c.size;
  choices.pdf.leftHanded = c.leftHanded;
  const RenderedPdf pdf(choices, EnglishNames(), nullptr);
  const int page = 6;  // June
  std::vector<ReadLink> tabs;
  for (const ReadLink& link : pdf.Links(page)) {
    // A month page links to no other month but through its tabs; the notes tab leads to the index.
    if (link.target <= 12 || link.target == 13) tabs.push_back(link);
  }
  ASSERT_EQ(tabs.size(), 12U);  // eleven months and the notes
  std::sort(tabs.begin(), tabs.end(), [](const ReadLink& a, const ReadLink& b) { return a.top > b.top; });
  std::vector<int> targets;
  for (const ReadLink& tab : tabs) {
    targets.push_back(tab.target);
    EXPECT_GE(tab.right - tab.left, c.smallest);
    EXPECT_GE(tab.top - tab.bottom, c.smallest);
    EXPECT_NEAR(tab.left, tabs.front().left, 0.01);
    if (c.leftHanded) {
      EXPECT_LT(tab.right, c.size.width / 4);
    } else {
      EXPECT_GT(tab.left, c.size.width * 3 / 4);
    }
    // None under the toolbar.
    EXPECT_GE(tab.left, c.leftHanded ? 0 : c.size.toolbarMargin);
    EXPECT_LE(tab.right, c.size.width - (c.leftHanded ? c.size.toolbarMargin : 0));
  }
  EXPECT_EQ(targets, (std::vector<int>{1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13}));

  const std::map<std::string, std::string> fonts = TextFonts(pdf.Path(), page);
  for (const char* month : {"Jan", "May", "Jul", "Dec", "Notes"}) {
    ASSERT_TRUE(fonts.count(month)) << month;
    EXPECT_EQ(fonts.at(month).find("Bold"), std::string::npos) << month;
  }
  ASSERT_TRUE(fonts.count("Jun"));
  EXPECT_NE(fonts.at("Jun").find("Bold"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PdfTabs,
    testing::Values(TabsCase{"A4", {595.276, 841.89, 0}, false, 30},
                    TabsCase{"A4LeftHanded", {595.276, 841.89, 0}, true, 30},
                    TabsCase{"RemarkableLeftHanded", {1404 * 72.0 / 226, 1872 * 72.0 / 226, 40}, true, 30},
                    TabsCase{"SupernoteA6xUnder120mm", {1404 * 72.0 / 300, 1872 * 72.0 / 300, 40}, false, 24}),
    [](const testing::TestParamInfo<TabsCase>& param) { return std::string(param.param.name); });

// Pages too short for a column of tabs a tap high have them in rows along the
// bottom edge: every tab there, a tap high and wide, its name inside it, and
// the day page's hours each with its label.
struct ShapeCase {
  const char* name;
  double widthMm, heightMm;
};
void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

class PdfTabsOnEveryShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(PdfTabsOnEveryShape, EveryTabAndEveryHourLabel) {
  const ShapeCase& c = GetParam();
  constexpr double kPointsPerMm = 72 / 25.4;
  PlannerChoices choices = MonthsAndNotes(2);
  choices.pdf.pages.Add(PdfPageKind::Day);
  choices.pdf.page = {c.widthMm * kPointsPerMm, c.heightMm * kPointsPerMm, 0};
  // From 7 o'clock, as many of the default hours as the page's schedule can be written on.
  while (!pdf::FitSchedule(choices.pdf).refusal.empty()) --choices.pdf.hours.to;
  const int lastHour = choices.pdf.hours.to;
  ASSERT_GE(lastHour, 12);
  const RenderedPdf pdf(choices, EnglishNames(), nullptr);
  const double pageH = choices.pdf.page.height;
  const int notesIndex = 12 + 365 + 1;
  for (const int page : {6, 12 + 31 + 28 + 10}) {  // June, and the day page of 10 March
    std::map<int, ReadLink> tabs;
    for (const ReadLink& link : pdf.Links(page)) {
      if (link.target <= 12 || link.target == notesIndex) tabs.emplace(link.target, link);
    }
    ASSERT_EQ(tabs.size(), page == 6 ? 12U : 13U) << "page " << page;
    const std::vector<Word> words = PageWords(pdf.Path(), page);
    const auto inside = [&](const char* text, const ReadLink& tab) {
      return std::any_of(words.begin(), words.end(), [&](const Word& word) {
        return word.text == text && word.xMin >= tab.left && word.xMax <= tab.right && pageH - word.yMax >= tab.bottom &&
               pageH - word.yMin <= tab.top;
      });
    };
    for (const auto& [target, tab] : tabs) {
      EXPECT_GE(tab.right - tab.left, 30) << "page " << page << " tab to " << target;
      EXPECT_GE(tab.top - tab.bottom, 30) << "page " << page << " tab to " << target;
    }
    EXPECT_TRUE(inside("Jan", tabs.at(1))) << "page " << page;
    EXPECT_TRUE(inside("Dec", tabs.at(12))) << "page " << page;
    EXPECT_TRUE(inside("Notes", tabs.at(notesIndex))) << "page " << page;
  }
  // A label for each hour, top to bottom.
  std::vector<Word> words = PageWords(pdf.Path(), 12 + 31 + 28 + 10);
  std::stable_sort(words.begin(), words.end(), [](const Word& a, const Word& b) { return a.yMin < b.yMin; });
  int next = 7;
  for (const Word& word : words)
    if (next < lastHour && word.text == std::to_string(next)) ++next;
  EXPECT_EQ(next, lastHour) << "no label for hour " << next;
}

INSTANTIATE_TEST_SUITE_P(Shapes, PdfTabsOnEveryShape,
                         testing::Values(ShapeCase{"A5Landscape", 210, 148}, ShapeCase{"Of150x105", 150, 105},
                                         ShapeCase{"Of200x105", 200, 105}, ShapeCase{"Of148x147", 148, 147},
                                         ShapeCase{"Of140x140", 140, 140}, ShapeCase{"Of120x120", 120, 120},
                                         ShapeCase{"Of105x105", 105, 105}, ShapeCase{"A4", 210, 297}),
                         [](const testing::TestParamInfo<ShapeCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace mwv
