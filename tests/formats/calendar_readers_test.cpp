// Planners in other calendars read back by the programs people read them
// with: a Persian 1406, a Hebrew leap year, an Ethiopian year and a Chinese
// year with a leap month, each with the Gregorian date beneath its days, as
// pandoc reads their Markdown and OPML and Emacs' Org their Org outline.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "date_separator.h"
#include "day_entry.h"
#include "external_program.h"
#include "memory_sink.h"
#include "outline_writer.h"
#include "planner_calendar.h"
#include "planner_refusal.h"
#include "read_back.h"
#include "year_walk.h"

namespace mwv {
namespace {

using namespace testing_support;

struct CalendarCase {
  const char* name;
  CalendarKind kind;
  const char* language;
  int year;
  std::vector<std::string> months;  // the headings, in order
};

const std::vector<CalendarCase>& Cases() {
  static const std::vector<CalendarCase> cases{
      {"Persian 1406", CalendarKind::Persian, "", 1406,
       {"1406 Farvardin", "1406 Ordibehesht", "1406 Khordad", "1406 Tir", "1406 Mordad", "1406 Shahrivar",
        "1406 Mehr", "1406 Aban", "1406 Azar", "1406 Dey", "1406 Bahman", "1406 Esfand"}},
      {"Hebrew leap year 5787", CalendarKind::Hebrew, "", 5787,
       {"5787 Tishri", "5787 Heshvan", "5787 Kislev", "5787 Tevet", "5787 Shevat", "5787 Adar I", "5787 Adar II",
        "5787 Nisan", "5787 Iyar", "5787 Sivan", "5787 Tamuz", "5787 Av", "5787 Elul"}},
      {"Ethiopian 2019", CalendarKind::Ethiopic, "am", 2019,
       {"2019 መስከረም", "2019 ጥቅምት", "2019 ኅዳር", "2019 ታኅሣሥ", "2019 ጥር", "2019 የካቲት", "2019 መጋቢት",
        "2019 ሚያዝያ", "2019 ግንቦት", "2019 ሰኔ", "2019 ሐምሌ", "2019 ነሐሴ", "2019 ጳጉሜን"}},
      {"Chinese 2025 with its leap sixth month", CalendarKind::Chinese, "zh", 2025,
       {"乙巳 正月", "乙巳 二月", "乙巳 三月", "乙巳 四月", "乙巳 五月", "乙巳 六月", "乙巳 闰六月", "乙巳 七月",
        "乙巳 八月", "乙巳 九月", "乙巳 十月", "乙巳 十一月", "乙巳 腊月"}},
  };
  return cases;
}

std::shared_ptr<const CalendarSystem> Load(CalendarKind kind, const char* language) {
  CalendarLoad load = LoadCalendar(kind, language);
  EXPECT_TRUE(load.calendar) << load.error;
  return std::move(load.calendar);
}

PlannerChoices ChoicesOf(const CalendarCase& c, OutputFormat format) {
  PlannerChoices choices;
  choices.year = c.year;
  choices.format = format;
  choices.calendar = Load(c.kind, c.language);
  choices.alsoCalendars.push_back(Load(CalendarKind::Gregorian, ""));
  return choices;
}

// The texts of every node the walk hands a writer, with their depths.
struct Walked {
  std::vector<int> depths;
  std::vector<std::string> texts;
  std::vector<std::string> months;
};

class RecordingWriter final : public OutlineWriter {
 public:
  void WriteTitleNode(std::string_view rootText) override { Add(0, rootText); }
  void WriteMonthNode(const MonthNode& month) override {
    Add(1, month.heading);
    walked.months.emplace_back(month.heading);
  }
  void WriteDayNode(const DayNode& day) override { Add(2, day.entry); }
  void WriteEventNode(const EventNode& event) override { Add(3, event.text); }
  void WriteOutlineEnd() override {}
  Walked walked;

 private:
  void Add(int depth, std::string_view text) {
    walked.depths.push_back(depth);
    walked.texts.emplace_back(text);
  }
};

Walked Walk(const CalendarCase& c) {
  const FixedDateSeparator separator("/");
  DayEntryFormatter formatter(separator);
  RecordingWriter recorder;
  WriteYear(ChoicesOf(c, OutputFormat::TextOutline), formatter, recorder);
  return recorder.walked;
}

std::string Write(const TemporaryFolder& folder, const CalendarCase& c, OutputFormat format, const std::string& name) {
  const FixedDateSeparator separator("/");
  DayEntryFormatter formatter(separator);
  MemorySink sink;
  const PlannerChoices choices = ChoicesOf(c, format);
  EXPECT_EQ(RefusalOf(choices), std::nullopt) << c.name;
  EXPECT_EQ(WritePlanner(choices, formatter, sink), std::nullopt);
  const std::string path = folder.Path(name);
  WriteFile(path, sink.Bytes());
  return path;
}

bool Missing(const char* program) { return !FindProgram(program).has_value(); }

TEST(CalendarReaders, TheWalkRunsInTheCalendarsMonthsWithTheGregorianDateBeneathEachDay) {
  for (const CalendarCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const Walked walked = Walk(c);
    EXPECT_EQ(walked.months, c.months);
    // A Gregorian date under every day, "21 March 2027" and the like.
    for (std::size_t n = 0; n + 1 < walked.depths.size(); ++n) {
      if (walked.depths[n] == 2) {
        EXPECT_EQ(walked.depths[n + 1], 3) << walked.texts[n];
      }
    }
  }
  EXPECT_EQ(Walk(Cases()[0]).texts[3], "21 March 2027");
}

TEST(CalendarReaders, PandocReadsTheMarkdownAndOpmlAsWalked) {
  if (Missing("pandoc")) GTEST_SKIP() << "pandoc is not installed; scripts/install-deps.sh installs it";
  TemporaryFolder folder;
  for (const CalendarCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const Walked walked = Walk(c);
    for (const auto& [format, reader] :
         {std::pair{OutputFormat::Markdown, "commonmark"}, std::pair{OutputFormat::Opml, "opml-smart"}}) {
      const PandocDocument read = ReadWithPandoc(reader, Write(folder, c, format, "plan"));
      ASSERT_EQ(read.nodes.size(), walked.texts.size());
      for (std::size_t n = 0; n < walked.texts.size(); ++n) {
        EXPECT_EQ(read.nodes[n].depth, walked.depths[n]) << n;
        EXPECT_EQ(read.nodes[n].text, walked.texts[n]) << n;
      }
    }
  }
}

TEST(CalendarReaders, OrgReadsTheOutlineAsWalked) {
  if (Missing("emacs")) GTEST_SKIP() << "emacs is not installed; scripts/install-deps.sh installs it";
  TemporaryFolder folder;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < Cases().size(); ++i)
    files.push_back(Write(folder, Cases()[i], OutputFormat::OrgOutline, "plan" + std::to_string(i) + ".org"));
  const std::map<std::string, std::vector<OrgHeadline>> read = ReadOrgFiles(files);
  for (std::size_t i = 0; i < Cases().size(); ++i) {
    SCOPED_TRACE(Cases()[i].name);
    const Walked walked = Walk(Cases()[i]);
    const std::vector<OrgHeadline>& headlines = read.at(files[i]);
    ASSERT_EQ(headlines.size(), walked.texts.size());
    for (std::size_t n = 0; n < walked.texts.size(); ++n) {
      EXPECT_EQ(headlines[n].level, walked.depths[n] + 1) << n;  // the title is a level-1 headline
      EXPECT_EQ(headlines[n].text, walked.texts[n]) << n;
    }
  }
}

}  // namespace
}  // namespace mwv
