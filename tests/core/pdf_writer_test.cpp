#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "date_separator.h"
#include "day_entry.h"
#include "fake_day_events.h"
#include "fake_pdf_renderer.h"
#include "memory_sink.h"
#include "output_formats.h"
#include "year_walk.h"

namespace mwv {
namespace {

using testing_support::FakePdfRendererSource;
using testing_support::MemorySink;

// The node lines of the fake's drawing: depth, tab, text.
std::vector<std::string> NodeLines(const std::string& drawn) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = drawn.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = drawn.substr(start, end - start);
    if (line.size() > 1 && line[0] >= '0' && line[0] <= '3' && line[1] == '\t') {
      lines.push_back(line.substr(0, line.find('\t', 2)));
    }
  }
  return lines;
}

// The text outline's nodes in the same form: tabs are the depth.
std::vector<std::string> OutlineLines(const std::string& outline) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = outline.find("\r\n", start)) != std::string::npos; start = end + 2) {
    const std::string line = outline.substr(start, end - start);
    const std::size_t depth = line.find_first_not_of('\t');
    lines.push_back(std::to_string(depth) + "\t" + line.substr(depth));
  }
  return lines;
}

class PdfWriterTest : public ::testing::Test {
 protected:
  std::optional<std::string> Write(const PlannerChoices& choices, MemorySink& sink, const PdfRendering& pdf) {
    DayEntryFormatter formatter(separator_);
    return WritePlanner(choices, formatter, sink, &events_, pdf);
  }

  PlannerChoices Choices() const {
    PlannerChoices choices;
    choices.year = 2027;
    choices.startMonth = 9;
    choices.weekNumbers = true;
    choices.highlight = Highlight::Weekend;
    choices.colour = {0x12, 0x34, 0x56};
    choices.datesColour = Rgb{0xAB, 0xCD, 0xEF};
    return choices;
  }

  void SetUp() override {
    events_.Add(CivilDate{2027, 9, 7}, "Term starts").Add(CivilDate{2027, 9, 7}, "Choir").Add(CivilDate{2028, 2, 29}, "Leap day");
  }

  const FixedDateSeparator separator_{"/"};
  testing_support::FakeDayEvents events_;
};

TEST_F(PdfWriterTest, HandsTheRendererTheOutlineNodeForNode) {
  PlannerChoices choices = Choices();
  choices.format = OutputFormat::TextOutline;
  MemorySink outline;
  ASSERT_EQ(Write(choices, outline, {}), std::nullopt);

  choices.format = OutputFormat::Pdf;
  MemorySink pdf;
  ASSERT_EQ(Write(choices, pdf, {FakePdfRendererSource(), "mwvcalgen-cli 9.9"}), std::nullopt);
  ASSERT_EQ(pdf.records.size(), 1u) << "the file goes to the sink whole";
  EXPECT_EQ(pdf.commits, 1);
  EXPECT_EQ(NodeLines(pdf.Bytes()), OutlineLines(outline.Bytes()));
  EXPECT_EQ(pdf.Bytes().rfind("%FAKE-PDF mwvcalgen-cli 9.9\n", 0), 0u);
}

TEST_F(PdfWriterTest, ShadesDaysAsTheOutlineColoursThemAndPassesThePdfChoices) {
  PlannerChoices choices = Choices();
  choices.format = OutputFormat::Pdf;
  choices.pdf.weekStart = 7;
  choices.pdf.paper = PdfPaper::Grid;
  choices.pdf.leftHanded = true;
  choices.pdf.pages = PdfPageKinds{};
  choices.pdf.pages.Add(PdfPageKind::Day);
  choices.pdf.page = {100, 200, 40};
  MemorySink pdf;
  ASSERT_EQ(Write(choices, pdf, {FakePdfRendererSource(), "x"}), std::nullopt);
  const std::string drawn = pdf.Bytes();
  for (const char* line : {
           "choices 0001 100.000 200.000 40.000 7 2 1\n",
           "2\tSaturday 4/9/2027\t2027-09-04 6 #123456\n",    // weekend: the highlight colour
           "2\tSunday 5/9/2027 W36\t2027-09-05 7 #123456\n",  // the week's first day has its number
           "2\tMonday 6/9/2027\t2027-09-06 1\n",              // no highlight
           "2\tTuesday 7/9/2027\t2027-09-07 2 #ABCDEF\n3\tTerm starts\n3\tChoir\n",  // dates colour over it
           "2\tTuesday 29/2/2028\t2028-02-29 2 #ABCDEF\n3\tLeap day\n",
           "names August\n",
       }) {
    EXPECT_NE(drawn.find(line), std::string::npos) << line;
  }
}

// However many dates a day has, the pages get the first of each kind that
// they can show, and the number of the rest.
TEST_F(PdfWriterTest, KeepsADaysFirstDatesOfEachKindAndCountsTheRest) {
  testing_support::FakeDayEvents crowded;
  for (int n = 1; n <= kPdfDayDatesKept + 3; ++n) crowded.Add(CivilDate{2027, 10, 1}, "Note " + std::to_string(n));
  for (int n = 1; n <= kPdfDayDatesKept + 2; ++n) crowded.AddTimed(CivilDate{2027, 10, 1}, "Timed " + std::to_string(n), n, n);
  crowded.Add(CivilDate{2027, 10, 2}, "Next day");
  PlannerChoices choices = Choices();
  choices.format = OutputFormat::Pdf;
  DayEntryFormatter formatter(separator_);
  MemorySink sink;
  ASSERT_EQ(WritePlanner(choices, formatter, sink, &crowded, {FakePdfRendererSource(), "x"}), std::nullopt);
  const std::string drawn = sink.Bytes();
  const std::string last = "3\tNote " + std::to_string(kPdfDayDatesKept) + "\n";
  const std::string lastTimed = "3\tTimed " + std::to_string(kPdfDayDatesKept) + "\n";
  const std::string leftOut = "3\t+5\n2\tSaturday 2/10/2027\t2027-10-02 6 #ABCDEF\n3\tNext day\n";
  EXPECT_NE(drawn.find(last + "3\tTimed 1\n"), std::string::npos) << "the timed ones follow the others kept";
  EXPECT_NE(drawn.find(lastTimed + leftOut), std::string::npos) << "then the count, and the next day whole";
  EXPECT_EQ(drawn.find("Note " + std::to_string(kPdfDayDatesKept + 1)), std::string::npos);
  EXPECT_EQ(drawn.find("Timed " + std::to_string(kPdfDayDatesKept + 1)), std::string::npos);
}

// A renderer that cannot be had, or fails, leaves nothing written and says why.
TEST_F(PdfWriterTest, AFailedRendererWritesNothingAndSaysWhy) {
  struct Case {
    const char* name;
    PdfRendererSource source;
    std::string says;
  };
  const std::vector<Case> cases{
      {"load fails", FakePdfRendererSource(std::nullopt, "libcairo is missing; install libcairo2"),
       "Could not make PDF pages: libcairo is missing; install libcairo2; nothing was written."},
      {"render fails", FakePdfRendererSource("no font for the script"),
       "Could not make PDF pages: no font for the script; nothing was written."},
      {"no renderer in this build", nullptr, "This program was built without PDF pages; nothing was written."},
  };
  for (const Case& c : cases) {
    PlannerChoices choices = Choices();
    choices.format = OutputFormat::Pdf;
    MemorySink sink;
    const std::optional<std::string> failure = Write(choices, sink, {c.source, "x"});
    ASSERT_TRUE(failure) << c.name;
    EXPECT_EQ(failure->rfind(c.says, 0), 0u) << c.name << ": " << *failure;
    EXPECT_TRUE(sink.records.empty()) << c.name;
    EXPECT_EQ(sink.commits, 0) << c.name << ": an uncommitted file leaves the target as it was";
  }
}

}  // namespace
}  // namespace mwv
