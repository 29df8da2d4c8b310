// PDF planners read back by real readers: qpdf's JSON for the outline, links,
// labels and destinations, qpdf --check, pdftotext and pdffonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "calendar.h"
#include "date_separator.h"
#include "day_entry.h"
#include "external_program.h"
#include "fake_day_events.h"
#include "memory_sink.h"
#include "pdf_planner.h"
#include "pdf_planner_builder.h"
#include "page_geometry.h"
#include "rendered_pdf.h"
#include "week_rows.h"
#include "year_walk.h"

namespace mwv {
namespace {

using namespace testing_support;
using Json = nlohmann::json;

struct Node {
  int depth;
  std::string text;
};

// The core's text outline, the one the bookmarks must equal.
std::vector<Node> TextOutline(PlannerChoices choices, const CalendarNames& names, const DayEvents* events) {
  choices.format = OutputFormat::TextOutline;
  const FixedDateSeparator separator("/");
  DayEntryFormatter formatter(separator, names);
  MemorySink sink;
  if (const auto failure = WritePlanner(choices, formatter, sink, events)) ADD_FAILURE() << *failure;
  std::vector<Node> nodes;
  const std::string bytes = sink.Bytes();
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", start);
    const std::string line = bytes.substr(start, end - start);
    const std::size_t depth = line.find_first_not_of('\t');
    nodes.push_back({static_cast<int>(depth), line.substr(depth)});
    start = end + 2;
  }
  return nodes;
}

FakeDayEvents& SampleDates(int year) {
  static std::map<int, std::unique_ptr<FakeDayEvents>> byYear;
  auto& events = byYear[year];
  if (!events) {
    events = std::make_unique<FakeDayEvents>();
    events->Add(*CivilDate::Make(year, 1, 1), "New year")
        .Add(*CivilDate::Make(year, 8, 6), "Team meeting")
        .Add(*CivilDate::Make(year, 8, 6), "Dentist");
    events->Add(*CivilDate::Make(year, 12, 31), "Last day");
  }
  return *events;
}

// The pages of a full planner, 1-based, worked out from the dates alone.
struct ExpectedPages {
  explicit ExpectedPages(const PlannerChoices& choices)
      : span{choices.year, choices.startMonth},
        first(span.First().DayCount()),
        weeks(PlannerWeeks(span, PlannerWeekNumbering(choices.pdf.weekStart, 4))) {}
  int Month(int year, int month) const { return 2 + ((year - span.year) * 12 + month - span.startMonth); }
  int Week(std::int64_t dayNumber) const { return 14 + static_cast<int>((dayNumber - weeks.front().firstDay) / 7); }
  int Day(std::int64_t dayNumber) const {
    return 14 + static_cast<int>(weeks.size()) + static_cast<int>(dayNumber - first);
  }
  int Count() const { return 13 + static_cast<int>(weeks.size()) + SpanDayCount(span); }
  PlannerSpan span;
  std::int64_t first;
  std::vector<WeekRow> weeks;
};

const RenderedPdf& FullEnglish() {
  static const RenderedPdf pdf(Choices(2027, 9), EnglishNames(), &SampleDates(2028));
  return pdf;
}

TEST(PdfOutline, EqualsTheTextOutlineNodeForNodeAndOpensEachNodesPage) {
  const PlannerChoices choices = Choices(2027, 9);
  const RenderedPdf& pdf = FullEnglish();
  const std::vector<Node> expected = TextOutline(choices, EnglishNames(), &SampleDates(2028));
  const ExpectedPages pages(choices);

  std::vector<Node> read;
  std::vector<int> targets;
  std::vector<bool> open;
  std::function<void(const Json&, int)> walk = [&](const Json& items, int depth) {
    for (const Json& item : items) {
      read.push_back({depth, item["title"].get<std::string>()});
      targets.push_back(item["destpageposfrom1"].get<int>());
      open.push_back(item.value("open", true));
      walk(item["kids"], depth + 1);
    }
  };
  walk(pdf.Read()["outlines"], 0);
  ASSERT_EQ(read.size(), expected.size());
  int month = 0;
  std::int64_t day = pages.first - 1;
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].depth, expected[i].depth) << i;
    EXPECT_EQ(read[i].text, expected[i].text) << i;
    switch (expected[i].depth) {
      case 0:
        EXPECT_EQ(targets[i], 1);
        break;
      case 1: {
        const int y = choices.year + (choices.startMonth + month - 1) / 12,
                  m = (choices.startMonth + month - 1) % 12 + 1;
        EXPECT_EQ(targets[i], pages.Month(y, m)) << expected[i].text;
        EXPECT_FALSE(open[i]) << "months start closed: " << expected[i].text;
        ++month;
        break;
      }
      case 2:
        EXPECT_EQ(targets[i], pages.Day(++day)) << expected[i].text;
        break;
      default:  // a special date opens its day's page
        EXPECT_EQ(targets[i], pages.Day(day)) << expected[i].text;
    }
  }
  EXPECT_EQ(month, 12);
}

// What the tab column adds to a page's links: the year and every month,
// but not the page itself.
std::multiset<int> WithTabs(std::multiset<int> links, int page) {
  for (int tab = 1; tab <= 13; ++tab) {
    if (tab != page) links.insert(tab);
  }
  return links;
}

// Every link leads where its text says, and is big enough to hit.
TEST(PdfLinks, EachPageLinksExactlyToItsNeighboursAndParentsAndTabs) {
  const PlannerChoices choices = Choices(2027, 9);
  const RenderedPdf& pdf = FullEnglish();
  const ExpectedPages pages(choices);
  const Json& pageList = pdf.Read()["pages"];
  ASSERT_EQ(static_cast<int>(pageList.size()), pages.Count());

  std::map<int, std::multiset<int>> linksOf;
  int linkCount = 0;
  for (const Json& page : pageList) {
    const int number = page["pageposfrom1"];
    const Json& object = pdf.Object(page["object"].get<std::string>());
    if (!object.contains("/Annots")) continue;
    for (const Json& reference : object["/Annots"]) {
      const Json& link = pdf.Object(reference.get<std::string>());
      ASSERT_EQ(link["/Subtype"], "/Link");
      const int target = pdf.PageOf(link["/Dest"]);
      EXPECT_NE(target, number) << "page " << number << " links to itself";
      const Json& rect = link["/Rect"];
      const double w = rect[2].get<double>() - rect[0].get<double>(), h = rect[3].get<double>() - rect[1].get<double>();
      const double smallest = number == 1 ? 12 : 30;
      EXPECT_GE(w, smallest) << "page " << number << " link to " << target;
      EXPECT_GE(h, smallest) << "page " << number << " link to " << target;
      linksOf[number].insert(target);
      ++linkCount;
    }
  }
  EXPECT_GT(linkCount, 3200 + 13 * pages.Count());

  // The year page: every month and every day, once each, and the months' tabs.
  std::multiset<int> year;
  for (int m = 0; m < 12; ++m) year.insert(2 + m);
  for (int d = 0; d < SpanDayCount(pages.span); ++d) year.insert(pages.Day(pages.first + d));
  EXPECT_EQ(linksOf[1], WithTabs(year, 1));

  const std::int64_t last = pages.first + SpanDayCount(pages.span) - 1;
  for (std::int64_t day = pages.first; day <= last; ++day) {
    const CivilDate date = CivilDate::FromDayCount(day);
    std::multiset<int> expected{1, pages.Month(date.Year(), date.Month()), pages.Week(day)};
    if (day > pages.first) expected.insert(pages.Day(day - 1));
    if (day < last) expected.insert(pages.Day(day + 1));
    ASSERT_EQ(linksOf[pages.Day(day)], WithTabs(expected, pages.Day(day)))
        << date.Year() << "-" << date.Month() << "-" << date.Day();
  }
  for (std::size_t w = 0; w < pages.weeks.size(); ++w) {
    std::multiset<int> expected{1};
    const std::int64_t firstDay = pages.weeks[w].firstDay;
    const std::int64_t fourth = std::clamp(firstDay + 3, pages.first, last);
    const CivilDate date = CivilDate::FromDayCount(fourth);
    expected.insert(pages.Month(date.Year(), date.Month()));
    if (w > 0) expected.insert(pages.Week(firstDay - 7));
    if (w + 1 < pages.weeks.size()) expected.insert(pages.Week(firstDay + 7));
    for (std::int64_t day = firstDay; day < firstDay + 7; ++day) {
      if (day >= pages.first && day <= last) expected.insert(pages.Day(day));
    }
    ASSERT_EQ(linksOf[pages.Week(firstDay)], WithTabs(expected, pages.Week(firstDay))) << "week row " << w;
  }
  for (int m = 0; m < 12; ++m) {
    const int y = choices.year + (choices.startMonth + m - 1) / 12, month = (choices.startMonth + m - 1) % 12 + 1;
    std::multiset<int> expected{1};
    std::set<int> weeks;
    for (CivilDate date = *CivilDate::Make(y, month, 1); date.Month() == month; date = date.NextDay()) {
      expected.insert(pages.Day(date.DayCount()));
      weeks.insert(pages.Week(date.DayCount()));
    }
    expected.insert(weeks.begin(), weeks.end());
    EXPECT_EQ(linksOf[pages.Month(y, month)], WithTabs(expected, pages.Month(y, month))) << y << "-" << month;
  }
}

TEST(PdfLabels, EveryPageHasItsLabelAndANamedDestination) {
  const RenderedPdf& pdf = FullEnglish();
  const ExpectedPages pages(Choices(2027, 9));
  std::map<int, std::string> expected{{1, "2027"}, {2, "2027-09"}, {6, "2028-01"}, {13, "2028-08"}};
  expected[pages.Day(CivilDate{2028, 2, 29}.DayCount())] = "2028-02-29";
  expected[pages.Day(pages.first)] = "2027-09-01";
  expected[pages.Week(CivilDate{2028, 1, 1}.DayCount())] = "2027-W52";
  expected[pages.Week(CivilDate{2028, 1, 3}.DayCount())] = "2028-W01";
  std::map<int, std::string> labels;
  for (const Json& page : pdf.Read()["pages"]) labels[page["pageposfrom1"]] = Text(page["label"]["/P"]);
  for (const auto& [page, label] : expected) EXPECT_EQ(labels[page], label) << "page " << page;

  const Json& root = pdf.Object(pdf.Read()["qpdf"][1]["trailer"]["value"]["/Root"].get<std::string>());
  const Json& names = pdf.Object(root["/Names"]["/Dests"].get<std::string>())["/Names"];
  ASSERT_EQ(names.size(), 2 * pdf.Read()["pages"].size());
  for (std::size_t i = 0; i < names.size(); i += 2) {
    const std::string name = Text(names[i]);
    EXPECT_EQ(labels[pdf.PageOf(names[i + 1])], name);
    if (i > 0) {
      EXPECT_LT(Text(names[i - 2]), name) << "name tree keys out of order";
    }
  }
  const Json& info = pdf.Object(pdf.Read()["qpdf"][1]["trailer"]["value"]["/Info"].get<std::string>());
  EXPECT_EQ(Text(info["/Title"]), "Diary 2027-2028");
  EXPECT_EQ(Text(info["/Title"]), pdf.Planner().rootText);
  EXPECT_EQ(Text(info["/Creator"]), pdf.Planner().creator);
}

TEST(PdfFile, PassesQpdfCheckWithEveryFontEmbedded) {
  const RenderedPdf& pdf = FullEnglish();
  const ProgramRun check = RunProgram({"qpdf", "--check", pdf.Path()});
  EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
  EXPECT_EQ(check.err, "");
  EXPECT_NE(check.out.find("No syntax or stream encoding errors"), std::string::npos) << check.out;

  const ProgramRun fonts = RunProgram({"pdffonts", pdf.Path()});
  ASSERT_EQ(fonts.exitCode, 0) << fonts.err;
  int fontLines = 0;
  std::size_t start = fonts.out.find('\n', fonts.out.find("----"));
  for (std::size_t end; start != std::string::npos && (end = fonts.out.find('\n', start + 1)) != std::string::npos;
       start = end) {
    const std::string line = fonts.out.substr(start + 1, end - start - 1);
    if (line.empty()) continue;
    ++fontLines;
    // "emb sub uni": a subset embedded, named with its six-letter tag.
    EXPECT_NE(line.find(" yes yes "), std::string::npos) << line;
    EXPECT_EQ(line[6], '+') << line;
  }
  EXPECT_GE(fontLines, 1);
}

struct PagesCase {
  const char* name;
  std::vector<PdfPageKind> kinds;
  PdfPageSize size;
  int year, weekStart, pages;
};
void PrintTo(const PagesCase& c, std::ostream* out) { *out << c.name; }

class PdfPages : public testing::TestWithParam<PagesCase> {};

TEST_P(PdfPages, CountAndSizeFollowTheKindsAndThePage) {
  const PagesCase& c = GetParam();
  PlannerChoices choices = Choices(c.year);
  choices.pdf.pages = PdfPageKinds();
  for (PdfPageKind kind : c.kinds) choices.pdf.pages.Add(kind);
  choices.pdf.page = c.size;
  choices.pdf.weekStart = c.weekStart;
  const RenderedPdf pdf(choices, EnglishNames(), nullptr);
  const Json& pages = pdf.Read()["pages"];
  ASSERT_EQ(static_cast<int>(pages.size()), c.pages);
  const bool hasYearPage = std::find(c.kinds.begin(), c.kinds.end(), PdfPageKind::Year) != c.kinds.end();
  for (const Json& page : pages) {
    const Json& object = pdf.Object(page["object"].get<std::string>());
    const Json& box = object["/MediaBox"];
    const double width = box[2].get<double>() - box[0].get<double>();
    EXPECT_NEAR(width, c.size.width, 0.01);
    EXPECT_NEAR(box[3].get<double>() - box[1].get<double>(), c.size.height, 0.01);
    if (!object.contains("/Annots")) continue;
    // Every link a tap big, the year page's day numbers a grid cell of 12 pt
    // and tabs on screens under 120 mm wide 24 pt; none in the toolbar's strip.
    const double smallest = hasYearPage && page["pageposfrom1"] == 1            ? 12
                            : c.size.toolbarMargin > 0 && c.size.width < 340.16 ? 24
                                                                                : 30;
    for (const Json& reference : object["/Annots"]) {
      const Json& rect = pdf.Object(reference.get<std::string>())["/Rect"];
      EXPECT_GE(rect[2].get<double>() - rect[0].get<double>(), smallest) << "page " << page["pageposfrom1"];
      EXPECT_GE(rect[3].get<double>() - rect[1].get<double>(), smallest) << "page " << page["pageposfrom1"];
      EXPECT_GE(rect[0].get<double>(), c.size.toolbarMargin) << "page " << page["pageposfrom1"];
      EXPECT_LE(rect[2].get<double>(), width) << "page " << page["pageposfrom1"];
    }
  }
  EXPECT_EQ(RunProgram({"qpdf", "--check", pdf.Path()}).exitCode, 0);
}

constexpr PdfPageSize kA4{595.276, 841.89, 0};
constexpr PdfPageSize kLetter{612, 792, 0};
constexpr PdfPageSize kRemarkable{1404 * 72.0 / 226, 1872 * 72.0 / 226, 40};
constexpr PdfPageSize kSupernoteA6x{1404 * 72.0 / 300, 1872 * 72.0 / 300, 40};

INSTANTIATE_TEST_SUITE_P(
    Kinds, PdfPages,
    testing::Values(
        PagesCase{"AllA4",
                  {PdfPageKind::Year, PdfPageKind::Month, PdfPageKind::Week, PdfPageKind::Day},
                  kA4,
                  2027,
                  1,
                  1 + 12 + 53 + 365},
        PagesCase{"DaysOnRemarkable", {PdfPageKind::Day}, kRemarkable, 2028, 1, 366},
        PagesCase{"YearAndMonthsOnLetter", {PdfPageKind::Year, PdfPageKind::Month}, kLetter, 2027, 1, 13},
        PagesCase{"SundayWeeksOfALeapYearStartingSaturday", {PdfPageKind::Week}, kSupernoteA6x, 2000, 7, 54},
        PagesCase{
            "YearAndDaysOnTheSmallestScreen", {PdfPageKind::Year, PdfPageKind::Day}, kSupernoteA6x, 2027, 1, 366}),
    [](const testing::TestParamInfo<PagesCase>& param) { return std::string(param.param.name); });

// The texts each kind of page shows, read back by pdftotext in four scripts.
struct LanguageCase {
  const char* name;
  const char* tag;
};
void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.name; }

class PdfText : public testing::TestWithParam<LanguageCase> {};

TEST_P(PdfText, DayWeekAndMonthPagesReadBack) {
  const CalendarNames& names = NamesOf(GetParam().tag);
  PlannerChoices choices = Choices(2027);
  choices.weekdayPlacement = WeekdayPlacement::LongBefore;
  choices.monthFormat = MonthFormat::LongName;
  const RenderedPdf pdf(choices, names, &SampleDates(2027));
  const ExpectedPages pages(choices);
  const PdfPlanner& planner = pdf.Planner();
  const PdfDay& day = planner.months[7].days[5];  // 6 August, with two special dates

  const std::string dayText = PageText(pdf.Path(), pages.Day(CivilDate{2027, 8, 6}.DayCount()));
  for (const std::string& expected :
       {day.entry, planner.months[7].heading, planner.rootText, day.events[0].text, day.events[1].text}) {
    EXPECT_TRUE(Shows(dayText, expected)) << expected << "\nin\n" << dayText;
  }
  const std::string weekText = PageText(pdf.Path(), pages.Week(CivilDate{2027, 8, 6}.DayCount()));
  for (int d = 1; d <= 7; ++d) {  // the week of Monday 2 August
    const std::string& entry = planner.months[7].days[static_cast<std::size_t>(d)].entry;
    EXPECT_TRUE(Shows(weekText, entry)) << entry << "\nin\n" << weekText;
  }
  const std::string monthText = PageText(pdf.Path(), pages.Month(2027, 8));
  EXPECT_TRUE(Shows(monthText, planner.months[7].heading)) << monthText;
  for (int weekday = 1; weekday <= 7; ++weekday) {
    const std::string name(names.shortWeekday[static_cast<std::size_t>(weekday)]);
    EXPECT_TRUE(Shows(monthText, name)) << name << "\nin\n" << monthText;
  }
  EXPECT_TRUE(Shows(monthText, "Dentist")) << monthText;

  const ProgramRun fonts = RunProgram({"pdffonts", pdf.Path()});
  ASSERT_EQ(fonts.exitCode, 0) << fonts.err;
  EXPECT_EQ(fonts.out.find(" no "), std::string::npos) << "a font not embedded, not a subset or without Unicode:\n"
                                                       << fonts.out;
}

INSTANTIATE_TEST_SUITE_P(Languages, PdfText,
                         testing::Values(LanguageCase{"English", "en"}, LanguageCase{"Hebrew", "he"},
                                         LanguageCase{"Japanese", "ja"}, LanguageCase{"Arabic", "ar"}),
                         [](const testing::TestParamInfo<LanguageCase>& param) {
                           return std::string(param.param.name);
                         });

// The headings say what their pages hold, each thing once: the navigation
// row names the year in its first link only, a week page its week's year and
// days, and a title too long for the year page leaves its year in view.
TEST(PdfHeadings, SayTheYearOnceTheWeeksDaysAndKeepTheYearOfALongTitle) {
  PlannerChoices choices = Choices(2027);
  choices.titleText = "Diary of the Kingfisher Street Allotment Society and its Committee Meetings";
  const RenderedPdf pdf(choices, EnglishNames(), nullptr, RenderedPdf::Reading::FileOnly);
  const ExpectedPages pages(choices);
  const pdf::PageGeometry geometry(choices.pdf);
  const auto wordsAbove = [&](int page, double bottom) {
    std::vector<std::string> above;
    for (const Word& word : PageWords(pdf.Path(), page))
      if (word.yMax <= bottom && word.xMax <= geometry.body.Right()) above.push_back(word.text);
    return above;
  };
  for (const int page : {pages.Day(CivilDate{2027, 8, 6}.DayCount()), pages.Week(CivilDate{2027, 8, 6}.DayCount())}) {
    const std::vector<std::string> row = wordsAbove(page, geometry.body.y + pdf::kTap);
    EXPECT_EQ(std::count(row.begin(), row.end(), "2027"), 1) << "page " << page;
    EXPECT_EQ(std::count(row.begin(), row.end(), "August"), 1) << "page " << page;
  }
  // The first week page is 2026's 53rd, from 28 December to 3 January.
  EXPECT_TRUE(Shows(PageText(pdf.Path(), pages.Week(CivilDate{2027, 1, 1}.DayCount())), "W53 2026 28 Dec 2026 \u2013 3 Jan 2027"))
      << PageText(pdf.Path(), pages.Week(CivilDate{2027, 1, 1}.DayCount()));
  const std::vector<std::string> title = wordsAbove(1, geometry.body.y + 2 * geometry.text * pdf::kHeadingHeight);
  EXPECT_EQ(std::count(title.begin(), title.end(), "2027"), 1);
  EXPECT_EQ(std::count(title.begin(), title.end(), "Kingfisher"), 1);
}

// A planner the renderer cannot draw truthfully is refused, with nothing written.
TEST(PdfRenderer, RefusesPlannersItCannotDraw) {
  struct Case {
    const char* name;
    std::function<void(PdfPlanner&)> spoil;
    const char* message;
  };
  const Case cases[] = {
      {"EleventhMonthMissing", [](PdfPlanner& p) { p.months.pop_back(); }, "twelve months"},
      {"DayMissing", [](PdfPlanner& p) { p.months[3].days.erase(p.months[3].days.begin() + 4); }, "whole months"},
      {"DayOfTheNextMonth", [](PdfPlanner& p) { p.months[0].days[30].date = p.months[0].days[30].date.NextDay(); },
       "whole months"},
      {"MonthOutOfOrder", [](PdfPlanner& p) { std::swap(p.months[4], p.months[5]); }, "whole months"},
      {"WeekStartZero", [](PdfPlanner& p) { p.choices.weekStart = 0; }, "week start"},
      {"NoPageKinds", [](PdfPlanner& p) { p.choices.pages = PdfPageKinds(); }, "no kind of page"},
      {"PageTooSmall", [](PdfPlanner& p) { p.choices.page.width = 10; }, "page size"},
      {"PageNotANumber", [](PdfPlanner& p) { p.choices.page.height = std::nan(""); }, "page size"},
      {"PageBelowA6",
       [](PdfPlanner& p) {
         p.choices.page = {290, 420, 0};
       },
       "page size must be 105 to 1000 mm"},
      {"PageTooNarrow",
       [](PdfPlanner& p) {
         p.choices.page = {300, 1200, 0};
       },
       "at most 3 times the short one"},
      {"ToolbarWiderThanAThird", [](PdfPlanner& p) { p.choices.page.toolbarMargin = 300; }, "toolbar"},
      {"HoursOfNoLength", [](PdfPlanner& p) { p.choices.hours.from = p.choices.hours.to = 9; }, "day's hours"},
      {"HourPastTheDay", [](PdfPlanner& p) { p.choices.hours.to = 25; }, "day's hours"},
      {"SlotOfSevenMinutes", [](PdfPlanner& p) { p.choices.hours.slotMinutes = 7; }, "slots of 15, 30 or 60"},
      {"NotesPagesBelowNone", [](PdfPlanner& p) { p.choices.notesPages = -1; }, "notes pages must number 0 to 500"},
      {"TooManyNotesPages", [](PdfPlanner& p) { p.choices.notesPages = 501; }, "notes pages must number 0 to 500"},
  };
  PdfRendererLoad load = LoadPdfRenderer();
  ASSERT_TRUE(load.renderer) << load.error;
  for (const Case& c : cases) {
    PdfPlanner planner = BuildPdfPlanner(Choices(2027));
    c.spoil(planner);
    std::string pdf;
    const auto error = load.renderer->Render(planner, pdf);
    ASSERT_TRUE(error) << c.name;
    EXPECT_NE(error->find(c.message), std::string::npos) << c.name << ": " << *error;
    EXPECT_TRUE(pdf.empty()) << c.name;
  }
}

}  // namespace
}  // namespace mwv
