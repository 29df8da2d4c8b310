// The options dialog's page preview, with a renderer that notes what it is
// asked to draw: which page of which planner, made from the window's choices
// and the options as the file would be; the sources read once for as long as
// they stay the same; and a note of whatever the page is drawn without.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dates_loader.h"
#include "pdf_page_sizes.h"
#include "pdf_preview.h"

namespace mwv {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// One drawing as the renderer was asked for it.
struct Drawing {
  PdfPlanner planner;      // its names the built-in ones: the language's belong to the preview
  std::string fridayName;  // the planner's names, read while they lived
  PdfPageWanted page;
  int width = 0, height = 0;
};

struct Asked {
  int renderersMade = 0;
  std::vector<Drawing> draws;
};

class NotingRenderer final : public PdfRenderer {
 public:
  explicit NotingRenderer(Asked& asked) : asked_(asked) {}
  std::optional<std::string> Render(const PdfPlanner&, std::string&) noexcept override { return "not here"; }
  std::optional<std::string> DrawPage(const PdfPlanner& planner, const PdfPageWanted& wanted, int width, int height,
                                      PdfPixels& pixels) noexcept override {
    Drawing draw{planner, std::string(planner.names.get().weekday[5]), wanted, width, height};
    draw.planner.names = EnglishNames();
    asked_.draws.push_back(std::move(draw));
    pixels = {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), 0xFFFFFF)};
    return std::nullopt;
  }

 private:
  Asked& asked_;
};

// Files in memory, each read counted.
class CountedFiles final : public DatesFileReader {
 public:
  FileText Read(const std::string& path) const override {
    ++reads;
    const auto found = texts.find(path);
    if (found == texts.end()) return {{}, path + ": No such file or directory"};
    return {found->second, {}};
  }
  std::map<std::string, std::string> texts;
  mutable int reads = 0;
};

class PreviewTest : public testing::Test {
 public:
  PreviewTest() {
    window.year = 2027;
    files.texts["/d/dates.txt"] = "08-06 Sommerfest\n";
  }
  PreviewDrawn Draw() { return preview.Draw({window, options, ".", page, CivilDate{2027, 3, 14}, 300, 424}); }
  const Drawing& Last() const { return asked.draws.back(); }
  // The events of a day of the last planner drawn.
  std::vector<std::string> EventsOn(int month, int day) const {
    std::vector<std::string> texts;
    for (const PdfMonth& m : Last().planner.months) {
      if (m.month != month) continue;
      for (const PdfEvent& event : m.days[static_cast<std::size_t>(day - 1)].events) texts.push_back(event.text);
    }
    return texts;
  }

  Asked asked;
  CountedFiles files;
  PdfPagePreview preview{[this]() -> PdfRendererLoad {
                           ++asked.renderersMade;
                           return {std::make_unique<NotingRenderer>(asked), {}};
                         },
                         {files, MWV_HOLIDAY_DATA}};
  PlannerChoices window;
  PlannerOptions options;
  PreviewPage page = PreviewPage::August6;
};

TEST_F(PreviewTest, DrawsTheDayPageOf6AugustOrThisMonthsInThePlannersSpan) {
  struct Case {
    const char* name;
    int startMonth;
    PreviewPage page;
    PdfPageWanted wanted;
  };
  for (const Case& c :
       {Case{"from January", 1, PreviewPage::August6, {false, CivilDate{2027, 8, 6}}},
        Case{"a school year", 9, PreviewPage::August6, {false, CivilDate{2028, 8, 6}}},
        Case{"from August", 8, PreviewPage::August6, {false, CivilDate{2027, 8, 6}}},
        Case{"this month, from January", 1, PreviewPage::ThisMonth, {true, CivilDate{2027, 3, 1}}},
        Case{"this month, in a school year's second year", 9, PreviewPage::ThisMonth, {true, CivilDate{2028, 3, 1}}},
        Case{"this month, its start month", 3, PreviewPage::ThisMonth, {true, CivilDate{2027, 3, 1}}}}) {
    options.startMonth = c.startMonth;
    page = c.page;
    const PreviewDrawn drawn = Draw();
    EXPECT_EQ(drawn.pixels.width, 300) << c.name;
    EXPECT_THAT(drawn.note, IsEmpty()) << c.name;
    const PdfPageWanted& wanted = Last().page;
    EXPECT_EQ(wanted.wholeMonth, c.wanted.wholeMonth) << c.name;
    EXPECT_EQ(wanted.date, c.wanted.date) << c.name;
  }
  EXPECT_EQ(asked.renderersMade, 1) << "the module is opened once";
  EXPECT_EQ(Last().width, 300);
  EXPECT_EQ(Last().height, 424);
}

// The planner is the one the file would hold: the window's wording, the
// options' language, page, week and holidays.
TEST_F(PreviewTest, ThePlannerIsTheOneTheOptionsMake) {
  options.sources = {"de", {"/d/dates.txt"}, "", {"DE-BY"}, HolidayTypes::DaysOff()};
  options.page = "remarkable";
  options.pdf.paper = PdfPaper::Grid;
  options.pdf.hours = {true, 20, 4, 15};
  Draw();
  const PdfPlanner& planner = Last().planner;
  EXPECT_EQ(Last().fridayName, "Freitag");
  EXPECT_EQ(planner.rootText, "Diary 2027");
  EXPECT_EQ(planner.months[7].days[5].entry, "Freitag 6.8.2027") << "the window's separator";
  EXPECT_EQ(planner.choices.page, *PdfPageSizeNamed("remarkable").size);
  EXPECT_EQ(planner.choices.paper, PdfPaper::Grid);
  EXPECT_EQ(planner.choices.hours, (PdfHours{true, 20, 4, 15}));
  EXPECT_EQ(planner.choices.weekStart, 1) << "German weeks start on Monday";
  EXPECT_THAT(EventsOn(8, 6), testing::ElementsAre("Sommerfest"));
  EXPECT_THAT(EventsOn(1, 6), testing::ElementsAre("Heilige Drei Könige"));

  options.sources.language = "he";
  Draw();
  EXPECT_EQ(Last().planner.choices.weekStart, 7) << "the language's first day";
  options.weekStart = 3;
  Draw();
  EXPECT_EQ(Last().planner.choices.weekStart, 3) << "a day picked";
}

// The sources are read again only when they, or the years they are read
// for, change: a keystroke in another field draws at once.
TEST_F(PreviewTest, ReadsTheSourcesOnlyWhenTheyChange) {
  options.sources.datesFiles = {"/d/dates.txt"};
  Draw();
  EXPECT_EQ(files.reads, 1);
  options.pdf.paper = PdfPaper::Dotted;
  options.page = "a5";
  Draw();
  EXPECT_EQ(files.reads, 1);
  options.startMonth = 9;
  Draw();
  EXPECT_EQ(files.reads, 2);
  EXPECT_THAT(EventsOn(8, 6), testing::ElementsAre("Sommerfest")) << "read for 2028 too";
  options.sources.datesFiles.push_back("/d/dates.txt");
  Draw();
  EXPECT_EQ(files.reads, 4);
}

// A source that cannot be read yet is left out of the page, which follows the
// others and says what it lacks, as OK would.
TEST_F(PreviewTest, ASourceThatCannotBeReadIsLeftOutAndNamed) {
  files.texts["/d/bad.txt"] = "08-06 Fest\nno date\n";
  options.sources = {"de", {"/d/bad.txt"}, "", {"DE-BY", "XX"}, HolidayTypes::DaysOff()};
  const PreviewDrawn drawn = Draw();
  EXPECT_FALSE(drawn.pixels.rgb.empty());
  EXPECT_EQ(Last().fridayName, "Freitag");
  EXPECT_THAT(EventsOn(8, 6), IsEmpty());
  EXPECT_THAT(drawn.note, HasSubstr("no holidays for the code XX"));
  EXPECT_THAT(drawn.note, HasSubstr("/d/bad.txt, line 2"));

  options.sources.language = "xx-nonsense";
  EXPECT_THAT(Draw().note, HasSubstr("'xx-nonsense'"));
  EXPECT_EQ(Last().fridayName, "Friday");
}

TEST_F(PreviewTest, OptionsThatMakeNoPlannerDrawNoPageAndSayWhy) {
  struct Case {
    const char* name;
    std::function<void(PreviewTest&)> edit;
    const char* says;
  };
  const std::vector<Case> cases{
      {"no kind of page", [](PreviewTest& t) { t.options.pdf.pages = {}; }, "at least one kind of page"},
      {"a page too small", [](PreviewTest& t) { t.options.page = "100x100mm"; }, "The page: '100x100mm'"},
      {"hours that show none", [](PreviewTest& t) { t.options.pdf.hours.to = 7; }, "show no hours"},
      {"a planner past 2199",
       [](PreviewTest& t) {
         t.window.year = 2199;
         t.options.startMonth = 2;
       },
       "2200"},
  };
  for (const Case& c : cases) {
    window = {};
    window.year = 2027;
    options = {};
    c.edit(*this);
    const std::size_t drawsBefore = asked.draws.size();
    const PreviewDrawn drawn = Draw();
    EXPECT_TRUE(drawn.pixels.rgb.empty()) << c.name;
    EXPECT_THAT(drawn.note, HasSubstr(c.says)) << c.name;
    EXPECT_EQ(asked.draws.size(), drawsBefore) << c.name;
  }
}

TEST(PdfPagePreview, WithoutARendererSaysSoOnEveryDrawAndAsksOnce) {
  const CountedFiles files;
  int loads = 0;
  PdfPagePreview preview(
      [&loads]() -> PdfRendererLoad {
        ++loads;
        return {nullptr, "the PDF module needs libcairo2"};
      },
      {files, MWV_HOLIDAY_DATA});
  for (int i = 0; i < 2; ++i) {
    const PreviewDrawn drawn = preview.Draw({PlannerChoices{}, PlannerOptions{}, "/", {}, {2027, 1, 1}, 100, 100});
    EXPECT_TRUE(drawn.pixels.rgb.empty());
    EXPECT_EQ(drawn.note, "No preview: the PDF module needs libcairo2.");
  }
  EXPECT_EQ(loads, 1);
  PdfPagePreview none({}, {files, MWV_HOLIDAY_DATA});
  EXPECT_THAT(none.Draw({}).note, HasSubstr("built without PDF pages"));
}

}  // namespace
}  // namespace mwv
