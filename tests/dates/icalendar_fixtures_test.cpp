// The files written by tests/dates/fixtures/make_ics_fixtures.py with a
// real calendar library, read from disk as the command line will.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "dates_loader.h"
#include "dates_test_support.h"

namespace mwv {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_support::Listing;
using testing_support::TextsOn;

std::string Fixture(const char* name) { return std::string(MWV_DATES_FIXTURES) + "/" + name; }

// A planner kept in London, where the school is.
SpecialDates LoadFixtures(const std::vector<std::string>& paths, const char* zone = "Europe/London") {
  const PosixDatesFileReader files;
  LoadedDates loaded = LoadSpecialDates(paths, {PlannerSpan{2027, 9}, *PlannerTimeZone::Named(zone)}, files);
  EXPECT_EQ(loaded.error, "");
  if (!loaded.dates) throw std::runtime_error(loaded.error);
  return std::move(*loaded.dates);
}

TEST(ICalendarFixtures, FamilyHasTheYearlyBirthdayAndTheFoldedSummary) {
  const SpecialDates dates = LoadFixtures({Fixture("family.ics")});
  EXPECT_THAT(Listing(dates),
              ElementsAre("2028-03-12 Grandma's birthday",
                          "2028-07-22 Family reunion at the lake house, bring food; Zoë and Søren organise the games, "
                          "and everyone brings a folding chair"));
  // The to-do on 1 March is not an event.
  EXPECT_THAT(TextsOn(dates, CivilDate{2028, 3, 1}), ElementsAre());
  const SpecialEvent& birthday = *dates.On(CivilDate{2028, 3, 12})[0].event;
  EXPECT_EQ(birthday.kind, DayEventKind::AllDay);
  EXPECT_EQ(dates.Where(birthday), Fixture("family.ics") + ", line 4");
  EXPECT_EQ(dates.Where(*dates.On(CivilDate{2028, 7, 22})[0].event), Fixture("family.ics") + ", line 11");
}

TEST(ICalendarFixtures, SchoolHasTheWeeklyTermEventWithItsExceptionAndTheHalfTerm) {
  const SpecialDates dates = LoadFixtures({Fixture("school.ics")});
  std::vector<std::string> expected;
  using namespace std::chrono;
  for (sys_days day = sys_days{2027y / September / 7}; day <= sys_days{2027y / December / 14}; day += days{7}) {
    const year_month_day date{day};
    const unsigned d = unsigned(date.day());
    const unsigned m = unsigned(date.month());
    if (m == 10 && d == 26) {
      expected.push_back("2027-10-25 Autumn half term");
      expected.push_back("2027-10-26 Autumn half term");  // the choir does not meet in half term
      expected.push_back("2027-10-27 Autumn half term");
      expected.push_back("2027-10-28 Autumn half term");
      expected.push_back("2027-10-29 Autumn half term");
      continue;
    }
    expected.push_back(testing_support::DateName(2027, static_cast<int>(m), static_cast<int>(d)) + " Choir practice");
  }
  // The cancelled museum trip on 3 November is not shown.
  EXPECT_THAT(Listing(dates), ElementsAreArray(expected));
  EXPECT_EQ(dates.On(CivilDate{2027, 9, 7})[0].event->kind, DayEventKind::Timed);
}

TEST(ICalendarFixtures, TravelShowsTheFlightOnItsDateInThePlannersZone) {
  const SpecialDates dates = LoadFixtures({Fixture("travel.ics")}, "Pacific/Auckland");
  EXPECT_THAT(Listing(dates), ElementsAre("2028-01-15 Flight lands in Auckland"));
  // 07:30 in Auckland is 18:30 the evening before in London.
  EXPECT_THAT(Listing(LoadFixtures({Fixture("travel.ics")})), ElementsAre("2028-01-14 Flight lands in Auckland"));
}

TEST(ICalendarFixtures, AllThreeTogetherKeepEachFilesDates) {
  const SpecialDates dates = LoadFixtures({Fixture("travel.ics"), Fixture("school.ics"), Fixture("family.ics")});
  EXPECT_EQ(Listing(dates).size(), 14u + 5u + 1u + 2u);
  EXPECT_EQ(dates.FileName(dates.On(CivilDate{2028, 3, 12})[0].event->file), Fixture("family.ics"));
}

}  // namespace
}  // namespace mwv
