// The holiday files' reader, on small files written for each case: a region
// rebuilt from its parent, the order of a day's holidays, names in the
// language asked for, and every kind of damage refused with what is wrong.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "holiday_data.h"
#include "holiday_file_builder.h"
#include "holidays.h"
#include "row_names.h"

namespace mwv {
namespace {

using ::testing::HasSubstr;
using testing_support::BuiltCode;
using testing_support::BuiltDay;
using testing_support::HolidayFileBuilder;

BuiltDay Day(int dayOfYear, const char* english, HolidayType type = HolidayType::Public) {
  return {dayOfYear, type, false, {{"en", english}}};
}

// XX: New Year and a day in May; XX-AA drops May and adds its own day;
// XX-AA-B adds one more on New Year's date.
std::string SmallCountry() {
  HolidayFileBuilder builder(2020, 2030);
  builder.Code(
      {"XX",
       "Exland",
       -1,
       {"xx"},
       2020,
       2030,
       {{2027, {{}, {Day(0, "New Year"), Day(120, "May Day"), Day(200, "Lake Day", HolidayType::Observance)}}}}});
  builder.Code({"XX-AA", "Aaland", 0, {"xx"}, 2020, 2030, {{2027, {{1}, {Day(5, "Aa Day")}}}}});
  builder.Code({"XX-AA-B", "Bee", 1, {"xx"}, 2021, 2029, {{2027, {{}, {Day(0, "Bee Day")}}}}});
  return builder.Build();
}

std::vector<std::string> Names(const HolidayFile& file, std::size_t code, int year) {
  std::string error;
  const auto days = file.Year(code, year, error);
  EXPECT_TRUE(days) << error;
  std::vector<std::string> names;
  if (!days) return names;
  for (const StoredHoliday& day : *days) {
    names.push_back(std::to_string(day.dayOfYear) + " " + HolidayName(file, code, day, "en"));
  }
  return names;
}

TEST(HolidayFile, RegionKeepsItsParentsDaysItDoesNotDropAndAddsItsOwn) {
  HolidayFileParse parse = HolidayFile::Parse(SmallCountry());
  ASSERT_TRUE(parse.file) << parse.error;
  const HolidayFile& file = *parse.file;
  EXPECT_THAT(Names(file, 0, 2027), ::testing::ElementsAre("0 New Year", "120 May Day", "200 Lake Day"));
  EXPECT_THAT(Names(file, 1, 2027), ::testing::ElementsAre("0 New Year", "5 Aa Day", "200 Lake Day"));
  // On a shared date the parent's day comes first.
  EXPECT_THAT(Names(file, 2, 2027), ::testing::ElementsAre("0 New Year", "0 Bee Day", "5 Aa Day", "200 Lake Day"));
  EXPECT_THAT(Names(file, 2, 2026), ::testing::IsEmpty());
  EXPECT_EQ(file.Codes()[2].firstYear, 2021);
  EXPECT_EQ(file.Codes()[2].lastYear, 2029);
  EXPECT_EQ(file.FindCode("XX-AA-B"), 2u);
  EXPECT_FALSE(file.FindCode("XX-B"));
}

TEST(HolidayFile, LastDayOfALeapYearIsReadAndOnePastItRefused) {
  HolidayFileBuilder leap(2028, 2028);
  leap.Code({"XX", "Exland", -1, {"en"}, 2028, 2028, {{2028, {{}, {Day(365, "Last")}}}}});
  HolidayFileParse parse = HolidayFile::Parse(leap.Build());
  ASSERT_TRUE(parse.file) << parse.error;
  EXPECT_THAT(Names(*parse.file, 0, 2028), ::testing::ElementsAre("365 Last"));

  HolidayFileBuilder common(2027, 2027);
  common.Code({"XX", "Exland", -1, {"en"}, 2027, 2027, {{2027, {{}, {Day(365, "Past")}}}}});
  parse = HolidayFile::Parse(common.Build());
  ASSERT_TRUE(parse.file) << parse.error;
  std::string error;
  EXPECT_FALSE(parse.file->Year(0, 2027, error));
  EXPECT_THAT(error, HasSubstr("past the year's end"));
}

struct NameCase {
  const char* name;
  const char* language;
  const char* expected;
};

// A day named in English, German, Austrian German and the country's own
// language (Swedish, to tell it apart); a second day in German and the own
// language only; a substitute day named without a language.
const NameCase kNameCases[] = {
    {"WholeTagFirst", "de-AT", "Christtag|Zweiter|Dritter (Ersatztag)"},
    {"CountrysFormOfTheLanguage", "de", "Christtag|Zweiter|Dritter (Ersatztag)"},
    {"ThenTheLanguage", "de-DE", "Weihnachten|Zweiter|Dritter (Ersatztag)"},
    {"LongTagShortened", "de-DE-u-ca-gregory", "Weihnachten|Zweiter|Dritter (Ersatztag)"},
    {"CaseAndUnderscoreIgnored", "DE_de", "Weihnachten|Zweiter|Dritter (Ersatztag)"},
    {"ElseEnglishThenTheCodesOwn", "fr", "Christmas|Andra|Dritter (substitute day)"},
    {"EmptyIsEnglish", "", "Christmas|Andra|Dritter (substitute day)"},
    {"OwnLanguage", "sv", "Jul|Andra|Dritter (substitute day)"},
};

class HolidayNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(HolidayNames, FollowTheLanguageChain) {
  HolidayFileBuilder builder(2027, 2027);
  builder.Substitute({{"en", "substitute day"}, {"de", "Ersatztag"}});
  builder.Code({"AT",
                "Austria",
                -1,
                {"sv"},
                2027,
                2027,
                {{2027,
                  {{},
                   {{358,
                     HolidayType::Public,
                     false,
                     {{"en", "Christmas"}, {"de", "Weihnachten"}, {"de-at", "Christtag"}, {"sv", "Jul"}}},
                    {359, HolidayType::Public, false, {{"de", "Zweiter"}, {"sv", "Andra"}}},
                    {360, HolidayType::Public, true, {{"", "Dritter"}}}}}}}});
  HolidayFileParse parse = HolidayFile::Parse(builder.Build());
  ASSERT_TRUE(parse.file) << parse.error;
  std::string error;
  const auto days = parse.file->Year(0, 2027, error);
  ASSERT_TRUE(days) << error;
  std::string names;
  for (const StoredHoliday& day : *days) {
    if (!names.empty()) names += '|';
    names += HolidayName(*parse.file, 0, day, GetParam().language);
  }
  EXPECT_EQ(names, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Chain, HolidayNames, ::testing::ValuesIn(kNameCases), testing_support::RowName());

// Bytes of the small file with one change, and the damage the reader must name.
struct DamageCase {
  const char* name;
  std::string bytes;
  const char* message;
};

std::string FixedChecksum(std::string bytes) {
  const std::string payload = bytes.substr(kHolidayHeaderBytes);
  return HolidayFileBuilder::WithHeader(HolidayFileKind::Country, payload);
}

std::string Flipped(std::string bytes, std::size_t at) {
  bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
  return bytes;
}

std::vector<DamageCase> DamageCases() {
  const std::string good = SmallCountry();
  std::vector<DamageCase> cases = {
      {"Empty", "", "not a holiday data file"},
      {"HeaderOnly", good.substr(0, 12), "not a holiday data file"},
      {"CutShort", good.substr(0, good.size() - 1), "cut short"},
      {"BytesPastTheEnd", good + "x", "bytes past its end"},
      {"FlippedInAName", Flipped(good, good.find("Exland")), "checksum does not match"},
      {"FlippedLastByte", Flipped(good, good.size() - 1), "checksum does not match"},
      {"FlippedVersion", Flipped(good, 8), "format version 34"},
      {"IndexForCountry", HolidayFileBuilder::WithHeader(HolidayFileKind::Index, good.substr(kHolidayHeaderBytes)),
       "not a country's holidays"},
  };
  // Damage behind a correct checksum, as a fuzzer makes it: found by the checks of the content.
  std::string badName = good;
  badName[badName.find("Exland")] = '\t';
  cases.push_back({"ControlCharacterInAName", FixedChecksum(badName), "name is malformed"});
  std::string badCode = good;
  badCode.replace(badCode.find("XX-AA-B"), 7, "XX-AA/B");
  cases.push_back({"SlashInACode", FixedChecksum(badCode), "code or its name is malformed"});
  std::string wrongParent = good;
  wrongParent.replace(wrongParent.find("XX-AA-B"), 7, "XX-AB-B");
  cases.push_back({"CodeUnderTheWrongParent", FixedChecksum(wrongParent), "parent does not match"});
  std::string payload = good.substr(kHolidayHeaderBytes);
  // A number of six bytes, past the 32 bits a number has.
  cases.push_back({"NumberTooLong",
                   HolidayFileBuilder::WithHeader(HolidayFileKind::Country, "\x80\x80\x80\x80\x80\x01"),
                   "a number is too large"});
  cases.push_back({"NumberPast32Bits", HolidayFileBuilder::WithHeader(HolidayFileKind::Country, "\x80\x80\x80\x80\x10"),
                   "a number is too large"});
  // Only the two years left: the strings' count is missing.
  cases.push_back(
      {"PayloadCut", HolidayFileBuilder::WithHeader(HolidayFileKind::Country, payload.substr(0, 4)), "ends early"});
  return cases;
}

class DamagedHolidayFile : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedHolidayFile, IsRefusedWithWhatIsWrong) {
  const HolidayFileParse parse = HolidayFile::Parse(GetParam().bytes);
  EXPECT_FALSE(parse.file);
  EXPECT_THAT(parse.error, HasSubstr(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedHolidayFile, ::testing::ValuesIn(DamageCases()), testing_support::RowName());

TEST(HolidayFile, EveryTruncationAndEveryFlippedByteIsRefused) {
  const std::string good = SmallCountry();
  for (std::size_t size = 0; size < good.size(); ++size) {
    EXPECT_FALSE(HolidayFile::Parse(good.substr(0, size)).file) << "cut to " << size;
  }
  for (std::size_t at = 0; at < good.size(); ++at) {
    EXPECT_FALSE(HolidayFile::Parse(Flipped(good, at)).file) << "byte " << at << " flipped";
  }
}

TEST(HolidayFile, DamagedYearBehindACorrectChecksumIsAnErrorWhenRead) {
  HolidayFileBuilder builder(2027, 2027);
  builder.Code({"XX",
                "Exland",
                -1,
                {"en"},
                2027,
                2027,
                {{2027, {{}, {{0, static_cast<HolidayType>(6), false, {{"en", "Odd"}}}}}}}});
  const HolidayFileParse parse = HolidayFile::Parse(builder.Build());
  ASSERT_TRUE(parse.file) << parse.error;
  std::string error;
  EXPECT_FALSE(parse.file->Year(0, 2027, error));
  EXPECT_THAT(error, HasSubstr("XX in 2027: a holiday's type is unknown"));
}

// A holiday from a time of its day keeps it, in a region that inherits it
// too; a time outside the day is damage.
TEST(HolidayFile, APartDayHolidayKeepsTheMinuteItBeginsAt) {
  HolidayFileBuilder builder(2027, 2027);
  BuiltDay eve{357, HolidayType::Bank, false, {{"en", "Eve"}}, 14 * 60};
  builder.Code({"XX", "Exland", -1, {"en"}, 2027, 2027, {{2027, {{}, {Day(0, "One"), eve}}}}});
  builder.Code({"XX-AA", "Aaland", 0, {"en"}, 2027, 2027, {{2027, {{0}, {}}}}});
  const HolidayFileParse parse = HolidayFile::Parse(builder.Build());
  ASSERT_TRUE(parse.file) << parse.error;
  for (const std::size_t code : {std::size_t{0}, std::size_t{1}}) {
    std::string error;
    const std::optional<std::vector<StoredHoliday>> days = parse.file->Year(code, 2027, error);
    ASSERT_TRUE(days) << error;
    ASSERT_FALSE(days->empty());
    EXPECT_EQ(days->back().dayOfYear, 357);
    EXPECT_EQ(days->back().type, HolidayType::Bank);
    EXPECT_EQ(days->back().fromMinute, 14 * 60);
    EXPECT_EQ(days->front().fromMinute, code == 0 ? 0 : 14 * 60);
  }
  for (const std::uint32_t minute : {0u, 24u * 60u}) {
    HolidayFileBuilder damaged(2027, 2027);
    eve.fromMinute = minute;
    damaged.Code({"XX", "Exland", -1, {"en"}, 2027, 2027, {{2027, {{}, {eve}}}}});
    const HolidayFileParse read = HolidayFile::Parse(damaged.Build());
    ASSERT_TRUE(read.file) << read.error;
    std::string error;
    EXPECT_FALSE(read.file->Year(0, 2027, error)) << minute;
    EXPECT_THAT(error, HasSubstr("XX in 2027: a holiday's time of day is out of range")) << minute;
  }
}

TEST(HolidayFile, RegionDroppingADayItsParentLacksIsAnError) {
  HolidayFileBuilder builder(2027, 2027);
  builder.Code({"XX", "Exland", -1, {"en"}, 2027, 2027, {{2027, {{}, {Day(0, "One")}}}}});
  builder.Code({"XX-AA", "Aaland", 0, {"en"}, 2027, 2027, {{2027, {{1}, {}}}}});
  const HolidayFileParse parse = HolidayFile::Parse(builder.Build());
  ASSERT_TRUE(parse.file) << parse.error;
  std::string error;
  EXPECT_FALSE(parse.file->Year(1, 2027, error));
  EXPECT_THAT(error, HasSubstr("not the parent's"));
}

// The zlib CRC-32 the generator writes: its check value, and each length of
// tail after the blocks of eight bytes.
TEST(HolidayCrc32, IsZlibsCrc32) {
  EXPECT_EQ(HolidayCrc32(""), 0u);
  EXPECT_EQ(HolidayCrc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(HolidayCrc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
  std::string bytes;
  for (int i = 0; i < 40; ++i) bytes.push_back(static_cast<char>(i * 37 + 11));
  std::uint32_t bitwise = 0xFFFFFFFFu;
  for (std::size_t size = 0; size <= bytes.size(); ++size) {
    if (size > 0) {
      bitwise ^= static_cast<unsigned char>(bytes[size - 1]);
      for (int k = 0; k < 8; ++k) bitwise = (bitwise & 1u) != 0 ? 0xEDB88320u ^ (bitwise >> 1) : bitwise >> 1;
    }
    EXPECT_EQ(HolidayCrc32(std::string_view(bytes).substr(0, size)), bitwise ^ 0xFFFFFFFFu) << size << " bytes";
  }
}

TEST(HolidayIndex, ListsCodesInOrderAndRefusesDamage) {
  std::string payload;
  HolidayFileBuilder::Varint(payload, 1970);
  HolidayFileBuilder::Varint(payload, 2100);
  HolidayFileBuilder::Varint(payload, 2);
  for (const auto& [code, name, last] : {std::tuple{"DE", "Germany", 130u}, std::tuple{"DE-BY", "Bayern", 106u}}) {
    HolidayFileBuilder::Text(payload, code);
    HolidayFileBuilder::Text(payload, name);
    HolidayFileBuilder::Varint(payload, 0);
    HolidayFileBuilder::Varint(payload, last);
  }
  const std::string good = HolidayFileBuilder::WithHeader(HolidayFileKind::Index, payload);
  const HolidayIndexParse parse = ParseHolidayIndex(good);
  ASSERT_TRUE(parse.entries) << parse.error;
  ASSERT_EQ(parse.entries->size(), 2u);
  EXPECT_EQ((*parse.entries)[1].code, "DE-BY");
  EXPECT_EQ((*parse.entries)[1].name, "Bayern");
  EXPECT_EQ((*parse.entries)[1].lastYear, 2076);

  EXPECT_THAT(ParseHolidayIndex(good.substr(0, good.size() - 3)).error, HasSubstr("cut short"));
  EXPECT_THAT(ParseHolidayIndex(SmallCountry()).error, HasSubstr("not the index"));
  std::string reversed = payload;
  reversed.replace(reversed.find("DE-BY"), 5, "AA-BY");
  EXPECT_THAT(ParseHolidayIndex(HolidayFileBuilder::WithHeader(HolidayFileKind::Index, reversed)).error,
              HasSubstr("out of order"));
}

}  // namespace
}  // namespace mwv
