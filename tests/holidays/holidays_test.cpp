// LoadHolidays and HolidayCodes on the installed data: every code loads in
// the years it covers; codes, years and files that cannot be used are refused
// with a message naming them; codes add up, and a shared holiday appears once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "disk_files.h"
#include "holidays.h"
#include "row_names.h"

namespace mwv {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

HolidayLoad Load(std::vector<std::string> codes, int first, int last, HolidayTypes types = HolidayTypes::DaysOff(),
                 std::string language = "", const std::string& folder = MWV_HOLIDAY_DATA) {
  HolidayRequest request;
  request.codes = std::move(codes);
  request.firstYear = first;
  request.lastYear = last;
  request.types = types;
  request.language = std::move(language);
  return LoadHolidays(folder, request);
}

std::vector<std::string> DatesAndNames(const HolidayLoad& load, int month) {
  std::vector<std::string> out;
  for (const Holiday& holiday : load.holidays) {
    if (holiday.date.Month() == month) out.push_back(std::to_string(holiday.date.Day()) + " " + holiday.name);
  }
  return out;
}

TEST(HolidayCodes, ListCountriesStatesAndRegionsInOrder) {
  const HolidayCodeList list = HolidayCodes(MWV_HOLIDAY_DATA);
  ASSERT_EQ(list.error, "");
  EXPECT_GT(list.codes.size(), 600u);
  EXPECT_TRUE(std::is_sorted(list.codes.begin(), list.codes.end(),
                             [](const HolidayIndexEntry& a, const HolidayIndexEntry& b) { return a.code < b.code; }));
  std::vector<std::string> codes;
  for (const HolidayIndexEntry& entry : list.codes) codes.push_back(entry.code);
  EXPECT_THAT(codes, ::testing::IsSupersetOf({"DE", "DE-BY", "DE-BY-A", "GB", "GB-ENG", "US", "US-CA"}));
  const auto germany = std::find_if(list.codes.begin(), list.codes.end(),
                                    [](const HolidayIndexEntry& entry) { return entry.code == "DE"; });
  ASSERT_NE(germany, list.codes.end());
  EXPECT_EQ(germany->name, "Germany");
  EXPECT_LE(germany->firstYear, 1970);
  EXPECT_GE(germany->lastYear, 2100);
}

// Each code of the list, in its first and last year and in 2027: a year that
// loads must have days, or a calendar stopped giving dates without a word.
TEST(HolidayCodes, EveryCodeLoadsItsYearsWithHolidaysInThem) {
  const HolidayCodeList list = HolidayCodes(MWV_HOLIDAY_DATA);
  ASSERT_EQ(list.error, "");
  for (const HolidayIndexEntry& entry : list.codes) {
    for (const int year : {entry.firstYear, 2027, entry.lastYear}) {
      if (year < entry.firstYear || year > entry.lastYear) continue;
      const HolidayLoad load = Load({entry.code}, year, year, HolidayTypes::All());
      EXPECT_EQ(load.problem, HolidayProblem::None) << entry.code << " " << year << ": " << load.error;
      EXPECT_FALSE(load.holidays.empty()) << entry.code << " has no holiday in " << year;
    }
    // One past the range is refused, naming it.
    const HolidayLoad after = Load({entry.code}, entry.lastYear + 1, entry.lastYear + 1);
    EXPECT_EQ(after.problem, HolidayProblem::YearOutOfRange) << entry.code;
  }
}

struct BadCode {
  const char* name;
  const char* text;
  HolidayProblem problem;
};

const BadCode kBadCodes[] = {
    {"Empty", "", HolidayProblem::MalformedCode},
    {"Semicolon", "de;rm", HolidayProblem::MalformedCode},
    {"PathUp", "../x", HolidayProblem::MalformedCode},
    {"Slash", "DE/BY", HolidayProblem::MalformedCode},
    {"OneLetter", "D", HolidayProblem::MalformedCode},
    {"ThreeLetterCountry", "DEU", HolidayProblem::MalformedCode},
    {"DigitsInTheCountry", "D1", HolidayProblem::MalformedCode},
    {"TrailingHyphen", "DE-", HolidayProblem::MalformedCode},
    {"DoubleHyphen", "DE--BY", HolidayProblem::MalformedCode},
    {"FourParts", "DE-BY-A-B", HolidayProblem::MalformedCode},
    {"Blank", "DE BY", HolidayProblem::MalformedCode},
    {"NotAscii", "DÉ", HolidayProblem::MalformedCode},
    {"UnknownCountry", "XX", HolidayProblem::UnknownCode},
    {"UnknownState", "DE-XX", HolidayProblem::UnknownCode},
    {"UnknownRegion", "DE-BY-ZZ", HolidayProblem::UnknownCode},
    {"RegionOfAnotherState", "DE-NW-A", HolidayProblem::UnknownCode},
};

class BadHolidayCode : public ::testing::TestWithParam<BadCode> {};

TEST_P(BadHolidayCode, IsRefusedNamingItAndItsPlace) {
  const HolidayLoad load = Load({"DE", GetParam().text}, 2027, 2027);
  EXPECT_EQ(load.problem, GetParam().problem);
  EXPECT_TRUE(IsRequestProblem(load.problem));
  EXPECT_TRUE(load.holidays.empty());
  // Appended: GCC 12 warns falsely of overlapping copies in "'" + std::string at -O2.
  const std::string quoted = std::string("'").append(GetParam().text).append("'");
  EXPECT_THAT(load.error,
              HasSubstr(GetParam().problem == HolidayProblem::UnknownCode ? std::string(GetParam().text) : quoted));
  // Where the codes are listed is for each front end to say.
  EXPECT_THAT(load.error, testing::Not(HasSubstr("--holidays")));
  EXPECT_EQ(load.codeIndex, 1u);
  // The code itself, for a front end that words its own message.
  EXPECT_EQ(load.code, GetParam().problem == HolidayProblem::UnknownCode ? *CanonicalHolidayCode(GetParam().text)
                                                                         : std::string(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Codes, BadHolidayCode, ::testing::ValuesIn(kBadCodes), testing_support::RowName());

TEST(CanonicalHolidayCode, TakesEitherCase) {
  EXPECT_EQ(CanonicalHolidayCode("de-by-a"), "DE-BY-A");
  EXPECT_EQ(CanonicalHolidayCode("Gt-1-101"), "GT-1-101");
  EXPECT_EQ(CanonicalHolidayCode("de_by"), std::nullopt);
  const HolidayLoad lower = Load({"de-by"}, 2027, 2027);
  const HolidayLoad upper = Load({"DE-BY"}, 2027, 2027);
  ASSERT_EQ(lower.problem, HolidayProblem::None) << lower.error;
  EXPECT_EQ(DatesAndNames(lower, 1), DatesAndNames(upper, 1));
}

TEST(LoadHolidays, YearsOutsideTheCoveredRangeAreRefusedWithTheRange) {
  const HolidayLoad before = Load({"DE-BY"}, 1969, 1969);
  EXPECT_EQ(before.problem, HolidayProblem::YearOutOfRange);
  EXPECT_EQ(before.error, "the holidays of DE-BY cover the years 1970 to 2100: 1969 is outside them");
  // A planner from September 2100 reaches into 2101.
  EXPECT_EQ(Load({"DE"}, 2100, 2101).problem, HolidayProblem::YearOutOfRange);
  // The Islamic calendar's table ends earlier, so does a country that keeps its holidays.
  const HolidayLoad islamic = Load({"DE", "SA"}, 2080, 2080);
  EXPECT_EQ(islamic.problem, HolidayProblem::YearOutOfRange);
  EXPECT_THAT(islamic.error, HasSubstr("SA cover the years 1970 to 2076"));
  EXPECT_EQ(Load({"SA"}, 2076, 2076).problem, HolidayProblem::None);
}

TEST(LoadHolidays, TwoCodesAddUpAndSharedHolidaysAppearOnce) {
  const HolidayLoad both = Load({"DE-BY", "AT"}, 2027, 2027, HolidayTypes::DaysOff(), "de");
  ASSERT_EQ(both.problem, HolidayProblem::None) << both.error;
  const std::vector<std::string> january = DatesAndNames(both, 1);
  // New Year and Epiphany are holidays on both sides of the border, under the same names.
  EXPECT_EQ(std::count(january.begin(), january.end(), "1 Neujahr"), 1);
  EXPECT_EQ(std::count(january.begin(), january.end(), "6 Heilige Drei Könige"), 1);
  // Austria's national day (Feiertagsruhegesetz § 1: 26 October) joins Bavaria's
  // days, and Germany's (Einigungsvertrag Art. 2 (2): 3 October) is Bavaria's;
  // each names the code it is of.
  EXPECT_THAT(DatesAndNames(both, 10),
              ::testing::ElementsAre("3 Tag der Deutschen Einheit (DE-BY)", "26 Nationalfeiertag (AT)"));
  EXPECT_TRUE(std::is_sorted(both.holidays.begin(), both.holidays.end(), [](const Holiday& a, const Holiday& b) {
    return a.date < b.date;
  }));
  // A code named twice adds nothing.
  EXPECT_EQ(Load({"DE-BY", "DE-BY", "DE"}, 2027, 2027).holidays.size(), Load({"DE-BY"}, 2027, 2027).holidays.size());
}

// Days that are no public holiday, and those that begin at a time of their
// day, as the laws and official calendars announce them.
struct LookCase {
  const char* name;
  const char* code;
  int year, month, day;
  HolidayType type;
  std::optional<int> fromMinute;  // none: the source says no time
  const char* source;
};
void PrintTo(const LookCase& c, std::ostream* out) { *out << c.name; }

class HolidayLooks : public ::testing::TestWithParam<LookCase> {};

TEST_P(HolidayLooks, HaveTheirTypeAndTime) {
  const LookCase& c = GetParam();
  const HolidayLoad load = Load({c.code}, c.year, c.year, HolidayTypes::All());
  ASSERT_EQ(load.problem, HolidayProblem::None) << load.error;
  std::vector<const Holiday*> onTheDay;
  for (const Holiday& holiday : load.holidays)
    if (holiday.date.Month() == c.month && holiday.date.Day() == c.day) onTheDay.push_back(&holiday);
  const auto ofType =
      std::find_if(onTheDay.begin(), onTheDay.end(), [&c](const Holiday* holiday) { return holiday->type == c.type; });
  ASSERT_NE(ofType, onTheDay.end()) << "no " << HolidayTypeName(c.type) << " holiday (" << c.source << ")";
  if (c.fromMinute) {
    EXPECT_EQ((*ofType)->fromMinute, *c.fromMinute) << c.source;
  }
  if (c.type != HolidayType::Public) {
    for (const Holiday* holiday : onTheDay) EXPECT_NE(holiday->type, HolidayType::Public) << holiday->name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Announced, HolidayLooks,
    ::testing::Values(LookCase{"GermanChristmasEveFrom14", "DE", 2027, 12, 24, HolidayType::Bank, 14 * 60,
                               "LadSchlG § 3 Nr. 4: shops close at 14:00 on 24 December; Bundesbank: no business day"},
                      LookCase{"GermanNewYearsEve", "DE", 2027, 12, 31, HolidayType::Bank, std::nullopt,
                               "Bundesbank: 31 December is no business day"},
                      LookCase{"GermanChristmasDay", "DE", 2027, 12, 25, HolidayType::Public, 0,
                               "the states' holiday laws, e.g. Bavaria's FTG Art. 1 (1)"},
                      LookCase{"AustrianNationalDay", "AT", 2027, 10, 26, HolidayType::Public, 0,
                               "Feiertagsruhegesetz 1957 § 1"},
                      LookCase{"JapaneseBanksSecondJanuary", "JP", 2027, 1, 2, HolidayType::Bank, 0,
                               "Banking Act Enforcement Order Art. 5: banks close 31 December to 3 January"},
                      LookCase{"JapaneseBanksThirdJanuary", "JP", 2028, 1, 3, HolidayType::Bank, 0,
                               "Banking Act Enforcement Order Art. 5: banks close 31 December to 3 January"},
                      LookCase{"JapaneseNewYearsDay", "JP", 2027, 1, 1, HolidayType::Public, 0,
                               "Act on National Holidays Art. 2: New Year's Day, 1 January"}),
    [](const ::testing::TestParamInfo<LookCase>& param) { return std::string(param.param.name); });

TEST(LoadHolidays, TypesChooseTheDays) {
  const HolidayLoad daysOff = Load({"DE-BY"}, 2027, 2027);
  const HolidayLoad all = Load({"DE-BY"}, 2027, 2027, HolidayTypes::All());
  const HolidayLoad observances = Load({"DE-BY"}, 2027, 2027, HolidayTypes().With(HolidayType::Observance));
  ASSERT_EQ(all.problem, HolidayProblem::None) << all.error;
  for (const Holiday& holiday : daysOff.holidays) {
    EXPECT_TRUE(holiday.type == HolidayType::Public || holiday.type == HolidayType::Bank) << holiday.name;
  }
  ASSERT_FALSE(observances.holidays.empty());
  for (const Holiday& holiday : observances.holidays) EXPECT_EQ(holiday.type, HolidayType::Observance);
  EXPECT_EQ(all.holidays.size(),
            daysOff.holidays.size() + observances.holidays.size() +
                Load({"DE-BY"}, 2027, 2027, HolidayTypes().With(HolidayType::School).With(HolidayType::Optional))
                    .holidays.size());
  EXPECT_TRUE(Load({"DE-BY"}, 2027, 2027, HolidayTypes()).holidays.empty());
}

TEST(LoadHolidays, YearsInARowComeInOrder) {
  const HolidayLoad span = Load({"GB-ENG"}, 2027, 2028);
  ASSERT_EQ(span.problem, HolidayProblem::None) << span.error;
  ASSERT_FALSE(span.holidays.empty());
  EXPECT_EQ(span.holidays.front().date.Year(), 2027);
  EXPECT_EQ(span.holidays.back().date.Year(), 2028);
}

// A folder with copies of some of the real files, to damage.
class HolidayFolderCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"DE.hol", "index.hol"}) fs::copy_file(fs::path(MWV_HOLIDAY_DATA) / name, folder_ / name);
  }

  std::string Bytes(const char* name) { return testing_support::ReadFile(folder_ / name); }
  void Write(const char* name, const std::string& bytes) { testing_support::WriteFile(folder_ / name, bytes); }
  HolidayLoad LoadHere(const char* code) { return Load({code}, 2027, 2027, HolidayTypes::DaysOff(), "", folder_); }
  std::string Path(const char* name) { return (folder_ / name).string(); }

  testing_support::TemporaryFolder home_{"mwv-holidays"};
  const fs::path folder_ = home_.Root();
};

TEST_F(HolidayFolderCopy, CopiedFilesLoad) { EXPECT_EQ(LoadHere("DE-BY").problem, HolidayProblem::None); }

TEST_F(HolidayFolderCopy, TruncatedFileIsNamedWithThePackageToReinstall) {
  const std::string bytes = Bytes("DE.hol");
  Write("DE.hol", bytes.substr(0, bytes.size() / 2));
  const HolidayLoad load = LoadHere("DE-BY");
  EXPECT_EQ(load.problem, HolidayProblem::DataUnreadable);
  EXPECT_FALSE(IsRequestProblem(load.problem));
  EXPECT_EQ(load.error, "the holiday data file " + Path("DE.hol") +
                            " is damaged (it is cut short): reinstall the mwvcalgen package: sudo apt-get install "
                            "--reinstall mwvcalgen");
}

TEST_F(HolidayFolderCopy, FlippedByteIsFound) {
  std::string bytes = Bytes("DE.hol");
  bytes[bytes.size() * 2 / 3] = static_cast<char>(bytes[bytes.size() * 2 / 3] ^ 1);
  Write("DE.hol", bytes);
  const HolidayLoad load = LoadHere("DE");
  EXPECT_EQ(load.problem, HolidayProblem::DataUnreadable);
  EXPECT_THAT(load.error, HasSubstr(Path("DE.hol") + " is damaged (its checksum does not match)"));
}

TEST_F(HolidayFolderCopy, MissingFileOfAListedCountryIsUnreadableData) {
  fs::remove(folder_ / "DE.hol");
  const HolidayLoad load = LoadHere("DE-BY");
  EXPECT_EQ(load.problem, HolidayProblem::DataUnreadable);
  EXPECT_THAT(load.error, HasSubstr(Path("DE.hol") + " cannot be read (No such file or directory): reinstall the "
                                                     "mwvcalgen package"));
}

TEST_F(HolidayFolderCopy, CountryWithoutAFileIsUnknownUnlessTheIndexListsIt) {
  EXPECT_EQ(LoadHere("XX").problem, HolidayProblem::UnknownCode);
  // Listed, so its file is missing from the installation.
  EXPECT_EQ(LoadHere("FR").problem, HolidayProblem::DataUnreadable);
  // Without the index, so is every missing file.
  fs::remove(folder_ / "index.hol");
  EXPECT_EQ(LoadHere("XX").problem, HolidayProblem::DataUnreadable);
}

TEST_F(HolidayFolderCopy, OneCountrysFileUnderAnothersNameIsRefused) {
  fs::copy_file(folder_ / "DE.hol", folder_ / "FR.hol");
  const HolidayLoad load = LoadHere("FR");
  EXPECT_EQ(load.problem, HolidayProblem::DataUnreadable);
  EXPECT_THAT(load.error, HasSubstr("holds another country"));
}

TEST_F(HolidayFolderCopy, DamagedIndexIsNamed) {
  Write("index.hol", "MWVHOLI");
  const HolidayCodeList list = HolidayCodes(folder_.string());
  EXPECT_TRUE(list.codes.empty());
  EXPECT_THAT(list.error, HasSubstr(Path("index.hol") + " is damaged (it is not a holiday data file)"));
  fs::remove(folder_ / "index.hol");
  EXPECT_THAT(HolidayCodes(folder_.string()).error, HasSubstr(Path("index.hol") + " cannot be read"));
}

}  // namespace
}  // namespace mwv
