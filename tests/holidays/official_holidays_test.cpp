// Holidays as governments announced them, against the installed data: each
// row is taken from the official source its comment names, never from the
// data. A row fails when an update of date-holidays breaks a date people rely
// on, or when the reader loses one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "holidays.h"
#include "row_names.h"

namespace mwv {
namespace {

struct OfficialDay {
  const char* name;
  const char* code;
  int year;
  int month;
  int day;
  bool holiday;          // whether it is a public or bank holiday there
  const char* language;  // for `named`
  const char* named;     // the name it must have, or nullptr for any
};

const OfficialDay kOfficialDays[] = {
    // One-off days.
    // gov.uk/bank-holidays: "8 May 2023, Bank holiday for the coronation of King Charles III".
    {"CoronationBankHoliday2023", "GB-ENG", 2023, 5, 8, true, "", nullptr},
    {"CoronationWasOnce", "GB-ENG", 2024, 5, 8, false, "", nullptr},
    // gov.uk/bank-holidays 2022: the Platinum Jubilee bank holiday on Friday 3 June, and the
    // bank holiday for the State Funeral of Queen Elizabeth II on Monday 19 September.
    {"PlatinumJubilee2022", "GB-ENG", 2022, 6, 3, true, "", nullptr},
    {"StateFuneral2022", "GB-SCT", 2022, 9, 19, true, "", nullptr},
    // 500 years of the Reformation: every German state made 31 October 2017 a public holiday
    // once; North Rhine-Westphalia by its Feiertagsgesetz NW (amended for 2017 only).
    {"ReformationDay2017InNrw", "DE-NW", 2017, 10, 31, true, "de", "Reformationstag"},
    {"ReformationDay2017InBavaria", "DE-BY", 2017, 10, 31, true, "", nullptr},
    {"ReformationDayNotIn2018InNrw", "DE-NW", 2018, 10, 31, false, "", nullptr},

    // Substitute days. gov.uk/bank-holidays 2021 (25 December a Saturday, 26 a Sunday):
    // "27 December, Christmas Day (substitute day)", "28 December, Boxing Day (substitute day)".
    {"ChristmasOnSaturday2021", "GB-ENG", 2021, 12, 27, true, "en", "Christmas Day (substitute day)"},
    {"BoxingDayOnSunday2021", "GB-ENG", 2021, 12, 28, true, "en", "Boxing Day (substitute day)"},
    // 2027 has the same December; Banking and Financial Dealings Act 1971, Schedule 1: "27th
    // December in a year in which 25th or 26th December is a Sunday", and 28 December by
    // proclamation, as in every such year.
    {"ChristmasOnSaturday2027", "GB-ENG", 2027, 12, 27, true, "en", "Christmas Day (substitute day)"},
    {"BoxingDayOnSunday2027", "GB-ENG", 2027, 12, 28, true, "en", "Boxing Day (substitute day)"},
    // gov.uk/bank-holidays 2022: 25 December a Sunday, "27 December, Christmas Day (substitute day)".
    {"ChristmasOnSunday2022", "GB-ENG", 2022, 12, 27, true, "en", "Christmas Day (substitute day)"},
    // OPM's federal holidays for 2026: "Friday, July 3, Independence Day" (4 July a Saturday).
    {"IndependenceDayObservedOnFriday", "US", 2026, 7, 3, true, "", nullptr},

    // Holidays of one state and not its neighbour.
    // Bayerisches Feiertagsgesetz Art. 1 Abs. 1: Heilige Drei Könige (6 January).
    {"EpiphanyInBavaria", "DE-BY", 2027, 1, 6, true, "de", "Heilige Drei Könige"},
    // Feiertagsgesetz NW § 2 lists no 6 January.
    {"NoEpiphanyInNrw", "DE-NW", 2027, 1, 6, false, "", nullptr},
    // Bayerisches Feiertagsgesetz Art. 1 Abs. 2: in the city of Augsburg also 8 August (Friedensfest).
    {"PeaceFestivalInAugsburg", "DE-BY-A", 2027, 8, 8, true, "", nullptr},
    {"NoPeaceFestivalElsewhereInBavaria", "DE-BY", 2027, 8, 8, false, "", nullptr},
    // Sächsisches Sonn- und Feiertagsgesetz § 1: Buß- und Bettag, the Wednesday before 23 November.
    {"RepentanceDayInSaxony", "DE-SN", 2027, 11, 17, true, "de", "Buß- und Bettag"},
    // Not among the public holidays of Bayerisches Feiertagsgesetz Art. 1; only schools close.
    {"NoRepentanceDayOffInBavaria", "DE-BY", 2027, 11, 17, false, "", nullptr},

    // Dates from Easter: gov.uk/bank-holidays 2021, Good Friday 2 April and Easter Monday 5 April.
    {"GoodFriday2021", "GB-ENG", 2021, 4, 2, true, "en", "Good Friday"},
    {"EasterMonday2021", "GB-ENG", 2021, 4, 5, true, "en", "Easter Monday"},
    // Whit Monday 2027 (Easter on 28 March): Pfingstmontag, Feiertagsgesetz NW § 2.
    {"WhitMonday2027", "DE-NW", 2027, 5, 17, true, "de", "Pfingstmontag"},

    // Lunar dates. GovHK, General holidays for 2025: Lunar New Year's Day 29 January, the
    // second and third days 30 and 31 January.
    {"LunarNewYear2025", "HK", 2025, 1, 29, true, "", nullptr},
    {"LunarNewYearThirdDay2025", "HK", 2025, 1, 31, true, "", nullptr},
    // Turkey, Law 2429 and the Presidency of Religious Affairs' calendar for 2025: Ramazan
    // Bayramı 30 March to 1 April, Kurban Bayramı 6 to 9 June; 2 April and 10 June are working days.
    {"EidAlFitrFirstDay2025", "TR", 2025, 3, 30, true, "", nullptr},
    {"EidAlFitrLastDay2025", "TR", 2025, 4, 1, true, "", nullptr},
    {"AfterEidAlFitr2025", "TR", 2025, 4, 2, false, "", nullptr},
    {"EidAlAdhaLastDay2025", "TR", 2025, 6, 9, true, "", nullptr},
    {"AfterEidAlAdha2025", "TR", 2025, 6, 10, false, "", nullptr},

    // Names. Einigungsvertrag Art. 2 Abs. 2: "Der 3. Oktober ist als Tag der Deutschen Einheit
    // gesetzlicher Feiertag."
    {"GermanUnityDayInGerman", "DE", 2027, 10, 3, true, "de", "Tag der Deutschen Einheit"},
    {"GermanUnityDayInGermanOfGermany", "DE-HE", 2027, 10, 3, true, "de-DE", "Tag der Deutschen Einheit"},
    // gov.uk/bank-holidays: "Early May bank holiday", the first Monday of May.
    {"EarlyMayBankHolidayInEnglish", "GB-ENG", 2027, 5, 3, true, "en", "Early May bank holiday"},
};

class OfficialHolidays : public ::testing::TestWithParam<OfficialDay> {};

TEST_P(OfficialHolidays, MatchTheAnnouncement) {
  const OfficialDay& row = GetParam();
  HolidayRequest request;
  request.codes = {row.code};
  request.firstYear = row.year;
  request.lastYear = row.year;
  request.language = row.language;
  const HolidayLoad load = LoadHolidays(MWV_HOLIDAY_DATA, request);
  ASSERT_EQ(load.problem, HolidayProblem::None) << load.error;
  std::vector<std::string> names;
  for (const Holiday& holiday : load.holidays) {
    if (holiday.date.Month() == row.month && holiday.date.Day() == row.day) names.push_back(holiday.name);
  }
  if (!row.holiday) {
    EXPECT_TRUE(names.empty()) << row.code << " " << row.year << "-" << row.month << "-" << row.day << " has "
                               << ::testing::PrintToString(names);
    return;
  }
  ASSERT_FALSE(names.empty()) << row.code << " " << row.year << "-" << row.month << "-" << row.day << " is no holiday";
  if (row.named != nullptr) {
    EXPECT_THAT(names, ::testing::Contains(std::string(row.named)));
  }
}

INSTANTIATE_TEST_SUITE_P(Announced, OfficialHolidays, ::testing::ValuesIn(kOfficialDays), testing_support::RowName());

}  // namespace
}  // namespace mwv
