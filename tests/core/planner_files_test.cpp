#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "calendar.h"
#include "hex_bytes.h"
#include "memory_sink.h"
#include "model_file_writer.h"
#include "month_heading.h"
#include "outline_writer.h"
#include "text_outline_writer.h"
#include "year_walk.h"

namespace mwv {
namespace {

using testing_support::MemorySink;

using testing_support::Hex;

// The worked example: Diary 2005, full weekday name before D/M/YYYY, heading
// form 3, Mondays in aqua, separator "/".
class PlannerFile : public testing::Test {
 protected:
  PlannerFile() { choices.year = 2005; }

  MemorySink Write() {
    MemorySink sink;
    DayEntryFormatter formatter(separator);
    EXPECT_EQ(WritePlanner(choices, formatter, sink), std::nullopt);
    return sink;
  }

  FixedDateSeparator separator{"/"};
  PlannerChoices choices;
};

TEST_F(PlannerFile, TextOutlineHasTheExampleLines) {
  choices.format = OutputFormat::TextOutline;
  const MemorySink sink = Write();
  ASSERT_EQ(sink.records.size(), 378u);  // one write per line
  EXPECT_EQ(sink.Bytes().size(), 7884u);
  const auto line = [&](std::size_t number) { return sink.records[number - 1]; };
  EXPECT_EQ(line(1), "Diary 2005\r\n");
  EXPECT_EQ(line(2), "\t2005 January\r\n");
  EXPECT_EQ(line(3), "\t\tSaturday 1/1/2005\r\n");
  EXPECT_EQ(line(4), "\t\tSunday 2/1/2005\r\n");
  EXPECT_EQ(line(5), "\t\tMonday 3/1/2005\r\n");
  EXPECT_EQ(line(33), "\t\tMonday 31/1/2005\r\n");
  EXPECT_EQ(line(34), "\t2005 February\r\n");
  EXPECT_EQ(line(35), "\t\tTuesday 1/2/2005\r\n");
  EXPECT_EQ(line(378), "\t\tSaturday 31/12/2005\r\n");
}

TEST_F(PlannerFile, TextOutlineOfALeapYear) {
  choices.format = OutputFormat::TextOutline;
  choices.year = 2004;
  const MemorySink sink = Write();
  EXPECT_EQ(sink.records.size(), 379u);
  EXPECT_EQ(sink.Bytes().size(), 7904u);
}

TEST_F(PlannerFile, TextOutlineIgnoresTheHighlightAndShowsEmptyEntries) {
  choices.format = OutputFormat::TextOutline;
  const std::string monday = Write().Bytes();
  choices.highlight = Highlight::Weekend;
  choices.colour = {0xFF, 0, 0};
  EXPECT_EQ(Write().Bytes(), monday);

  choices.weekdayPlacement = WeekdayPlacement::None;
  choices.dateLayout = DateLayout::Unselected;
  choices.title = TitleChoice::None;
  const MemorySink sink = Write();
  EXPECT_EQ(sink.records[0], "2005\r\n");
  EXPECT_EQ(sink.records[2], "\t\t\r\n");
  EXPECT_EQ(sink.records.back(), "\t\t\r\n");
}

TEST_F(PlannerFile, ModelFileHasTheExampleRecords) {
  const MemorySink sink = Write();
  ASSERT_EQ(sink.records.size(), 379u);  // one write per record and one for the end
  EXPECT_EQ(sink.Bytes().size(), 7613u);
  const auto& r = sink.records;
  EXPECT_EQ(Hex(r[0]), "9F 32 00 0A 44 69 61 72 79 20 32 30 30 35");
  EXPECT_EQ(Hex(r[1]), "01 0C 32 30 30 35 20 4A 61 6E 75 61 72 79");
  EXPECT_EQ(Hex(r[2]), "01 11 53 61 74 75 72 64 61 79 20 31 2F 31 2F 32 30 30 35");
  EXPECT_EQ(Hex(r[3]), "00 0F 53 75 6E 64 61 79 20 32 2F 31 2F 32 30 30 35");
  EXPECT_EQ(Hex(r[4]), "00 81 00 00 00 00 00 FF FF 00 0F 4D 6F 6E 64 61 79 20 33 2F 31 2F 32 30 30 35");
  EXPECT_EQ(Hex(r[5]), "00 10 54 75 65 73 64 61 79 20 34 2F 31 2F 32 30 30 35");
  EXPECT_EQ(Hex(r[33]), "FF 0D 32 30 30 35 20 46 65 62 72 75 61 72 79");
  EXPECT_EQ(Hex(r[34]), "01 10 54 75 65 73 64 61 79 20 31 2F 32 2F 32 30 30 35");
  EXPECT_EQ(Hex(r.back()), "02");
  EXPECT_EQ(std::count_if(r.begin(), r.end(), [](const std::string& s) { return s.size() > 1 && s[1] == '\x81'; }), 52);
}

TEST_F(PlannerFile, DayOnlyLayoutPutsAZeroByteAfterTheLength) {
  choices.dateLayout = DateLayout::Day;
  const MemorySink sink = Write();
  EXPECT_EQ(Hex(sink.records[2]), "01 0A 00 53 61 74 75 72 64 61 79 20 31");
  EXPECT_EQ(Hex(sink.records[4]), "00 81 00 00 00 00 00 FF FF 00 08 00 4D 6F 6E 64 61 79 20 33");
  EXPECT_EQ(Hex(sink.records[1]), "01 0C 32 30 30 35 20 4A 61 6E 75 61 72 79");  // months never get it
}

TEST_F(PlannerFile, ModelFileLevelStepsFollowTheCalendar) {
  choices.year = 2004;
  const MemorySink sink = Write();
  const auto& r = sink.records;
  ASSERT_EQ(r.size(), 1u + 12u + 366u + 1u);
  std::size_t next = 1;
  for (int month = 1; month <= 12; ++month) {
    EXPECT_EQ(static_cast<unsigned char>(r[next++][0]), month == 1 ? 0x01 : 0xFF) << month;
    const int days = month == 2 ? 29 : DaysInMonth[static_cast<std::size_t>(month)];
    for (int day = 1; day <= days; ++day) {
      EXPECT_EQ(static_cast<unsigned char>(r[next++][0]), day == 1 ? 0x01 : 0x00) << month << "/" << day;
    }
  }
  EXPECT_EQ(next, r.size() - 1);
}

TEST_F(PlannerFile, HighlightMarksExactlyTheChosenWeekdays) {
  struct Case {
    Highlight highlight;
    std::vector<std::string> marked;
  };
  const std::vector<Case> cases{{Highlight::None, {}},           {Highlight::Unselected, {}},
                                {Highlight::Monday, {"Monday"}}, {Highlight::Saturday, {"Saturday"}},
                                {Highlight::Sunday, {"Sunday"}}, {Highlight::Weekend, {"Saturday", "Sunday"}}};
  for (const Case& c : cases) {
    choices.highlight = c.highlight;
    for (const std::string& record : Write().records) {
      if (record.size() < 2 || record[0] == '\x9F' || record.find("2005 ") != std::string::npos) continue;
      const bool marked = record[1] == '\x81';
      const bool wanted = std::any_of(c.marked.begin(), c.marked.end(),
                                      [&](const std::string& day) { return record.find(day) != std::string::npos; });
      EXPECT_EQ(marked, wanted) << static_cast<int>(c.highlight) << ": " << record.substr(record.size() > 20 ? 11 : 2);
    }
  }
}

TEST_F(PlannerFile, HighlightCarriesTheChosenColour) {
  choices.colour = {0xFF, 0x00, 0x00};
  EXPECT_EQ(Hex(Write().records[4].substr(1, 9)), "81 00 00 00 00 FF 00 00 00");
  choices.colour = {0x12, 0x34, 0x56};
  EXPECT_EQ(Hex(Write().records[4].substr(1, 9)), "81 00 00 00 00 12 34 56 00");
}

TEST_F(PlannerFile, EmptyEntriesAreJustStepAndLength) {
  choices.weekdayPlacement = WeekdayPlacement::None;
  choices.dateLayout = DateLayout::Unselected;
  choices.highlight = Highlight::None;
  const MemorySink sink = Write();
  EXPECT_EQ(Hex(sink.records[2]), "01 00");
  EXPECT_EQ(Hex(sink.records[3]), "00 00");
}

TEST_F(PlannerFile, FebruaryFollowsTheLeapRule) {
  choices.format = OutputFormat::TextOutline;
  for (const auto& [year, days] : {std::pair{2004, 29}, {2005, 28}, {2000, 29}, {1900, 28}, {2100, 28}}) {
    choices.year = year;
    const MemorySink sink = Write();
    const auto february = std::find_if(sink.records.begin(), sink.records.end(),
                                       [](const std::string& s) { return s.find("February") != std::string::npos; });
    const auto march = std::find_if(february, sink.records.end(),
                                    [](const std::string& s) { return s.find("March") != std::string::npos; });
    EXPECT_EQ(march - february - 1, days) << year;
  }
}

TEST(RootText, IsTheTitleAndYearOrTheYearAlone) {
  PlannerChoices choices;
  choices.year = 2005;
  EXPECT_EQ(RootText(choices), "Diary 2005");
  choices.title = TitleChoice::YearPlanner;
  choices.titleText = "Year planner";
  EXPECT_EQ(RootText(choices), "Year planner 2005");
  choices.title = TitleChoice::None;
  EXPECT_EQ(RootText(choices), "2005");
  choices.title = TitleChoice::Unselected;
  EXPECT_EQ(RootText(choices), "2005");
}

TEST(MonthHeading, GivesTheTwelveForms) {
  struct Case {
    int form;
    const char* january;
    const char* october;
  };
  for (const Case& c :
       {Case{0, "2005-1", "2005-10"}, Case{1, "2005-01", "2005-10"}, Case{2, "2005 Jan", "2005 Oct"},
        Case{3, "2005 January", "2005 October"}, Case{4, "2005-1", "2005-10"}, Case{5, "2005-1", "2005-10"},
        Case{6, "2005 Jan", "2005 Oct"}, Case{7, "2005 January", "2005 October"}, Case{8, "1-2005", "10-2005"},
        Case{9, "1-2005", "10-2005"}, Case{10, "Jan 2005", "Oct 2005"}, Case{11, "January 2005", "October 2005"}}) {
    EXPECT_EQ(MonthHeading(HeadingForm{c.form}, 1, "2005"), c.january) << c.form;
    EXPECT_EQ(MonthHeading(HeadingForm{c.form}, 10, "2005"), c.october) << c.form;
  }
}

TEST(MonthHeading, YearTextFollowsTheYearList) {
  EXPECT_EQ(HeadingYearText(2005, YearFormat::TwoDigit), "05");
  EXPECT_EQ(HeadingYearText(2005, YearFormat::None), "2005");
  EXPECT_EQ(HeadingYearText(2005, YearFormat::FourDigit), "2005");
  EXPECT_EQ(HeadingYearText(2005, YearFormat::Unselected), "2005");
  EXPECT_EQ(MonthHeading(HeadingForm{8}, 1, HeadingYearText(2005, YearFormat::TwoDigit)), "1-05");
  EXPECT_EQ(MonthHeading(HeadingForm{11}, 1, HeadingYearText(2005, YearFormat::TwoDigit)), "January 05");
}

TEST(TextOutlineWriter, RefusesALineLongerThanARecord) {
  MemorySink sink;
  TextOutlineWriter writer(sink);
  writer.WriteEventNode({std::string(1019, 'x')});
  EXPECT_EQ(sink.records.at(0).size(), 1024u);
  EXPECT_EQ(sink.records.at(0).substr(1019), "xxx\r\n");
  EXPECT_THROW(writer.WriteEventNode({std::string(1020, 'x')}), std::length_error);
  // Nothing of the refused line is left to start the next one.
  writer.WriteTitleNode("");
  ASSERT_EQ(sink.records.size(), 2u);
  EXPECT_EQ(sink.records.at(1), "\r\n");
}

TEST(ModelFileWriter, RefusesATextItCannotStoreTheLengthOf) {
  MemorySink sink;
  ModelFileWriter writer(sink, false);
  writer.WriteTitleNode(std::string(255, 'x'));
  EXPECT_EQ(sink.records.at(0).size(), 4u + 255u);
  EXPECT_THROW(writer.WriteTitleNode(std::string(256, 'x')), std::length_error);
  EXPECT_EQ(sink.records.size(), 1u);
}

}  // namespace
}  // namespace mwv
