#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "dates_test_support.h"
#include "plain_list.h"

namespace mwv {
namespace {

using testing::ElementsAre;
using testing_support::Listing;

struct Read {
  std::optional<SpecialDates> dates;
  std::string error;
};

Read ReadList(const std::string& text, PlannerSpan span = {2027, 9}) {
  SpecialDatesBuilder builder(span);
  const std::uint32_t file = builder.AddFile("dates.txt");
  if (auto error = ReadPlainList(text, file, builder)) return Read{std::nullopt, *error};
  return Read{std::move(builder).Build(), {}};
}

TEST(PlainList, PutsEveryYearAndOnceDatesOnTheirDaysOfTheSpan) {
  const Read read = ReadList(
      "09-01 First day\n"
      "01-15 Every year\n"
      "2028-01-15 Once in 2028\n"
      "2027-01-15 Before the span\n"
      "2028-09-01 After the span\n"
      "08-31 Last day\n"
      "2027-09-01 Once on the first day\n");
  ASSERT_TRUE(read.dates) << read.error;
  EXPECT_THAT(Listing(*read.dates), ElementsAre("2027-09-01 First day | Once on the first day",
                                                "2028-01-15 Every year | Once in 2028", "2028-08-31 Last day"));
}

// A yearly 29 February is on 28 February in common years, saying so; a date
// of one year is only on its day.
TEST(PlainList, KeepsAYearlyLeapDayOn28FebruaryOfCommonYears) {
  struct Case {
    PlannerSpan span;
    const char* shown;
  };
  for (const Case& c : {Case{{2027, 1}, "2027-02-28 Leap (02-29)"}, Case{{2028, 1}, "2028-02-29 Leap"},
                        Case{{2027, 9}, "2028-02-29 Leap"}, Case{{2026, 9}, "2027-02-28 Leap (02-29)"},
                        Case{{2027, 3}, "2028-02-29 Leap"}, Case{{2028, 3}, "2029-02-28 Leap (02-29)"},
                        Case{{2100, 1}, "2100-02-28 Leap (02-29)"}, Case{{1999, 6}, "2000-02-29 Leap"}}) {
    const Read read = ReadList("02-29 Leap\n", c.span);
    ASSERT_TRUE(read.dates) << read.error;
    EXPECT_THAT(Listing(*read.dates), ElementsAre(c.shown)) << c.span.year << "/" << c.span.startMonth;
  }
  // Beside a date of 28 February, in the order of the lines.
  const Read both = ReadList("02-29 Leap\n02-28 Eve\n2028-02-29 Once\n", {2027, 1});
  ASSERT_TRUE(both.dates) << both.error;
  EXPECT_THAT(Listing(*both.dates), ElementsAre("2027-02-28 Leap (02-29) | Eve"));
  const Read once = ReadList("2028-02-29 Once\n", {2028, 1});
  ASSERT_TRUE(once.dates);
  EXPECT_THAT(Listing(*once.dates), ElementsAre("2028-02-29 Once"));
}

TEST(PlainList, SkipsCommentsAndBlankLinesAndTakesAByteOrderMarkAndCrLf) {
  const Read read = ReadList(
      "\xEF\xBB\xBF# our dates\r\n\r\n \t \r\n12-25\tChristmas Day  \r\n#12-26 Boxing Day\r\n12-31 Zoë's party");
  ASSERT_TRUE(read.dates) << read.error;
  EXPECT_THAT(Listing(*read.dates), ElementsAre("2027-12-25 Christmas Day", "2027-12-31 Zoë's party"));
  const auto christmas = read.dates->On(CivilDate{2027, 12, 25});
  ASSERT_EQ(christmas.size(), 1u);
  EXPECT_EQ(christmas[0].event->kind, DayEventKind::AllDay);
  EXPECT_EQ(read.dates->Where(*christmas[0].event), "dates.txt, line 4");
  EXPECT_EQ(read.dates->Where(*read.dates->On(CivilDate{2027, 12, 31})[0].event), "dates.txt, line 6");
}

TEST(PlainList, AnEmptyFileHasNoDates) {
  for (const char* text : {"", "\xEF\xBB\xBF", "\n\n", "# only a comment"}) {
    const Read read = ReadList(text);
    ASSERT_TRUE(read.dates) << read.error;
    EXPECT_THAT(Listing(*read.dates), ElementsAre());
  }
}

struct BadLine {
  const char* name;
  const char* line;
  const char* message;  // after "dates.txt, line 2: "
};
void PrintTo(const BadLine& c, std::ostream* out) { *out << c.name; }

class PlainListBadLines : public testing::TestWithParam<BadLine> {};

TEST_P(PlainListBadLines, FailWithTheFileLineAndWhatWasExpected) {
  const Read read = ReadList(std::string("01-01 New Year\n") + GetParam().line + "\n03-01 never reached\n");
  EXPECT_FALSE(read.dates);
  EXPECT_EQ(read.error, std::string("dates.txt, line 2: ") + GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    PlainList, PlainListBadLines,
    testing::Values(
        BadLine{"ThirtyFirstOfApril", "04-31 x", "04-31 is not a date; expected MM-DD text or YYYY-MM-DD text"},
        BadLine{"LeapDayOfACommonYear", "2027-02-29 x",
                "2027-02-29 is not a date; expected MM-DD text or YYYY-MM-DD text"},
        BadLine{"MonthThirteen", "13-01 x", "13-01 is not a date; expected MM-DD text or YYYY-MM-DD text"},
        BadLine{"MonthZero", "00-05 x", "00-05 is not a date; expected MM-DD text or YYYY-MM-DD text"},
        BadLine{"DayZero", "2027-05-00 x", "2027-05-00 is not a date; expected MM-DD text or YYYY-MM-DD text"},
        BadLine{"NoText", "12-25", "12-25 has no text; expected MM-DD text or YYYY-MM-DD text"},
        BadLine{"OnlyBlanksAfterTheDate", "2027-12-25 \t ",
                "2027-12-25 has no text; expected MM-DD text or YYYY-MM-DD text"},
        BadLine{"Slashes", "12/25 x", "expected MM-DD text or YYYY-MM-DD text"},
        BadLine{"OneDigitMonth", "1-05 x", "expected MM-DD text or YYYY-MM-DD text"},
        BadLine{"TextTouchingTheDate", "12-25x", "expected MM-DD text or YYYY-MM-DD text"},
        BadLine{"IndentedDate", " 12-25 x", "expected MM-DD text or YYYY-MM-DD text"},
        BadLine{"TwoDigitYear", "27-12-25 x", "expected MM-DD text or YYYY-MM-DD text"},
        BadLine{"TextOnly", "Christmas", "expected MM-DD text or YYYY-MM-DD text"},
        BadLine{"CutUtf8", "12-25 caf\xC3", "the text is not valid UTF-8"},
        BadLine{"OverlongUtf8", "12-25 \xC0\xAF", "the text is not valid UTF-8"},
        BadLine{"Surrogate", "12-25 \xED\xA0\x80", "the text is not valid UTF-8"},
        BadLine{"Bell", "12-25 a\x07z", "the text holds the control character U+0007"},
        BadLine{"TabInText", "12-25 a\tz", "the text holds the control character U+0009"},
        BadLine{"LoneCarriageReturn", "12-25 a\rz", "the text holds the control character U+000D"},
        BadLine{"C1NextLine", "12-25 a\xC2\x85z", "the text holds the control character U+0085"}),
    [](const testing::TestParamInfo<BadLine>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace mwv
