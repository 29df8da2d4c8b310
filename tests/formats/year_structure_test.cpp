// A whole year in each new format, as its reader sees it: one root, twelve
// months, every day, in calendar order; and Org's own date-tree lookup
// finding the days of the date tree without changing the file.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "date_separator.h"
#include "day_entry.h"
#include "external_program.h"
#include "memory_sink.h"
#include "org_outline_writer.h"
#include "read_back.h"
#include "year_walk.h"

namespace mwv {
namespace {

using namespace testing_support;
using namespace std::chrono;

constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

std::string TwoDigits(unsigned value) { return std::string(value < 10 ? "0" : "").append(std::to_string(value)); }

// "2028-02-29", from the standard library's calendar rather than ours.
std::string IsoDate(const year_month_day& date) {
  return std::to_string(static_cast<int>(date.year())) + "-" + TwoDigits(static_cast<unsigned>(date.month())) + "-" +
         TwoDigits(static_cast<unsigned>(date.day()));
}

std::vector<year_month_day> DaysOf(int y) {
  std::vector<year_month_day> dates;
  for (sys_days day = year{y} / January / 1; day <= sys_days(year{y} / December / 31); day += days{1}) {
    dates.emplace_back(day);
  }
  return dates;
}

struct Expected {
  int depth;
  std::string text;
};

// The planner in ISO wording: "Diary 2028", "2028-01", "2028-01-01".
std::vector<Expected> IsoOutline(int y) {
  std::vector<Expected> nodes{{0, "Diary " + std::to_string(y)}};
  for (const year_month_day& day : DaysOf(y)) {
    if (day.day() == std::chrono::day{1}) {
      nodes.push_back({1, std::to_string(y) + "-" + TwoDigits(static_cast<unsigned>(day.month()))});
    }
    nodes.push_back({2, IsoDate(day)});
  }
  return nodes;
}

std::string WriteYearFile(const TemporaryFolder& folder, OutputFormat format, int y, bool titled = true) {
  PlannerChoices choices;
  choices.year = y;
  choices.title = titled ? TitleChoice::Diary : TitleChoice::None;
  choices.weekdayPlacement = WeekdayPlacement::None;
  choices.dateLayout = DateLayout::YearMonthDay;
  choices.dayFormat = DayFormat::TwoDigit;
  choices.monthFormat = MonthFormat::TwoDigit;
  choices.headingForm = HeadingForm{HeadingForm::kTwoDigitMonth};
  choices.format = format;
  const FixedDateSeparator separator("-");
  DayEntryFormatter formatter(separator);
  MemorySink sink;
  EXPECT_EQ(WritePlanner(choices, formatter, sink), std::nullopt);
  const std::string path =
      folder.Path(std::to_string(static_cast<int>(format)) + "-" + std::to_string(y) + (titled ? "" : "-untitled"));
  WriteFile(path, sink.Bytes());
  return path;
}

bool Missing(const char* program) { return !FindProgram(program).has_value(); }

#define SKIP_WITHOUT(program) \
  if (Missing(program)) GTEST_SKIP() << program << " is not installed; scripts/install-deps.sh installs it"

class WholeYear : public testing::TestWithParam<int> {
 protected:
  TemporaryFolder folder_;
};

INSTANTIATE_TEST_SUITE_P(CommonAndLeap, WholeYear, testing::Values(2027, 2028));

TEST_P(WholeYear, OrgOutlineHasOneRootTwelveMonthsAndEveryDayInOrder) {
  SKIP_WITHOUT("emacs");
  const std::string file = WriteYearFile(folder_, OutputFormat::OrgOutline, GetParam());
  const std::vector<OrgHeadline> read = ReadOrgFiles({file}).at(file);
  const std::vector<Expected> expected = IsoOutline(GetParam());
  ASSERT_EQ(read.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(read[i].level, expected[i].depth + 1) << i;
    EXPECT_EQ(read[i].text, expected[i].text) << i;
  }
}

TEST_P(WholeYear, MarkdownHasOneRootTwelveMonthsAndEveryDayInOrder) {
  SKIP_WITHOUT("pandoc");
  const PandocDocument read = ReadWithPandoc("commonmark", WriteYearFile(folder_, OutputFormat::Markdown, GetParam()));
  const std::vector<Expected> expected = IsoOutline(GetParam());
  ASSERT_EQ(read.nodes.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(read.nodes[i].depth, expected[i].depth) << i;
    EXPECT_EQ(read.nodes[i].text, expected[i].text) << i;
  }
}

TEST_P(WholeYear, OpmlHasOneRootTwelveMonthsAndEveryDayInOrder) {
  SKIP_WITHOUT("pandoc");
  const PandocDocument read = ReadWithPandoc("opml-smart", WriteYearFile(folder_, OutputFormat::Opml, GetParam()));
  const std::vector<Expected> expected = IsoOutline(GetParam());
  EXPECT_EQ(read.title, expected[0].text);
  ASSERT_EQ(read.nodes.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(read.nodes[i].depth, expected[i].depth) << i;
    EXPECT_EQ(read.nodes[i].text, expected[i].text) << i;
  }
}

TEST_P(WholeYear, MindMapHasOneRootTwelveMonthsAndEveryDayInOrder) {
  SKIP_WITHOUT("xmllint");
  const std::vector<XmlNode> read = ReadXmlElements(WriteYearFile(folder_, OutputFormat::MindMap, GetParam()), "node");
  const std::vector<Expected> expected = IsoOutline(GetParam());
  ASSERT_EQ(read.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(read[i].depth, expected[i].depth) << i;
    EXPECT_EQ(read[i].attributes.at("TEXT"), expected[i].text) << i;
  }
}

TEST_P(WholeYear, OrgDateTreeIsOrgsOwnYearMonthAndDayHeadlines) {
  SKIP_WITHOUT("emacs");
  const int y = GetParam();
  const std::string titled = WriteYearFile(folder_, OutputFormat::OrgDateTree, y);
  const std::string untitled = WriteYearFile(folder_, OutputFormat::OrgDateTree, y, false);
  const auto read = ReadOrgFiles({titled, untitled});

  std::vector<Expected> expected{{0, "Diary " + std::to_string(y)}, {1, std::to_string(y)}};
  for (const year_month_day& day : DaysOf(y)) {
    const auto month = static_cast<unsigned>(day.month());
    if (day.day() == std::chrono::day{1}) {
      expected.push_back({2, std::to_string(y) + "-" + TwoDigits(month) + " " + kMonths[month - 1]});
    }
    expected.push_back({3, IsoDate(day) + " " + kWeekdays[weekday(sys_days(day)).c_encoding()]});
  }
  for (const auto& [file, headlines] : read) {
    SCOPED_TRACE(file);
    const std::size_t skipped = file == titled ? 0 : 1;  // no "#+TITLE:" without a title
    ASSERT_EQ(headlines.size() + skipped, expected.size());
    for (std::size_t i = 0; i < headlines.size(); ++i) {
      EXPECT_EQ(headlines[i].level, expected[i + skipped].depth) << i;
      EXPECT_EQ(headlines[i].text, expected[i + skipped].text) << i;
    }
  }
  EXPECT_EQ(ReadFile(titled).rfind("#+TITLE: Diary " + std::to_string(y) + "\n* " + std::to_string(y) + "\n", 0),
            0u);
}

TEST(OrgDateTree, OrgsDateTreeLookupFindsEveryDayWithoutChangingTheFile) {
  SKIP_WITHOUT("emacs");
  TemporaryFolder folder;
  const std::string file = WriteYearFile(folder, OutputFormat::OrgDateTree, 2028);
  const std::vector<std::string> dates{"2028-01-01", "2028-01-31", "2028-02-28", "2028-02-29", "2028-03-01",
                                       "2028-06-15", "2028-08-06", "2028-10-31", "2028-12-31"};
  const std::string before = ReadFile(file);
  const std::vector<DateTreeLookup> lookups = FindInDateTree(file, dates);
  ASSERT_EQ(lookups.size(), dates.size());
  for (std::size_t i = 0; i < dates.size(); ++i) {
    EXPECT_FALSE(lookups[i].changed) << dates[i];
    EXPECT_EQ(lookups[i].line.rfind("*** " + dates[i] + " ", 0), 0u) << lookups[i].line;
  }
  EXPECT_EQ(ReadFile(file), before);

  // The lookup does notice a day the tree lacks: it makes one.
  const std::vector<DateTreeLookup> absent = FindInDateTree(file, {"2029-01-01"});
  ASSERT_EQ(absent.size(), 1u);
  EXPECT_TRUE(absent[0].changed);
}

// A planner that runs into the next year: a year headline for each year, and
// Org finds days in both.
TEST(OrgDateTree, APlannerAcrossTwoYearsGetsAYearHeadlineForEach) {
  SKIP_WITHOUT("emacs");
  MemorySink sink;
  OrgDateTreeWriter writer(sink, true);
  writer.WriteTitleNode("Diary 2027/28");
  for (sys_days day = year{2027} / September / 1; day <= sys_days(year{2028} / August / 31); day += days{1}) {
    const year_month_day date{day};
    const int y = static_cast<int>(date.year());
    const auto m = static_cast<int>(static_cast<unsigned>(date.month()));
    const auto d = static_cast<int>(static_cast<unsigned>(date.day()));
    const bool first = d == 1;
    if (first) writer.WriteMonthNode({"", y, m, y == 2027 && m == 9});
    writer.WriteDayNode({"", CivilDate::FromDays(day), static_cast<int>(weekday(day).iso_encoding()), first, std::nullopt});
  }
  writer.WriteOutlineEnd();
  const std::string bytes = sink.Bytes();
  EXPECT_NE(bytes.find("* 2027\n** 2027-09 September\n*** 2027-09-01 Wednesday\n"), std::string::npos);
  EXPECT_NE(bytes.find("*** 2027-12-31 Friday\n* 2028\n** 2028-01 January\n"), std::string::npos);

  TemporaryFolder folder;
  const std::string file = folder.Path("two-years.org");
  WriteFile(file, bytes);
  const std::vector<DateTreeLookup> lookups =
      FindInDateTree(file, {"2027-09-01", "2027-12-31", "2028-02-29", "2028-08-31"});
  ASSERT_EQ(lookups.size(), 4u);
  for (const DateTreeLookup& lookup : lookups) {
    EXPECT_FALSE(lookup.changed) << lookup.date;
    EXPECT_EQ(lookup.line.rfind("*** " + lookup.date + " ", 0), 0u) << lookup.line;
  }
}

// Nothing in a file depends on the clock or on memory left over: two runs
// give the same bytes.
TEST(NewFormats, TwoRunsWriteTheSameBytes) {
  for (const OutputFormat format : {OutputFormat::Opml, OutputFormat::OrgOutline, OutputFormat::OrgDateTree,
                                    OutputFormat::Markdown, OutputFormat::MindMap}) {
    TemporaryFolder first;
    TemporaryFolder second;
    EXPECT_EQ(ReadFile(WriteYearFile(first, format, 2027)), ReadFile(WriteYearFile(second, format, 2027)))
        << static_cast<int>(format);
  }
}

}  // namespace
}  // namespace mwv
