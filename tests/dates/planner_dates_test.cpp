// What the writers are given of each day's special dates: the kind, and for a
// timed event its part of the day in minutes in the planner's zone, with
// whether it began on an earlier day and runs on past this one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "dates_loader.h"
#include "dates_test_support.h"
#include "planner_dates.h"

namespace mwv {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_support::DateName;
using testing_support::MemoryFiles;

constexpr PlannerSpan kSpan{2027, 9};
const EventTextLimits kRoomy{"a test outline", 1000, std::nullopt, nullptr};

std::string Clock(int minute) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", minute / 60, minute % 60);
  return text;
}

// "2027-12-31 E 00:00-01:30 began earlier" for every special date of the span.
std::vector<std::string> Shown(const PlannerDates& dates) {
  std::vector<std::string> shown;
  for (int day = 0; day < SpanDayCount(kSpan); ++day) {
    const CivilDate date = kSpan.First().PlusDays(day);
    for (const DayEvent& e : dates.On(date)) {
      std::string line = DateName(date) + " " + std::string(e.text) + " ";
      if (e.kind == DayEventKind::Holiday) line += "holiday";
      if (e.kind == DayEventKind::AllDay) line += "all day";
      if (e.kind == DayEventKind::Timed) line += Clock(e.startMinute) + "-" + Clock(e.endMinute);
      if (e.beganEarlier) line += " began earlier";
      if (e.endsLater) line += " ends later";
      // Only a timed event has a part of the day.
      if (e.kind != DayEventKind::Timed && (e.startMinute != 0 || e.endMinute != 0)) line += " with minutes";
      shown.push_back(line);
    }
  }
  return shown;
}

struct Loaded {
  std::optional<PlannerDates> dates;
  std::string error;
  std::vector<std::string> warnings;
};

Loaded Load(MemoryFiles& files, const std::vector<std::string>& paths, const char* zone = "UTC",
            std::span<const HolidayDate> holidays = {}, const EventTextLimits& limits = kRoomy) {
  LoadedDates loaded = LoadSpecialDates(paths, {kSpan, *PlannerTimeZone::Named(zone)}, files, holidays);
  if (!loaded.dates) return Loaded{std::nullopt, loaded.error, {}};
  Loaded result;
  result.warnings = std::move(loaded.warnings);
  result.dates.emplace(std::move(*loaded.dates), limits, result.warnings);
  return result;
}

std::string Calendar(const std::vector<std::string>& properties) {
  std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nSUMMARY:E\r\n";
  for (const std::string& p : properties) text += p + "\r\n";
  return text + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

struct PartCase {
  const char* name;
  const char* zone;  // the planner's
  std::vector<std::string> properties;
  std::vector<std::string> shown;
};
void PrintTo(const PartCase& c, std::ostream* out) { *out << c.name; }

class DayParts : public testing::TestWithParam<PartCase> {};

TEST_P(DayParts, AreTheEventsMinutesOnEachDayInThePlannersZone) {
  MemoryFiles files;
  files.Add("e.ics", Calendar(GetParam().properties));
  const Loaded loaded = Load(files, {"e.ics"}, GetParam().zone);
  ASSERT_TRUE(loaded.dates) << loaded.error;
  EXPECT_THAT(Shown(*loaded.dates), ElementsAreArray(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    PlannerDates, DayParts,
    testing::Values(
        // Berlin is an hour ahead of UTC in March before its clocks go forward.
        PartCase{"UtcTimeInBerlin",
                 "Europe/Berlin",
                 {"DTSTART:20280310T233000Z", "DTEND:20280311T003000Z"},
                 {"2028-03-11 E 00:30-01:30"}},
        PartCase{"NewYorkTimeInBerlinOverMidnight",  // 17:30-19:00 in New York
                 "Europe/Berlin",
                 {"DTSTART;TZID=America/New_York:20280115T173000", "DURATION:PT90M"},
                 {"2028-01-15 E 23:30-24:00 ends later", "2028-01-16 E 00:00-01:00 began earlier"}},
        PartCase{"OverMidnight",
                 "UTC",
                 {"DTSTART:20271230T220000", "DTEND:20271231T013000"},
                 {"2027-12-30 E 22:00-24:00 ends later", "2027-12-31 E 00:00-01:30 began earlier"}},
        PartCase{"OverThreeDays",
                 "UTC",
                 {"DTSTART:20271001T180000", "DTEND:20271003T090000"},
                 {"2027-10-01 E 18:00-24:00 ends later", "2027-10-02 E 00:00-24:00 began earlier ends later",
                  "2027-10-03 E 00:00-09:00 began earlier"}},
        PartCase{"EndingAtMidnightRunsToTheEndOfItsDay",
                 "UTC",
                 {"DTSTART:20271230T220000", "DTEND:20271231T000000"},
                 {"2027-12-30 E 22:00-24:00"}},
        PartCase{"WithoutAnEndLastsNoTime", "Europe/Berlin", {"DTSTART:20271001T091500"}, {"2027-10-01 E 09:15-09:15"}},
        PartCase{"ZonedWithoutAnEndLastsNoTime",
                 "Europe/Berlin",
                 {"DTSTART:20271231T230000Z"},
                 {"2028-01-01 E 00:00-00:00"}},
        PartCase{"FloatingTimeKeepsItsClockInAnyZone",
                 "Pacific/Kiritimati",
                 {"DTSTART:20280115T003000", "DTEND:20280115T013000"},
                 {"2028-01-15 E 00:30-01:30"}},
        PartCase{"SecondsShowAsTheMinutesTheyTouch",
                 "UTC",
                 {"DTSTART:20271001T090030", "DTEND:20271001T090045"},
                 {"2027-10-01 E 09:00-09:01"}},
        PartCase{"AllDayHasNoMinutes",
                 "Pacific/Kiritimati",
                 {"DTSTART;VALUE=DATE:20271001", "DTEND;VALUE=DATE:20271003"},
                 {"2027-10-01 E all day", "2027-10-02 E all day"}},
        // Hourly from 11:00 for half an hour, and once at 06:30: the day shows the first.
        PartCase{"RepeatsOnOneDayShowTheEarliest",
                 "UTC",
                 {"DTSTART:20271002T110000", "DURATION:PT30M", "RRULE:FREQ=HOURLY;COUNT=3", "RDATE:20271002T063000"},
                 {"2027-10-02 E 06:30-07:00"}},
        // A nightly shift: each day keeps the part that carried on into it.
        PartCase{"NightlyShiftKeepsTheMorningPart",
                 "UTC",
                 {"DTSTART:20271001T220000", "DTEND:20271002T060000", "RRULE:FREQ=DAILY;COUNT=2"},
                 {"2027-10-01 E 22:00-24:00 ends later", "2027-10-02 E 00:00-06:00 began earlier",
                  "2027-10-03 E 00:00-06:00 began earlier"}},
        // Santiago's clocks go back from 24:00 to 23:00 on 1 April 2028: an
        // event from 23:30 to 23:15 there lasts no time on the planner's clock.
        PartCase{"ClocksGoingBackNeverEndItBeforeItStarts",
                 "America/Santiago",
                 {"DTSTART:20280402T023000Z", "DTEND:20280402T031500Z"},
                 {"2028-04-01 E 23:30-23:30"}}),
    [](const testing::TestParamInfo<PartCase>& param) { return std::string(param.param.name); });

TEST(PlannerDatesHolidays, AreHolidaysOnTheirDayAndWarningsNameTheirList) {
  MemoryFiles files;
  files.Add("a.txt", "10-03 Tag der Deutschen Einheit, the long way\n");
  const std::vector<HolidayDate> holidays{{CivilDate{2027, 10, 3}, "Tag der Deutschen Einheit"}};
  const EventTextLimits narrow{"a test outline", 16, std::nullopt, nullptr};
  const Loaded loaded = Load(files, {"a.txt"}, "UTC", holidays, narrow);
  ASSERT_TRUE(loaded.dates) << loaded.error;
  EXPECT_THAT(Shown(*loaded.dates),
              ElementsAre("2027-10-03 Tag der Deutsche holiday", "2027-10-03 Tag der Deutsche all day"));
  EXPECT_THAT(loaded.warnings,
              ElementsAre("holidays: \"Tag der Deutschen Einheit\" is 25 bytes long, and a test outline holds at "
                          "most 16; it is cut to fit",
                          "a.txt, line 1: \"Tag der Deutschen Einheit, the long way\" is 39 bytes long, and a test "
                          "outline holds at most 16; it is cut to fit"));
}

}  // namespace
}  // namespace mwv
