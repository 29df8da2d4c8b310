// Day pages read back: timed events at their hours (pdftotext -bbox), the
// dates listed above the schedule, a crowded day's "+N", holidays in bold
// (pypdf), the schedule's labels for the hours and clock chosen, and pages
// that stay where they are whatever the dates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "calendar.h"
#include "external_program.h"
#include "fake_day_events.h"
#include "page_geometry.h"
#include "rendered_pdf.h"

namespace mwv {
namespace {

using namespace testing_support;

PlannerChoices DaysOnly(int year) {
  PlannerChoices choices = Choices(year);
  choices.pdf.pages = PdfPageKinds();
  choices.pdf.pages.Add(PdfPageKind::Day);
  return choices;
}

// Week and day pages: the ones a day's dates show on.
PlannerChoices WeeksAndDays(int year) {
  PlannerChoices choices = DaysOnly(year);
  choices.pdf.pages.Add(PdfPageKind::Week);
  return choices;
}

constexpr int kWeeksOf2027 = 53;

// A day of 2027.
int DayPage(CivilDate date) {
  return 1 + kWeeksOf2027 + static_cast<int>(date.DayCount() - CivilDate{2027, 1, 1}.DayCount());
}

const FakeDayEvents& BusyDates() {
  static const FakeDayEvents events = [] {
    FakeDayEvents added;
    added.Add(CivilDate{2027, 8, 6}, "Foundersday", {{}, DayEventKind::Holiday}).Add(CivilDate{2027, 8, 6}, "Anniversary");
    added.AddTimed(CivilDate{2027, 8, 6}, "Breakfast", 6 * 60, 6 * 60 + 45).AddTimed(CivilDate{2027, 8, 6}, "Review", 14 * 60, 15 * 60);
    for (int n = 1; n <= 10; ++n) added.Add(CivilDate{2027, 6, 17}, "Crowd" + std::to_string(n));
    return added;
  }();
  return events;
}

const RenderedPdf& BusyDays() {
  static const RenderedPdf pdf(WeeksAndDays(2027), EnglishNames(), &BusyDates());
  return pdf;
}

const Word& Only(const std::vector<Word>& words, const std::string& text) {
  const auto found = std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.text == text; });
  if (found == words.end()) throw std::runtime_error("no word " + text);
  EXPECT_EQ(std::count_if(words.begin(), words.end(), [&](const Word& w) { return w.text == text; }), 1) << text;
  return *found;
}

// The schedule's hour labels from top to bottom: the words at the body's left
// edge below the day's heading, a line's words joined.
std::vector<std::string> HourLabels(const std::vector<Word>& words, const PdfChoices& choices, const Word& heading) {
  const pdf::PageGeometry geometry(choices);
  std::map<int, std::string> lines;
  for (const Word& word : words) {
    if (word.yMin <= heading.yMax || word.xMax > geometry.body.x + geometry.body.w * 0.12) continue;
    std::string& line = lines[static_cast<int>(word.yMin)];
    line += (line.empty() ? "" : " ") + word.text;
  }
  std::vector<std::string> labels;
  for (const auto& [y, line] : lines) labels.push_back(line);
  return labels;
}

TEST(PdfDayPage, ATimedEventStandsAtItsHourAndOneBeforeTheHoursAboveThem) {
  const RenderedPdf& pdf = BusyDays();
  const std::vector<Word> words = PageWords(pdf.Path(), DayPage(CivilDate{2027, 8, 6}));
  const Word& review = Only(words, "Review");
  const Word& reviewTime = Only(words, "14:00\u201315:00");
  // The labels are the words "14" and "15" left of the event.
  std::vector<Word> labels;
  std::copy_if(words.begin(), words.end(), std::back_inserter(labels),
               [&](const Word& w) { return w.xMax < reviewTime.xMin; });
  const Word& fourteen = Only(labels, "14");
  const Word& fifteen = Only(labels, "15");
  const Word& seven = Only(labels, "7");
  for (const Word* word : {&review, &reviewTime}) {
    EXPECT_GE(word->yMin, fourteen.yMin - 0.5) << word->text;
    EXPECT_LE(word->yMax, fifteen.yMin) << word->text;
  }
  // 06:00 is before the hours: it is listed, with its times, above them.
  const Word& breakfast = Only(words, "Breakfast");
  const Word& breakfastTime = Only(words, "06:00\u201306:45");
  EXPECT_LT(breakfast.yMax, seven.yMin);
  EXPECT_LT(breakfastTime.yMax, seven.yMin);
  EXPECT_NEAR(breakfastTime.yMin, breakfast.yMin, 1);
  // The dates without times are listed there too.
  EXPECT_LT(Only(words, "Foundersday").yMax, seven.yMin);
  EXPECT_LT(Only(words, "Anniversary").yMax, seven.yMin);
}

TEST(PdfDayPage, ACrowdedDayStaysOnePageAndCountsWhatItLeavesOut) {
  const RenderedPdf& pdf = BusyDays();
  ASSERT_EQ(pdf.PageCount(), kWeeksOf2027 + 365);
  std::set<std::string> shown;
  std::string more;
  for (const Word& word : PageWords(pdf.Path(), DayPage(CivilDate{2027, 6, 17}))) {
    if (word.text.rfind("Crowd", 0) == 0) shown.insert(word.text);
    if (word.text[0] == '+') more = word.text;
  }
  ASSERT_FALSE(shown.empty());
  ASSERT_LT(shown.size(), 10U);
  // The first ones in order, then "+N" for all the rest.
  for (std::size_t n = 1; n <= shown.size(); ++n) EXPECT_TRUE(shown.count("Crowd" + std::to_string(n))) << n;
  EXPECT_EQ(more, std::string(1, '+').append(std::to_string(10 - shown.size())));
  // The day after is not crowded: nothing left out there.
  for (const Word& word : PageWords(pdf.Path(), DayPage(CivilDate{2027, 6, 18}))) EXPECT_NE(word.text[0], '+') << word.text;
}

// Events at one time side by side keep their names whole; what has no room
// is counted in the hour it starts in, and the planner's first 200 timed
// dates of a day leave the later slots their own counts.
struct CrowdCase {
  const char* name;
  int atTen;         // events from 10:00 to 11:00
  int atHalfPastNine; // events from 21:30 to 22:00
  bool allTenShown;
};
void PrintTo(const CrowdCase& c, std::ostream* out) { *out << c.name; }

class PdfCrowdedSchedule : public testing::TestWithParam<CrowdCase> {};

TEST_P(PdfCrowdedSchedule, ShowsTheNamesOrCountsThemInTheirHour) {
  const CrowdCase& c = GetParam();
  FakeDayEvents events;
  for (int n = 1; n <= c.atTen; ++n) events.AddTimed(CivilDate{2027, 8, 6}, "Meeting " + std::to_string(n), 600, 660);
  for (int n = 1; n <= c.atHalfPastNine; ++n) events.AddTimed(CivilDate{2027, 8, 6}, "Late" + std::to_string(n), 1290, 1320);
  const RenderedPdf pdf(DaysOnly(2027), EnglishNames(), &events, RenderedPdf::Reading::FileOnly);
  const std::vector<Word> words = PageWords(pdf.Path(), 1 + static_cast<int>(CivilDate{2027, 8, 6}.DayCount() -
                                                                               CivilDate{2027, 1, 1}.DayCount()));
  const auto label = [&](const char* hour) {
    for (const Word& word : words)
      if (word.text == hour && word.xMin < 80) return word.yMin;
    ADD_FAILURE() << "no label " << hour;
    return 0.0;
  };
  const double ten = label("10"), eleven = label("11"), nine = label("21");
  std::set<int> meetings;
  std::vector<Word> counts;
  for (std::size_t w = 0; w < words.size(); ++w) {
    const Word& word = words[w];
    if (word.text.rfind("Meetin", 0) == 0) {
      // The name whole: the word, and its number after it.
      EXPECT_EQ(word.text, "Meeting");
      ASSERT_LT(w + 1, words.size());
      const std::string& number = words[w + 1].text;
      ASSERT_EQ(number.find_first_not_of("0123456789"), std::string::npos) << "a name cut: " << number;
      meetings.insert(std::stoi(number));
      EXPECT_GE(word.yMin, ten - 1);
      EXPECT_LE(word.yMax, eleven + 1);
    }
    if (word.text[0] == '+') counts.push_back(word);
  }
  if (c.allTenShown) {
    EXPECT_EQ(static_cast<int>(meetings.size()), c.atTen);
    EXPECT_TRUE(counts.empty()) << counts.front().text;
    return;
  }
  ASSERT_GE(meetings.size(), 3U);
  // The first ones whole, and the rest counted in their hour, not above the schedule.
  for (int n = 1; n <= static_cast<int>(meetings.size()); ++n) EXPECT_TRUE(meetings.count(n)) << n;
  int counted = 0, countedLate = 0;
  for (const Word& count : counts) {
    EXPECT_GE(count.yMin, ten - 1) << count.text << " above the schedule";
    if (count.yMin < eleven) counted += std::stoi(count.text.substr(1));
    if (count.yMin > nine) countedLate += std::stoi(count.text.substr(1));
  }
  // Past the 200 the planner keeps, the 10:00 ones it left out are counted there too.
  EXPECT_EQ(counted, c.atTen - static_cast<int>(meetings.size()));
  // All those at 21:30 came after the 200: counted in their own slot.
  EXPECT_EQ(countedLate, c.atHalfPastNine) << "21:30 looks empty";
}

INSTANTIATE_TEST_SUITE_P(Crowds, PdfCrowdedSchedule,
                         testing::Values(CrowdCase{"SixAllShowTheirNames", 6, 0, true},
                                         CrowdCase{"FortyShowSomeAndCountTheRestThere", 40, 0, false},
                                         CrowdCase{"MoreThanThePlannerKeepsCountEachSlot", 229, 46, false}),
                         [](const testing::TestParamInfo<CrowdCase>& param) { return std::string(param.param.name); });

// A night schedule: the next day's date where midnight crosses it, the next
// morning's events after it, and the day's own events before its hours
// listed above it as far as there is room, the rest counted at its start.
TEST(PdfDayPage, ANightScheduleMarksMidnightAndCountsTheDaysEventsAtItsStart) {
  FakeDayEvents events;
  for (int n = 1; n <= 13; ++n) events.AddTimed(CivilDate{2027, 8, 6}, "Chore " + std::to_string(n), 8 * 60 + n * 30, 9 * 60 + n * 30);
  events.AddTimed(CivilDate{2027, 8, 6}, "Late show", 23 * 60, 23 * 60 + 30).AddTimed(CivilDate{2027, 8, 7}, "Night bus", 60, 120);
  PlannerChoices choices = DaysOnly(2027);
  choices.pdf.hours = {true, 20, 4, 30};
  const RenderedPdf pdf(choices, EnglishNames(), &events, RenderedPdf::Reading::FileOnly);
  const std::vector<Word> words =
      PageWords(pdf.Path(), 1 + static_cast<int>(CivilDate{2027, 8, 6}.DayCount() - CivilDate{2027, 1, 1}.DayCount()));
  const auto label = [&](const char* hour) {
    for (const Word& word : words)
      if (word.text == hour && word.xMin < 80) return word;
    throw std::runtime_error(std::string("no label ") + hour);
  };
  const Word eight = label("20"), midnight = label("0"), one = label("1"), two = label("2");
  const Word& next = Only(words, "Sat");
  EXPECT_GE(next.yMin, midnight.yMin - 1);
  EXPECT_LT(next.yMax, one.yMin);
  EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const Word& w) {
    return w.text == "7" && std::abs(w.yMin - next.yMin) < 1 && w.xMin > next.xMax;
  }));
  const Word& bus = Only(words, "bus");
  EXPECT_GE(bus.yMin, one.yMin - 1);
  EXPECT_LT(bus.yMax, two.yMin);
  // Each chore listed, or counted at the schedule's start: none lost.
  int listed = 0;
  for (const Word& word : words) listed += word.text == "Chore" ? 1 : 0;
  const Word& up = Only(words, "\u2191");
  EXPECT_GE(up.yMin, eight.yMin - 2);
  EXPECT_LT(up.yMax, label("21").yMin);
  const auto count = std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.text[0] == '+'; });
  ASSERT_NE(count, words.end());
  EXPECT_NEAR(count->yMin, up.yMin, 2);
  EXPECT_EQ(listed + std::stoi(count->text.substr(1)), 13) << listed << " listed";
  EXPECT_GE(listed, 5);
}

TEST(PdfDayPage, AHolidayStandsOutInBoldAndOtherDatesDoNot) {
  const RenderedPdf& pdf = BusyDays();
  const std::map<std::string, std::string> fonts = TextFonts(pdf.Path(), DayPage(CivilDate{2027, 8, 6}));
  ASSERT_TRUE(fonts.count("Foundersday")) << "no holiday text on the page";
  ASSERT_TRUE(fonts.count("Anniversary"));
  EXPECT_NE(fonts.at("Foundersday").find("Bold"), std::string::npos) << fonts.at("Foundersday");
  EXPECT_EQ(fonts.at("Anniversary").find("Bold"), std::string::npos) << fonts.at("Anniversary");
}

// Only a public holiday of the whole day is bold; a bank or optional day is
// not, and one from a time of its day shows the time, on the day and week pages.
TEST(PdfDayPage, OnlyAPublicHolidayOfTheWholeDayIsBold) {
  FakeDayEvents events;
  const auto holiday = [](bool isPublic, int from) {
    DayEvent shown{{}, DayEventKind::Holiday};
    shown.holiday = {isPublic, static_cast<std::int16_t>(from)};
    return shown;
  };
  // Bold between the others: pypdf reads runs of one font as one text.
  events.Add(CivilDate{2027, 12, 24}, "Eve", holiday(false, 14 * 60))
      .Add(CivilDate{2027, 12, 24}, "Founding", holiday(true, 0))
      .Add(CivilDate{2027, 12, 24}, "Banks", holiday(false, 0))
      .Add(CivilDate{2027, 12, 24}, "Liberation", holiday(true, 0))
      .Add(CivilDate{2027, 12, 24}, "Parade", holiday(true, 18 * 60 + 30));
  const RenderedPdf pdf(WeeksAndDays(2027), EnglishNames(), &events, RenderedPdf::Reading::FileOnly);
  const std::map<std::string, std::string> fonts = TextFonts(pdf.Path(), DayPage(CivilDate{2027, 12, 24}));
  for (const char* text : {"Founding", "Banks", "14:00\u2013 Eve", "18:30\u2013 Parade"})
    ASSERT_TRUE(fonts.count(text)) << text << " is not on the page";
  EXPECT_NE(fonts.at("Founding").find("Bold"), std::string::npos) << fonts.at("Founding");
  for (const char* text : {"Banks", "14:00\u2013 Eve", "18:30\u2013 Parade"})
    EXPECT_EQ(fonts.at(text).find("Bold"), std::string::npos) << text << ": " << fonts.at(text);
  // The week page of 24 December, the 51st.
  const std::map<std::string, std::string> week = TextFonts(pdf.Path(), 52);
  ASSERT_TRUE(week.count("14:00\u2013 Eve"));
  EXPECT_EQ(week.at("Banks").find("Bold"), std::string::npos) << week.at("Banks");
  EXPECT_NE(week.at("Founding").find("Bold"), std::string::npos) << week.at("Founding");
}

struct LabelsCase {
  const char* name;
  const char* language;  // nullptr: the built-in English
  PdfHours hours;
  PdfClock clock;
  std::vector<std::string> labels;
};
void PrintTo(const LabelsCase& c, std::ostream* out) { *out << c.name; }

class PdfScheduleLabels : public testing::TestWithParam<LabelsCase> {};

TEST_P(PdfScheduleLabels, FollowTheHoursAndTheClock) {
  const LabelsCase& c = GetParam();
  PlannerChoices choices = DaysOnly(2027);
  choices.pdf.hours = c.hours;
  choices.pdf.clock = c.clock;
  const RenderedPdf pdf(choices, NamesOf(c.language), nullptr);
  const std::vector<Word> words = PageWords(pdf.Path(), 2);
  const Word& heading =
      Only(words, pdf.Planner().months[0].days[1].entry.substr(pdf.Planner().months[0].days[1].entry.rfind(' ') + 1));
  EXPECT_EQ(HourLabels(words, choices.pdf, heading), c.labels);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PdfScheduleLabels,
    testing::Values(LabelsCase{"SevenToTenByDefault",
                               nullptr,
                               {},
                               PdfClock::Language,
                               {"7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21"}},
                    LabelsCase{"PastMidnight",
                               nullptr,
                               {true, 20, 4, 15},
                               PdfClock::Language,
                               {"20", "21", "22", "23", "0", "1", "2", "3"}},
                    LabelsCase{"TwelveHoursForUsEnglish",
                               "en-US",
                               {true, 7, 13, 60},
                               PdfClock::Language,
                               {"7 AM", "8 AM", "9 AM", "10 AM", "11 AM", "12 PM"}},
                    LabelsCase{"TwentyFourHoursAskedForInUsEnglish",
                               "en-US",
                               {true, 9, 12, 30},
                               PdfClock::TwentyFourHour,
                               {"9", "10", "11"}},
                    LabelsCase{"NoneKeepsTheWritingLinesAlone", nullptr, {false, 7, 22, 30}, PdfClock::Language, {}}),
    [](const testing::TestParamInfo<LabelsCase>& param) { return std::string(param.param.name); });

// Handwriting on a tablet stays with its day: the same planner with and
// without dates has every named destination on the same page. The week and
// day pages are the ones dates show on; the pages before them only add to
// every number alike.
TEST(PdfPagesStayPut, EveryNamedPageIsWhereItWasWithoutTheDates) {
  const RenderedPdf plain(WeeksAndDays(2027), EnglishNames(), nullptr);
  const RenderedPdf& dated = BusyDays();
  const std::map<std::string, int> plainPages = plain.NamedPages(), datedPages = dated.NamedPages();
  EXPECT_EQ(plain.PageCount(), kWeeksOf2027 + 365);
  EXPECT_EQ(dated.PageCount(), plain.PageCount());
  EXPECT_EQ(datedPages.size(), static_cast<std::size_t>(plain.PageCount()));
  EXPECT_EQ(datedPages, plainPages);
  EXPECT_EQ(plainPages.at("2027-08-06"), DayPage(CivilDate{2027, 8, 6}));
  EXPECT_EQ(plainPages.at("2027-W31"), 32);  // after 2026-W53, the row of 1 January
}

}  // namespace
}  // namespace mwv
