#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "dates_test_support.h"
#include "icalendar_file.h"

namespace mwv {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing_support::DateName;
using testing_support::Listing;
using testing_support::TextsOn;

struct Read {
  std::optional<SpecialDates> dates;
  std::string error;
  std::vector<std::string> warnings;
};

PlannerTimeZone Zone(const char* name) {
  const std::optional<PlannerTimeZone> zone = PlannerTimeZone::Named(name);
  if (!zone) throw std::runtime_error(std::string("no time zone ") + name);
  return *zone;
}

// A planner kept in UTC unless a test says otherwise, whatever the machine's zone.
Read ReadCalendar(const std::string& text, PlannerSpan span = {2027, 9}, const char* zone = "UTC") {
  SpecialDatesBuilder builder(span);
  const std::uint32_t file = builder.AddFile("dates.ics");
  std::vector<std::string> warnings;
  PlannerTimeZone rules = Zone(zone);
  if (auto error = ReadICalendar(text, file, builder, rules, warnings)) return Read{std::nullopt, *error, {}};
  return Read{std::move(builder).Build(), {}, std::move(warnings)};
}

// A calendar around the given lines, CR LF as the standard asks.
std::string Calendar(const std::vector<std::string>& lines) {
  std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  return text + "END:VCALENDAR\r\n";
}

// One event with a summary and the given properties.
std::vector<std::string> Event(const std::string& summary, const std::vector<std::string>& properties) {
  std::vector<std::string> lines{"BEGIN:VEVENT", "SUMMARY:" + summary};
  lines.insert(lines.end(), properties.begin(), properties.end());
  lines.push_back("END:VEVENT");
  return lines;
}

std::vector<std::string> ListingOf(const std::vector<std::string>& properties, PlannerSpan span = {2027, 9}) {
  const Read read = ReadCalendar(Calendar(Event("E", properties)), span);
  EXPECT_TRUE(read.dates) << read.error;
  return read.dates ? Listing(*read.dates) : std::vector<std::string>{};
}

struct DaysCase {
  const char* name;
  std::vector<std::string> properties;
  std::vector<std::string> days;  // the listing, every day showing "E"
};
void PrintTo(const DaysCase& c, std::ostream* out) { *out << c.name; }

class EventDays : public testing::TestWithParam<DaysCase> {};

TEST_P(EventDays, AreTheDaysTheEventCovers) {
  EXPECT_THAT(ListingOf(GetParam().properties), ElementsAreArray(GetParam().days));
}

INSTANTIATE_TEST_SUITE_P(
    ICalendar, EventDays,
    testing::Values(
        // Time zones, in a planner kept in UTC.
        DaysCase{"UtcTimeKeepsTheUtcDate", {"DTSTART:20280114T183000Z"}, {"2028-01-14 E"}},
        DaysCase{"FloatingTimeIsItsOwnDate", {"DTSTART:20280115T003000"}, {"2028-01-15 E"}},
        // Lengths: an all-day DTEND is the first day after the event.
        DaysCase{"AllDayDtendIsExclusive",
                 {"DTSTART;VALUE=DATE:20271025", "DTEND;VALUE=DATE:20271027"},
                 {"2027-10-25 E", "2027-10-26 E"}},
        DaysCase{"AllDayWithoutEndIsOneDay", {"DTSTART;VALUE=DATE:20271025"}, {"2027-10-25 E"}},
        DaysCase{"AllDayEndingWhereItStartsIsOneDay",
                 {"DTSTART;VALUE=DATE:20271025", "DTEND;VALUE=DATE:20271025"},
                 {"2027-10-25 E"}},
        DaysCase{"AllDayDuration",
                 {"DTSTART;VALUE=DATE:20271230", "DURATION:P3D"},
                 {"2027-12-30 E", "2027-12-31 E", "2028-01-01 E"}},
        DaysCase{"TimedEndingAtMidnightStaysOnItsDay",
                 {"DTSTART:20271230T220000", "DTEND:20271231T000000"},
                 {"2027-12-30 E"}},
        DaysCase{"TimedPastMidnightCoversBothDays",
                 {"DTSTART:20271230T220000", "DTEND:20271231T003000"},
                 {"2027-12-30 E", "2027-12-31 E"}},
        DaysCase{"TimedDurationPastMidnight",
                 {"DTSTART:20271230T220000", "DURATION:PT3H"},
                 {"2027-12-30 E", "2027-12-31 E"}},
        DaysCase{"CutAtTheSpansEdges",
                 {"DTSTART;VALUE=DATE:20270830", "DTEND;VALUE=DATE:20270903"},
                 {"2027-09-01 E", "2027-09-02 E"}},
        // Repeats.
        DaysCase{"ExdateAndRdate",
                 {"DTSTART;VALUE=DATE:20270906", "RRULE:FREQ=WEEKLY;COUNT=4", "EXDATE;VALUE=DATE:20270913",
                  "RDATE;VALUE=DATE:20270915,20271101"},
                 {"2027-09-06 E", "2027-09-15 E", "2027-09-20 E", "2027-09-27 E", "2027-11-01 E"}},
        DaysCase{"ExdateInUtcOfAZonedEvent",  // 16:00 London summer time is 15:00 UTC
                 {"DTSTART;TZID=Europe/London:20270907T160000", "RRULE:FREQ=WEEKLY;COUNT=3", "EXDATE:20270914T150000Z"},
                 {"2027-09-07 E", "2027-09-21 E"}},
        DaysCase{"YearlyFrom1970", {"DTSTART;VALUE=DATE:19700312", "RRULE:FREQ=YEARLY"}, {"2028-03-12 E"}},
        DaysCase{"YearlyOnTheLeapDayFrom1904",
                 {"DTSTART;VALUE=DATE:19040229", "RRULE:FREQ=YEARLY;INTERVAL=4"},
                 {"2028-02-29 E"}},
        DaysCase{"MultiDayRepeatStartedBeforeTheSpan",
                 {"DTSTART;VALUE=DATE:19950829", "DTEND;VALUE=DATE:19950903", "RRULE:FREQ=YEARLY"},
                 {"2027-09-01 E", "2027-09-02 E", "2028-08-29 E", "2028-08-30 E", "2028-08-31 E"}},
        DaysCase{"RepeatsWithinADayShowOnce",
                 {"DTSTART:20270910T080000", "RRULE:FREQ=HOURLY;INTERVAL=6;COUNT=6"},
                 {"2027-09-10 E", "2027-09-11 E"}},
        DaysCase{"StartsAfterTheSpan", {"DTSTART;VALUE=DATE:20300101", "RRULE:FREQ=DAILY"}, {}},
        DaysCase{"CountEndsBeforeTheSpan", {"DTSTART;VALUE=DATE:19900101", "RRULE:FREQ=WEEKLY;COUNT=100"}, {}},
        // Rules that end long before the span, or step coarsely, are no work.
        DaysCase{"HourlyCountLongBefore", {"DTSTART:19900101T100000", "RRULE:FREQ=HOURLY;COUNT=5"}, {}},
        DaysCase{"DailyCountIn1753", {"DTSTART;VALUE=DATE:17530101", "RRULE:FREQ=DAILY;COUNT=3"}, {}},
        DaysCase{"MinutelyIntervalCountInTheSpan",  // 40 starts 90 minutes apart: 58.5 hours
                 {"DTSTART:20280601T000000", "RRULE:FREQ=MINUTELY;INTERVAL=90;COUNT=40"},
                 {"2028-06-01 E", "2028-06-02 E", "2028-06-03 E"}},
        DaysCase{"SecondlyByIntervalUntil",  // every nine hours for two days
                 {"DTSTART:20270901T000000", "RRULE:FREQ=SECONDLY;INTERVAL=32400;UNTIL=20270903T000000"},
                 {"2027-09-01 E", "2027-09-02 E"}},
        DaysCase{"SecondlyByIntervalCount",
                 {"DTSTART:20270901T000000", "RRULE:FREQ=SECONDLY;INTERVAL=32400;COUNT=4"},
                 {"2027-09-01 E", "2027-09-02 E"}},
        // A period has its own length, not the event's.
        DaysCase{"RdatePeriodsHaveTheirOwnLength",
                 {"DTSTART:20271001T100000Z", "DURATION:PT1H",
                  "RDATE;VALUE=PERIOD:20271005T220000Z/20271006T020000Z,20271010T230000Z/PT2H"},
                 {"2027-10-01 E", "2027-10-05 E", "2027-10-06 E", "2027-10-10 E", "2027-10-11 E"}}),
    [](const testing::TestParamInfo<DaysCase>& param) { return std::string(param.param.name); });

// Outlook names its zones in words and defines them in the file.
const std::vector<std::string> kWindowsBerlin{"BEGIN:VTIMEZONE",
                                              "TZID:W. Europe Standard Time",
                                              "BEGIN:STANDARD",
                                              "DTSTART:16010101T030000",
                                              "TZOFFSETFROM:+0200",
                                              "TZOFFSETTO:+0100",
                                              "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10",
                                              "END:STANDARD",
                                              "BEGIN:DAYLIGHT",
                                              "DTSTART:16010101T020000",
                                              "TZOFFSETFROM:+0100",
                                              "TZOFFSETTO:+0200",
                                              "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3",
                                              "END:DAYLIGHT",
                                              "END:VTIMEZONE"};

struct ZoneCase {
  const char* name;
  const char* zone;  // the planner's
  std::vector<std::string> properties;
  std::vector<std::string> days;        // the listing, every day showing "E"
  std::vector<std::string> zones = {};  // VTIMEZONEs of the file
};
void PrintTo(const ZoneCase& c, std::ostream* out) { *out << c.name; }

class PlannerZoneDays : public testing::TestWithParam<ZoneCase> {};

TEST_P(PlannerZoneDays, AreTheDatesInThePlannersZone) {
  std::vector<std::string> lines = GetParam().zones;
  const std::vector<std::string> event = Event("E", GetParam().properties);
  lines.insert(lines.end(), event.begin(), event.end());
  const Read read = ReadCalendar(Calendar(lines), {2027, 9}, GetParam().zone);
  ASSERT_TRUE(read.dates) << read.error;
  EXPECT_THAT(Listing(*read.dates), ElementsAreArray(GetParam().days));
}

// The core checks a zone's name only by its shape; the reader refuses one the
// system does not know rather than placing events in some other zone.
TEST(ICalendarPlannerZone, AnUnknownZoneIsRefusedByName) {
  const Read read = ReadCalendar(Calendar(Event("E", {"DTSTART:20280310T233000Z"})), {2027, 9}, "Europe/Atlantis");
  EXPECT_FALSE(read.dates);
  EXPECT_NE(read.error.find("'Europe/Atlantis' is not a time zone"), std::string::npos) << read.error;
}

// A zone that has no rules to give, and counts how often it is asked.
class ZoneWithoutRules final : public PlannerZoneRules {
 public:
  const ZoneRules* Rules(std::string& error) const noexcept override {
    ++asked;
    error = "no rules here";
    return nullptr;
  }
  mutable int asked = 0;
};

// Reading the zone's rules opens Abseil's ten libraries: only a time written
// with a zone or in UTC asks for them, and what failed reaches the reader's caller.
TEST(ICalendarPlannerZone, OnlyAZonedTimeAsksForTheZonesRules) {
  const std::vector<std::vector<std::string>> unzoned = {
      {"DTSTART;VALUE=DATE:20270806"}, {"DTSTART:20270806T120000"}, {"DTSTART:20270806T120000", "RRULE:FREQ=DAILY"}};
  for (const auto& lines : unzoned) {
    SpecialDatesBuilder builder(PlannerSpan{2027, 1});
    std::vector<std::string> warnings;
    ZoneWithoutRules zone;
    EXPECT_EQ(ReadICalendar(Calendar(Event("E", lines)), builder.AddFile("d.ics"), builder, zone, warnings),
              std::nullopt)
        << lines[0];
    EXPECT_EQ(zone.asked, 0) << lines[0];
  }
  for (const char* zoned : {"DTSTART:20270806T120000Z", "DTSTART;TZID=Europe/Berlin:20270806T120000"}) {
    SpecialDatesBuilder builder(PlannerSpan{2027, 1});
    std::vector<std::string> warnings;
    ZoneWithoutRules zone;
    EXPECT_EQ(ReadICalendar(Calendar(Event("E", {zoned})), builder.AddFile("d.ics"), builder, zone, warnings),
              "no rules here")
        << zoned;
    EXPECT_EQ(zone.asked, 1) << zoned;
  }
}

INSTANTIATE_TEST_SUITE_P(
    ICalendar, PlannerZoneDays,
    testing::Values(
        ZoneCase{"OwnZoneIsThePlannersZone",
                 "Pacific/Auckland",
                 {"DTSTART;TZID=Pacific/Auckland:20280115T073000"},
                 {"2028-01-15 E"}},
        ZoneCase{"ZonedTimeGoesOnThePlannersDate",  // 18:30 UTC the day before
                 "UTC",
                 {"DTSTART;TZID=Pacific/Auckland:20280115T073000"},
                 {"2028-01-14 E"}},
        ZoneCase{"UtcLateEveningIsTheNextDayInBerlin", "Europe/Berlin", {"DTSTART:20280310T233000Z"}, {"2028-03-11 E"}},
        ZoneCase{
            "UtcLateEveningIsTheSameDayInNewYork", "America/New_York", {"DTSTART:20280310T233000Z"}, {"2028-03-10 E"}},
        ZoneCase{"NewYorkEveningIsTheNextDayInBerlin",
                 "Europe/Berlin",
                 {"DTSTART;TZID=America/New_York:20280115T220000"},
                 {"2028-01-16 E"}},
        ZoneCase{"FloatingTimeStaysAsWritten", "Pacific/Kiritimati", {"DTSTART:20280115T003000"}, {"2028-01-15 E"}},
        ZoneCase{"AllDayDateStaysAsWritten",
                 "Pacific/Pago_Pago",
                 {"DTSTART;VALUE=DATE:20280115", "DTEND;VALUE=DATE:20280117"},
                 {"2028-01-15 E", "2028-01-16 E"}},
        // The zones fourteen hours ahead of UTC and eleven behind.
        ZoneCase{"KiritimatiIsADayAhead", "Pacific/Kiritimati", {"DTSTART:20280115T110000Z"}, {"2028-01-16 E"}},
        ZoneCase{"PagoPagoIsADayBehind", "Pacific/Pago_Pago", {"DTSTART:20280115T100000Z"}, {"2028-01-14 E"}},
        ZoneCase{"PastMidnightInThePlannersZoneCoversBothDays",  // 23:00 to 01:00 in Kiritimati
                 "Pacific/Kiritimati",
                 {"DTSTART:20280115T090000Z", "DTEND:20280115T110000Z"},
                 {"2028-01-15 E", "2028-01-16 E"}},
        ZoneCase{"EndingAtThePlannersMidnightAddsNoDay",  // 21:00 to 00:00 in Berlin
                 "Europe/Berlin",
                 {"DTSTART:20280115T200000Z", "DTEND:20280115T230000Z"},
                 {"2028-01-15 E"}},
        ZoneCase{"EndInAnotherZone",  // 23:00 in London is 10:00 next day in Auckland
                 "Pacific/Auckland",
                 {"DTSTART;TZID=Pacific/Auckland:20280115T090000", "DTEND;TZID=Europe/London:20280115T230000"},
                 {"2028-01-15 E", "2028-01-16 E"}},
        ZoneCase{"UntilInUtc",
                 "Pacific/Auckland",
                 {"DTSTART;TZID=Pacific/Auckland:20270907T080000", "RRULE:FREQ=DAILY;UNTIL=20270908T200000Z"},
                 {"2027-09-07 E", "2027-09-08 E", "2027-09-09 E"}},
        // 09:00 in New York is 14:00 UTC, then 13:00 once the clocks go forward: the
        // first ends at 00:30 the next day, the second at 23:30 the same day.
        ZoneCase{"RepeatsInTheirZoneAcrossTheClockChange",
                 "UTC",
                 {"DTSTART;TZID=America/New_York:20280311T090000", "RRULE:FREQ=DAILY;COUNT=2", "DURATION:PT10H30M"},
                 {"2028-03-11 E", "2028-03-12 E"}},
        // 02:30 does not exist in Berlin on 26 March 2028: whichever hour it
        // becomes, it is that day there, and the evening before in New York.
        ZoneCase{"SpringForwardGapInItsOwnZone",
                 "Europe/Berlin",
                 {"DTSTART;TZID=Europe/Berlin:20280326T023000"},
                 {"2028-03-26 E"}},
        ZoneCase{"SpringForwardGapSeenFromNewYork",
                 "America/New_York",
                 {"DTSTART;TZID=Europe/Berlin:20280326T023000"},
                 {"2028-03-25 E"}},
        // Berlin repeats 02:00-03:00 on 31 October 2027, a day of 25 hours:
        // 25 hours from its first midnight end at the next, not at 01:00.
        ZoneCase{"FallBackRepeatedHourCounts",
                 "Europe/Berlin",
                 {"DTSTART;TZID=Europe/Berlin:20271031T000000", "DURATION:PT25H"},
                 {"2027-10-31 E"}},
        ZoneCase{"ZoneDefinedOnlyInTheFile",  // 03:00 in Berlin's winter is 21:00 the day before in New York
                 "America/New_York",
                 {"DTSTART;TZID=W. Europe Standard Time:20280115T030000"},
                 {"2028-01-14 E"},
                 kWindowsBerlin},
        ZoneCase{"ZoneDefinedOnlyInTheFileInItsOwnZone",
                 "Europe/Berlin",
                 {"DTSTART;TZID=W. Europe Standard Time:20280115T030000",
                  "DTEND;TZID=W. Europe Standard Time:20280116T000000"},
                 {"2028-01-15 E"},
                 kWindowsBerlin}),
    [](const testing::TestParamInfo<ZoneCase>& param) { return std::string(param.param.name); });

// A wall time the clocks skip takes the offset in force before the change; one
// they repeat is its first occurrence (the rule calendars share). The zones'
// changes of 2026 to 2028 as their rules give them, Lord Howe's of half an hour.
struct ClockChangeCase {
  const char* name;
  const char* start;                    // DTSTART;TZID=...
  const char* utc;                      // where it begins, "YYYY-MM-DD HH:MM" in UTC
  std::vector<std::string> zones = {};  // VTIMEZONEs of the file
};
void PrintTo(const ClockChangeCase& c, std::ostream* out) { *out << c.name; }

class ClockChange : public testing::TestWithParam<ClockChangeCase> {};

TEST_P(ClockChange, PlacesTheWallTimeAsTheStandardSays) {
  const std::string start = GetParam().start;
  const int year = std::stoi(start.substr(start.find(':') + 1, 4));
  std::vector<std::string> lines = GetParam().zones;
  const std::vector<std::string> event = Event("E", {start});
  lines.insert(lines.end(), event.begin(), event.end());
  const Read read = ReadCalendar(Calendar(lines), {year, 1});
  ASSERT_TRUE(read.dates) << read.error;
  std::vector<std::string> starts;
  const PlannerSpan span = read.dates->Span();
  for (int day = 0; day < SpanDayCount(span); ++day)
    for (const DayOccurrence& o : read.dates->On(day)) {
      const CivilDate date = span.First().PlusDays(day);
      char minute[16];
      std::snprintf(minute, sizeof minute, " %02d:%02d", o.part.startSecond / 3600, o.part.startSecond / 60 % 60);
      starts.push_back(DateName(date) + minute);
    }
  EXPECT_THAT(starts, ElementsAre(GetParam().utc));
}

INSTANTIATE_TEST_SUITE_P(
    ICalendar, ClockChange,
    testing::Values(
        // The standard's own two examples.
        ClockChangeCase{"NewYork2007RepeatedIsDaylightTime", "DTSTART;TZID=America/New_York:20071104T013000",
                        "2007-11-04 05:30"},
        ClockChangeCase{"NewYork2007SkippedIsOneHourAfterStandardTime", "DTSTART;TZID=America/New_York:20070311T023000",
                        "2007-03-11 07:30"},
        ClockChangeCase{"Berlin2026Skipped", "DTSTART;TZID=Europe/Berlin:20260329T023000", "2026-03-29 01:30"},
        ClockChangeCase{"Berlin2026Repeated", "DTSTART;TZID=Europe/Berlin:20261025T023000", "2026-10-25 00:30"},
        ClockChangeCase{"Berlin2027Skipped", "DTSTART;TZID=Europe/Berlin:20270328T023000", "2027-03-28 01:30"},
        ClockChangeCase{"Berlin2027SkippedFirstMinute", "DTSTART;TZID=Europe/Berlin:20270328T020000",
                        "2027-03-28 01:00"},
        ClockChangeCase{"Berlin2027BeforeTheGap", "DTSTART;TZID=Europe/Berlin:20270328T015900", "2027-03-28 00:59"},
        ClockChangeCase{"Berlin2027AfterTheGap", "DTSTART;TZID=Europe/Berlin:20270328T030000", "2027-03-28 01:00"},
        ClockChangeCase{"Berlin2027Repeated", "DTSTART;TZID=Europe/Berlin:20271031T023000", "2027-10-31 00:30"},
        ClockChangeCase{"Berlin2027RepeatedFirstMinute", "DTSTART;TZID=Europe/Berlin:20271031T020000",
                        "2027-10-31 00:00"},
        ClockChangeCase{"Berlin2027AfterTheRepeat", "DTSTART;TZID=Europe/Berlin:20271031T030000", "2027-10-31 02:00"},
        ClockChangeCase{"Berlin2028Skipped", "DTSTART;TZID=Europe/Berlin:20280326T023000", "2028-03-26 01:30"},
        ClockChangeCase{"Berlin2028Repeated", "DTSTART;TZID=Europe/Berlin:20281029T023000", "2028-10-29 00:30"},
        ClockChangeCase{"NewYork2026Skipped", "DTSTART;TZID=America/New_York:20260308T023000", "2026-03-08 07:30"},
        ClockChangeCase{"NewYork2026Repeated", "DTSTART;TZID=America/New_York:20261101T013000", "2026-11-01 05:30"},
        ClockChangeCase{"NewYork2027Skipped", "DTSTART;TZID=America/New_York:20270314T021500", "2027-03-14 07:15"},
        ClockChangeCase{"NewYork2027Repeated", "DTSTART;TZID=America/New_York:20271107T014500", "2027-11-07 05:45"},
        ClockChangeCase{"NewYork2028Skipped", "DTSTART;TZID=America/New_York:20280312T023000", "2028-03-12 07:30"},
        ClockChangeCase{"NewYork2028Repeated", "DTSTART;TZID=America/New_York:20281105T013000", "2028-11-05 05:30"},
        // Southern summer: the clocks go back in April and forward in October.
        ClockChangeCase{"Sydney2026Repeated", "DTSTART;TZID=Australia/Sydney:20260405T023000", "2026-04-04 15:30"},
        ClockChangeCase{"Sydney2026Skipped", "DTSTART;TZID=Australia/Sydney:20261004T023000", "2026-10-03 16:30"},
        ClockChangeCase{"Sydney2027Repeated", "DTSTART;TZID=Australia/Sydney:20270404T023000", "2027-04-03 15:30"},
        ClockChangeCase{"Sydney2027Skipped", "DTSTART;TZID=Australia/Sydney:20271003T023000", "2027-10-02 16:30"},
        ClockChangeCase{"Sydney2028Repeated", "DTSTART;TZID=Australia/Sydney:20280402T020000", "2028-04-01 15:00"},
        ClockChangeCase{"Sydney2028Skipped", "DTSTART;TZID=Australia/Sydney:20281001T025900", "2028-09-30 16:59"},
        // Half an hour: +11 to +10:30 at 02:00 in April, back at 02:00 in October.
        ClockChangeCase{"LordHowe2026Repeated", "DTSTART;TZID=Australia/Lord_Howe:20260405T014500", "2026-04-04 14:45"},
        ClockChangeCase{"LordHowe2026Skipped", "DTSTART;TZID=Australia/Lord_Howe:20261004T021500", "2026-10-03 15:45"},
        ClockChangeCase{"LordHowe2027Repeated", "DTSTART;TZID=Australia/Lord_Howe:20270404T013000", "2027-04-03 14:30"},
        ClockChangeCase{"LordHowe2027AfterTheRepeat", "DTSTART;TZID=Australia/Lord_Howe:20270404T020000",
                        "2027-04-03 15:30"},
        ClockChangeCase{"LordHowe2027Skipped", "DTSTART;TZID=Australia/Lord_Howe:20271003T021500", "2027-10-02 15:45"},
        ClockChangeCase{"LordHowe2027AfterTheGap", "DTSTART;TZID=Australia/Lord_Howe:20271003T023000",
                        "2027-10-02 15:30"},
        ClockChangeCase{"LordHowe2028Repeated", "DTSTART;TZID=Australia/Lord_Howe:20280402T015900", "2028-04-01 14:59"},
        ClockChangeCase{"LordHowe2028Skipped", "DTSTART;TZID=Australia/Lord_Howe:20281001T020000", "2028-09-30 15:30"},
        // A zone the file defines by its rules alone.
        ClockChangeCase{"FileZoneSkipped", "DTSTART;TZID=W. Europe Standard Time:20280326T023000", "2028-03-26 01:30",
                        kWindowsBerlin},
        ClockChangeCase{"FileZoneRepeated", "DTSTART;TZID=W. Europe Standard Time:20281029T023000", "2028-10-29 00:30",
                        kWindowsBerlin}),
    [](const testing::TestParamInfo<ClockChangeCase>& param) { return std::string(param.param.name); });

// An exception written in another zone leaves out the occurrence at that
// instant: a skipped wall time there is the same instant as the rule's.
TEST(ICalendarRepeats, ExdateInAnotherZoneAtTheClockChangeTakesTheStandardsInstant) {
  // 01:30 UTC daily; 02:30 in Berlin on 28 March 2027 is 01:30 UTC.
  const std::vector<std::string> days = ListingOf(
      {"DTSTART:20270327T013000Z", "RRULE:FREQ=DAILY;COUNT=3", "EXDATE;TZID=Europe/Berlin:20270328T023000"}, {2027, 1});
  EXPECT_THAT(days, ElementsAre("2027-03-27 E", "2027-03-29 E"));
}

TEST(ICalendarOrder, TimedEventsAreOrderedByTheirStartInThePlannersZone) {
  std::vector<std::string> lines;
  for (const auto& event :
       {Event("Call", {"DTSTART:20280115T083000Z"}), Event("Standup", {"DTSTART:20280115T090000"})}) {
    lines.insert(lines.end(), event.begin(), event.end());
  }
  const Read utc = ReadCalendar(Calendar(lines), {2027, 9}, "UTC");
  ASSERT_TRUE(utc.dates) << utc.error;
  EXPECT_THAT(TextsOn(*utc.dates, CivilDate{2028, 1, 15}), ElementsAre("Call", "Standup"));
  const Read berlin = ReadCalendar(Calendar(lines), {2027, 9}, "Europe/Berlin");  // the call is at 09:30
  ASSERT_TRUE(berlin.dates) << berlin.error;
  EXPECT_THAT(TextsOn(*berlin.dates, CivilDate{2028, 1, 15}), ElementsAre("Standup", "Call"));
}

// Walking a rule from just before the span must give the same days as
// walking it from DTSTART (which COUNT forces).
TEST(ICalendarRepeats, StartingNearTheSpanGivesTheDaysOfAWalkFromTheStart) {
  for (const std::string rule :
       {"FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU", "FREQ=MONTHLY;BYMONTHDAY=-1", "FREQ=WEEKLY;INTERVAL=3;BYDAY=TU,TH",
        "FREQ=DAILY;INTERVAL=10", "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1", "FREQ=YEARLY;BYWEEKNO=1;BYDAY=MO",
        "FREQ=MONTHLY;INTERVAL=5;BYDAY=2WE", "FREQ=YEARLY;INTERVAL=4;BYMONTH=2;BYMONTHDAY=29"}) {
    const std::vector<std::string> nearTheSpan = ListingOf({"DTSTART;VALUE=DATE:20000104", "RRULE:" + rule});
    const std::vector<std::string> fromTheStart =
        ListingOf({"DTSTART;VALUE=DATE:20000104", "RRULE:" + rule + ";COUNT=100000"});
    EXPECT_EQ(nearTheSpan, fromTheStart) << rule;
    EXPECT_FALSE(nearTheSpan.empty()) << rule;
  }
}

TEST(ICalendarRepeats, WeeklyRuleFromDecadesAgoKeepsItsWeeks) {
  // Every third Wednesday since 5 Jan 1977, counted with std::chrono.
  using namespace std::chrono;
  std::vector<std::string> expected;
  for (sys_days day = sys_days{1977y / January / 5}; day <= sys_days{2028y / August / 31}; day += days{21}) {
    const year_month_day date{day};
    if (day >= sys_days{2027y / September / 1}) {
      expected.push_back(DateName(static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
                                  static_cast<int>(unsigned(date.day()))) +
                         " E");
    }
  }
  EXPECT_THAT(ListingOf({"DTSTART;VALUE=DATE:19770105", "RRULE:FREQ=WEEKLY;INTERVAL=3"}), ElementsAreArray(expected));
  // The same rule counted from its start ends exactly where COUNT says.
  const int count = 890;  // its last date falls in March 2028
  const sys_days last = sys_days{1977y / January / 5} + days{21 * (count - 1)};
  const std::vector<std::string> counted =
      ListingOf({"DTSTART;VALUE=DATE:19770105", "RRULE:FREQ=WEEKLY;INTERVAL=3;COUNT=" + std::to_string(count)});
  ASSERT_FALSE(counted.empty());
  const year_month_day lastDate{last};
  EXPECT_EQ(counted.back(), DateName(static_cast<int>(lastDate.year()), static_cast<int>(unsigned(lastDate.month())),
                                     static_cast<int>(unsigned(lastDate.day()))) +
                                " E");
}

TEST(ICalendarRepeats, SpanAcrossTheYearEndTakesBothYears) {
  const Read read = ReadCalendar(Calendar(Event("Birthday", {"DTSTART;VALUE=DATE:19800105", "RRULE:FREQ=YEARLY"})),
                                 PlannerSpan{2027, 9});
  ASSERT_TRUE(read.dates) << read.error;
  EXPECT_THAT(Listing(*read.dates), ElementsAre("2028-01-05 Birthday"));
  const Read december = ReadCalendar(Calendar(Event("Party", {"DTSTART;VALUE=DATE:19991231", "RRULE:FREQ=YEARLY"})),
                                     PlannerSpan{2027, 9});
  ASSERT_TRUE(december.dates);
  EXPECT_THAT(Listing(*december.dates), ElementsAre("2027-12-31 Party"));
}

TEST(ICalendarRepeats, MovedOccurrenceLeavesItsOldDay) {
  std::vector<std::string> lines =
      Event("Team lunch", {"UID:lunch@example.org", "DTSTART:20270906T120000", "RRULE:FREQ=WEEKLY;COUNT=3"});
  const std::vector<std::string> moved = Event(
      "Team lunch (moved)", {"UID:lunch@example.org", "RECURRENCE-ID:20270913T120000", "DTSTART:20270915T130000"});
  const std::vector<std::string> dropped =
      Event("Team lunch",
            {"UID:lunch@example.org", "RECURRENCE-ID:20270920T120000", "DTSTART:20270920T120000", "STATUS:CANCELLED"});
  lines.insert(lines.end(), moved.begin(), moved.end());
  lines.insert(lines.end(), dropped.begin(), dropped.end());
  const Read read = ReadCalendar(Calendar(lines));
  ASSERT_TRUE(read.dates) << read.error;
  EXPECT_THAT(Listing(*read.dates), ElementsAre("2027-09-06 Team lunch", "2027-09-15 Team lunch (moved)"));
}

TEST(ICalendarOrder, AllDayFirstThenByStartWithCarriedOnEventsAtMidnight) {
  std::vector<std::string> lines;
  for (const auto& event :
       {Event("Breakfast", {"DTSTART:20271002T070000"}),
        Event("Night shift", {"DTSTART:20271001T220000", "DTEND:20271002T060000"}),
        Event("Harvest festival", {"DTSTART;VALUE=DATE:20271002"}),
        // Hourly from 11:00, and once at 06:30: it shows once, at 06:30.
        Event("Check the oven", {"DTSTART:20271002T110000", "RRULE:FREQ=HOURLY;COUNT=3", "RDATE:20271002T063000"})}) {
    lines.insert(lines.end(), event.begin(), event.end());
  }
  const Read read = ReadCalendar(Calendar(lines));
  ASSERT_TRUE(read.dates) << read.error;
  EXPECT_THAT(TextsOn(*read.dates, CivilDate{2027, 10, 2}),
              ElementsAre("Harvest festival", "Night shift", "Check the oven", "Breakfast"));
  EXPECT_THAT(TextsOn(*read.dates, CivilDate{2027, 10, 1}), ElementsAre("Night shift"));
  const auto day = read.dates->On(CivilDate{2027, 10, 2});
  EXPECT_EQ(day[0].event->kind, DayEventKind::AllDay);
  EXPECT_EQ(day[1].event->kind, DayEventKind::Timed);
}

TEST(ICalendarText, SummaryIsUnescapedAndKeptOnOneLine) {
  const Read read =
      ReadCalendar(Calendar(Event("Tea\\, cake\\; and \\\\ more\\nnext line\\Nlast", {"DTSTART;VALUE=DATE:20271001"})));
  ASSERT_TRUE(read.dates) << read.error;
  EXPECT_THAT(TextsOn(*read.dates, CivilDate{2027, 10, 1}), ElementsAre("Tea, cake; and \\ more next line last"));
}

TEST(ICalendarText, EventsWithoutSummaryCancelledEventsAndOtherComponentsAreLeftOut) {
  std::vector<std::string> lines{"BEGIN:VEVENT",
                                 "DTSTART;VALUE=DATE:20271001",
                                 "END:VEVENT",
                                 "BEGIN:VEVENT",
                                 "SUMMARY:",
                                 "DTSTART;VALUE=DATE:20271002",
                                 "END:VEVENT",
                                 "BEGIN:VTODO",
                                 "SUMMARY:Todo",
                                 "DUE;VALUE=DATE:20271003",
                                 "DTSTART;VALUE=DATE:20271003",
                                 "END:VTODO",
                                 "BEGIN:VJOURNAL",
                                 "SUMMARY:Journal",
                                 "DTSTART;VALUE=DATE:20271004",
                                 "END:VJOURNAL"};
  const auto cancelled = Event("Cancelled", {"DTSTART;VALUE=DATE:20271005", "STATUS:CANCELLED"});
  const auto kept = Event("Kept", {"DTSTART;VALUE=DATE:20271006", "STATUS:CONFIRMED"});
  lines.insert(lines.end(), cancelled.begin(), cancelled.end());
  lines.insert(lines.end(), kept.begin(), kept.end());
  const Read read = ReadCalendar(Calendar(lines));
  ASSERT_TRUE(read.dates) << read.error;
  EXPECT_THAT(Listing(*read.dates), ElementsAre("2027-10-06 Kept"));
  EXPECT_EQ(read.dates->Where(*read.dates->On(CivilDate{2027, 10, 6})[0].event), "dates.ics, line 25");
}

TEST(ICalendarText, ProblemsThatDoNotDecideTheDaysDoNotStopTheLoad) {
  const Read read = ReadCalendar(
      Calendar({"X-WR-CALNAME:Ours", "REFRESH-LATER:P1W", "BEGIN:VTODO", "DUE:not a date", "NONSENSE-LINE", "END:VTODO",
                "BEGIN:VEVENT", "SUMMARY:Fine", "DTSTART;VALUE=DATE:20271001", "PRIORITY:high", "GEO:here",
                "WHATEVER:1", "STATUS:POSTPONED", "BEGIN:VALARM", "TRIGGER:garbage", "END:VALARM", "END:VEVENT"}));
  ASSERT_TRUE(read.dates) << read.error;
  EXPECT_THAT(Listing(*read.dates), ElementsAre("2027-10-01 Fine"));
}

// A monthly rule on 31 April never matches: libical searches to the year
// 20000 for its first date. The file's time for rules runs out, with a message.
TEST(ICalendarRepeats, RulesThatNeverMatchRunOutOfTimeWithAMessage) {
  std::vector<std::string> lines;
  for (const char* summary : {"First", "Second"}) {
    const auto event = Event(summary, {"DTSTART;VALUE=DATE:20270101", "RRULE:FREQ=MONTHLY;BYMONTHDAY=31;BYMONTH=4"});
    lines.insert(lines.end(), event.begin(), event.end());
  }
  SpecialDatesBuilder builder(PlannerSpan{2027, 9});
  const std::uint32_t file = builder.AddFile("dates.ics");
  std::vector<std::string> warnings;
  PlannerTimeZone utc = Zone("UTC");
  const std::optional<std::string> error = ReadICalendar(Calendar(lines), file, builder, utc, warnings, 0.001);
  ASSERT_TRUE(error);
  EXPECT_THAT(*error, testing::StartsWith("dates.ics, line 4: the event \"First\" is one repeat rule too many: this "
                                          "file's rules took more than 0 seconds to expand"));
  // Given the time, such a rule simply has no dates.
  const Read read = ReadCalendar(Calendar(lines));
  ASSERT_TRUE(read.dates) << read.error;
  EXPECT_THAT(Listing(*read.dates), ElementsAre());
}

// An iTIP message (a file with METHOD) may leave DTSTART out of an event:
// such an event is left out with a warning, and the others are read.
TEST(ICalendarText, EventsWithoutDtstartInAFileWithMethodAreLeftOutWithAWarning) {
  std::vector<std::string> lines{"METHOD:REPLY"};
  for (const auto& event : {Event("Accepted: Planning", {"UID:planning@example.org", "SEQUENCE:0"}),
                            Event("Kept", {"DTSTART;VALUE=DATE:20271006"})}) {
    lines.insert(lines.end(), event.begin(), event.end());
  }
  const Read read = ReadCalendar(Calendar(lines));
  ASSERT_TRUE(read.dates) << read.error;
  EXPECT_THAT(Listing(*read.dates), ElementsAre("2027-10-06 Kept"));
  EXPECT_THAT(read.warnings, ElementsAre("dates.ics, line 5: the event \"Accepted: Planning\" has no DTSTART and is "
                                         "left out (the file is a METHOD:REPLY message)"));
}

struct BadCalendar {
  const char* name;
  std::string text;
  const char* message;  // the whole message, or a part of it after the file and line
};
void PrintTo(const BadCalendar& c, std::ostream* out) { *out << c.name; }

class ICalendarErrors : public testing::TestWithParam<BadCalendar> {};

TEST_P(ICalendarErrors, NameTheFileTheLineAndWhatWasExpected) {
  const Read read = ReadCalendar(GetParam().text);
  EXPECT_FALSE(read.dates);
  EXPECT_THAT(read.error, HasSubstr(GetParam().message));
  EXPECT_THAT(read.error, testing::StartsWith("dates.ics, line "));
}

std::string WithEvent(const std::vector<std::string>& properties) { return Calendar(Event("Bad", properties)); }

INSTANTIATE_TEST_SUITE_P(
    ICalendar, ICalendarErrors,
    testing::Values(
        BadCalendar{"NoDtstart", WithEvent({"DTEND;VALUE=DATE:20271002"}),
                    "line 4: the event \"Bad\" has no DTSTART; expected DTSTART:YYYYMMDD or DTSTART:YYYYMMDDTHHMMSS"},
        BadCalendar{"MalformedDtstart", WithEvent({"DTSTART:2027x"}), "line 6: "},
        BadCalendar{"DtstartThatIsNoDate", WithEvent({"DTSTART;VALUE=DATE:20271345"}),
                    "line 6: 20271345 is not a date; expected a date YYYYMMDD or a time YYYYMMDDTHHMMSS"},
        BadCalendar{"ExdateThatIsNoDate", WithEvent({"DTSTART;VALUE=DATE:20271001", "EXDATE;VALUE=DATE:20270230"}),
                    "line 7: 20270230 is not a date"},
        BadCalendar{"NotICalendar", "Dear diary,\r\ntoday nothing happened.\r\n", "line 1: expected BEGIN:VCALENDAR"},
        BadCalendar{"EmptyFile", "", "line 1: expected BEGIN:VCALENDAR"},
        BadCalendar{"MissingEnd", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:x\r\nDTSTART:20271001T100000\r\n",
                    "line 4: BEGIN:VEVENT on line 2 has no END:VEVENT"},
        BadCalendar{"CrossedEnds", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nEND:VCALENDAR\r\nEND:VEVENT\r\n",
                    "line 3: expected END:VEVENT"},
        BadCalendar{"TerminalControlsAreNotEchoed", WithEvent({"DTSTART;VALUE=DATE:20271001", "DURATION:P\x1b[2J"}),
                    "line 7: Can't parse as DURATION value in DURATION property. Removing entire property: P?[2J"},
        BadCalendar{"LineWithoutName", WithEvent({"DTSTART;VALUE=DATE:20271001", ":oops"}),
                    "line 7: expected a property NAME:VALUE or NAME;PARAMETER=VALUE:VALUE"},
        BadCalendar{"LineWithoutColon", WithEvent({"DTSTART;VALUE=DATE:20271001", "Just a note"}),
                    "line 7: expected a property NAME:VALUE or NAME;PARAMETER=VALUE:VALUE"},
        BadCalendar{"LineOfTheCalendarWithoutColon", Calendar({"Nonsense"}),
                    "line 4: expected a property NAME:VALUE or NAME;PARAMETER=VALUE:VALUE"},
        BadCalendar{"BadRule", WithEvent({"DTSTART;VALUE=DATE:20271001", "RRULE:FREQ=SOMETIMES"}), "line 7: "},
        BadCalendar{"EverySecond", WithEvent({"DTSTART:20271001T100000", "RRULE:FREQ=SECONDLY"}),
                    "line 4: the event \"Bad\" repeats too finely to list its dates up to the planner's last day "
                    "(FREQ=SECONDLY)"},
        BadCalendar{"EveryMinuteForAYear",
                    WithEvent({"DTSTART:20270901T100000", "RRULE:FREQ=MINUTELY;COUNT=1000000000"}),
                    "repeats too finely"},
        BadCalendar{"DailyCountFromLongAgo",
                    WithEvent({"DTSTART;VALUE=DATE:10000101", "RRULE:FREQ=DAILY;COUNT=999999"}), "repeats too finely"},
        BadCalendar{
            "YearlyEveryDayFromLongAgo",
            WithEvent({"DTSTART;VALUE=DATE:12000101", "RRULE:FREQ=YEARLY;BYDAY=MO,TU,WE,TH,FR,SA,SU;COUNT=9999999"}),
            "repeats more than 50000 times"},
        BadCalendar{"BrokenUtf8Summary", Calendar(Event("caf\xC3", {"DTSTART;VALUE=DATE:20271001"})),
                    "line 4: the event's SUMMARY is not valid UTF-8"},
        BadCalendar{"ZeroByte", "BEGIN:VCALENDAR\r\nX-A:a\0b\r\nEND:VCALENDAR\r\n"s, "line 2: a zero byte"},
        // Every DATE-TIME has six digits of time: five would read as a floating 23:00.
        BadCalendar{"DtendWithFiveDigitTime", WithEvent({"DTSTART:20270801T220000Z", "DTEND:20270801T23000Z"}),
                    "line 7: 20270801T23000Z is not a date; expected a date YYYYMMDD or a time YYYYMMDDTHHMMSS"},
        BadCalendar{"DtstartWithSevenDigitDate", WithEvent({"DTSTART;VALUE=DATE:2027081"}), "line 6: "},
        BadCalendar{"RdatePeriodWithShortEnd",
                    WithEvent({"DTSTART:20271001T100000Z", "RDATE;VALUE=PERIOD:20271005T220000Z/20271006T02000Z"}),
                    "line 7: 20271006T02000Z is not a date"},
        BadCalendar{"UntilWithShortTime",
                    WithEvent({"DTSTART:20271001T100000Z", "RRULE:FREQ=DAILY;UNTIL=20271010T10000Z"}),
                    "line 7: 20271010T10000Z is not a date"},
        BadCalendar{"IntervalBeyondWhatLibicalCounts",
                    WithEvent({"DTSTART:20271001T100000Z", "RRULE:FREQ=SECONDLY;INTERVAL=86400"}),
                    "line 7: INTERVAL=86400 is too large; expected at most 32767"},
        BadCalendar{"DtstartWithLetterInTime", WithEvent({"DTSTART:20271001T1O0000"}), "line 6: "},
        BadCalendar{"NoDtstartWithoutMethod",
                    Calendar({"BEGIN:VEVENT", "SUMMARY:Reply", "UID:a@example.org", "END:VEVENT"}),
                    "line 4: the event \"Reply\" has no DTSTART"},
        BadCalendar{"LineOutsideTheCalendar", "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\nSUMMARY:stray\r\n",
                    "line 3: expected BEGIN:VCALENDAR"}),
    [](const testing::TestParamInfo<BadCalendar>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace mwv
