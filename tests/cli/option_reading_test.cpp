// How the command line is read: each value once, lists through one splitter,
// and the system asked about a zone or a language only after the parse, at
// most once each, with its refusal where the parse would have put it.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli_options.h"
#include "cli_run.h"
#include "file_output.h"
#include "memory_sink.h"
#include "option_values.h"

namespace mwv::cli {
namespace {

constexpr int kYear = 2028;

// Wall-clock time a fixed number of hours from UTC, whatever the zone's name.
class FixedOffsetRules final : public ZoneRules {
 public:
  explicit FixedOffsetRules(int hours) : seconds_(hours * 3600) {}
  std::int64_t WallSeconds(std::int64_t unixSeconds) const noexcept override { return unixSeconds + seconds_; }

 private:
  std::int64_t seconds_;
};

// Lookups that note each question. A zone is known unless it starts with
// "Mars/"; its rules are 12 hours behind UTC, which no real zone named in
// these tests is. Languages go to the real names.
struct NotedLookups {
  std::vector<std::string> zones;
  std::vector<std::string> languages;

  SystemLookups Lookups() {
    return {[this](std::string_view tag) {
              languages.emplace_back(tag);
              return LoadLanguageNames(tag);
            },
            [this](PlannerTimeZone& zone) -> std::optional<std::string> {
              zones.push_back(zone.Name());
              if (zone.Name().starts_with("Mars/")) return UnknownZone(zone.Name());
              zone.SetRules({std::make_unique<FixedOffsetRules>(-12), {}});
              return std::nullopt;
            }};
  }
};

TEST(ListItems, KeepsEveryItemEmptyOnesIncluded) {
  using Items = std::vector<std::string_view>;
  EXPECT_EQ(ListItems("day"), Items{"day"});
  EXPECT_EQ(ListItems("year,month,day"), (Items{"year", "month", "day"}));
  EXPECT_EQ(ListItems("year,,day"), (Items{"year", "", "day"}));
  EXPECT_EQ(ListItems("year,"), (Items{"year", ""}));
  EXPECT_EQ(ListItems(",year"), (Items{"", "year"}));
  EXPECT_EQ(ListItems(""), Items{""});
}

// A list of codes, as a holiday list would be: each item read in order, the
// first refused one refusing the whole list by its own message.
TEST(ListOf, CollectsItemsInOrderUntilTheFirstRefused) {
  const ValueReader<std::vector<std::string>> readCodes =
      ListOf<std::vector<std::string>>([](std::string_view item) -> Parsed<std::string> {
        // Appended: GCC 12 warns falsely of overlapping copies in "'" + std::string at -O2.
        if (item.size() != 2) return Refused{std::string("'").append(item).append("' is not a code")};
        return std::string(item);
      });
  const Parsed<std::vector<std::string>> codes = readCodes("de,fr,de");
  ASSERT_TRUE(codes) << codes.Refusal();
  EXPECT_EQ(*codes, (std::vector<std::string>{"de", "fr", "de"}));
  EXPECT_EQ(readCodes("de,france,x").Refusal(), "'france' is not a code");
  EXPECT_EQ(readCodes("de,").Refusal(), "'' is not a code");
}

// Each option that names a zone or a language is asked about once, for the
// value that counts, and a parse that stops first asks about no language.
TEST(SystemLookups, AskOnceForTheValueThatCounts) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> zones;
    std::vector<std::string> languages;
  };
  const std::vector<Case> cases{
      {"nothing named", {"-y", "2028"}, {}, {}},
      {"a zone", {"--time-zone", "Europe/Berlin"}, {"Europe/Berlin"}, {}},
      {"the last of two zones", {"--time-zone", "Asia/Tokyo", "--time-zone", "Europe/Berlin"}, {"Europe/Berlin"}, {}},
      {"a zone with help", {"--time-zone", "Europe/Berlin", "--help"}, {"Europe/Berlin"}, {}},
      {"a zone of the wrong shape", {"--time-zone", "Europe/New York"}, {}, {}},
      {"a language", {"--language", "de"}, {}, {"de"}},
      {"the last of two languages", {"--language", "fr", "--language", "de"}, {}, {"de"}},
      {"a language in a refused parse", {"--language", "de", "--year", "0"}, {}, {}},
      {"a zone after a refused year", {"--year", "0", "--time-zone", "Europe/Berlin"}, {}, {}},
      {"both", {"--language", "de", "--time-zone", "Europe/Berlin"}, {"Europe/Berlin"}, {"de"}},
  };
  for (const Case& c : cases) {
    NotedLookups noted;
    ParseCliOptions(c.arguments, kYear, noted.Lookups());
    EXPECT_EQ(noted.zones, c.zones) << c.name;
    EXPECT_EQ(noted.languages, c.languages) << c.name;
  }
}

// CLI11 reads options in the order they are declared and stops at the first
// it refuses, or at --help after them all. A zone the system does not know is
// refused before anything CLI11 finds after reading it, and after anything
// it finds before.
TEST(SystemLookups, AnUnknownZoneIsRefusedWhereItsValueIsRead) {
  const std::string unknown = "--time-zone: " + UnknownZone("Mars/Olympus_Mons");
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string says;
  };
  const std::vector<Case> cases{
      {"alone", {}, unknown},
      {"before an option read later", {"-f", "pdf", "--pages", "months"}, unknown},
      {"before help", {"--help"}, unknown},
      {"before a title with no title", {"-t", "Plan", "--no-title"}, unknown},
      {"before a word that is no option", {"extra"}, unknown},
      {"before a language", {"--language", "xx"}, unknown},
      {"before a PDF option for a text outline", {"-f", "txt", "--paper", "grid"}, unknown},
      {"after a year read earlier", {"--year", "0"}, "--year: 0 is outside 1753 to 2199"},
      {"after a missing value", {"--title"}, "--title: the value is missing"},
      {"before a later zone of the wrong shape", {"--time-zone", "Europe/New York"}, unknown},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments{"--time-zone", "Mars/Olympus_Mons"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    NotedLookups noted;
    const CliParse parse = ParseCliOptions(arguments, kYear, noted.Lookups());
    EXPECT_EQ(parse.exitCode, kExitBadOption) << c.name;
    EXPECT_EQ(parse.standardOutput, "") << c.name;
    EXPECT_EQ(parse.standardError.rfind(std::string(kMessagePrefix) + c.says, 0), 0u)
        << c.name << ": " << parse.standardError;
    EXPECT_LE(noted.zones.size(), 1u) << c.name;
  }
}

// An earlier value of an option given twice is read too: a bad one is
// refused even when a good one follows.
TEST(RepeatedOptions, RefuseABadEarlierValue) {
  struct Case {
    std::vector<std::string> arguments;
    std::string says;
  };
  const std::vector<Case> cases{
      {{"-y", "0", "-y", "2027"}, "--year: 0 is outside"},
      {{"--highlight", "funday", "--highlight", "sat"}, "--highlight: 'funday' is not allowed"},
      {{"-f", "pdf", "--pages", "months", "--pages", "day"}, "--pages: 'months' is not a kind of page"},
      {{"--time-zone", "Europe/New York", "--time-zone", "Europe/Berlin"}, "--time-zone: 'Europe/New York' is not"},
  };
  for (const Case& c : cases) {
    const CliParse parse = ParseCliOptions(c.arguments, kYear);
    EXPECT_EQ(parse.exitCode, kExitBadOption) << c.says;
    EXPECT_EQ(parse.standardError.rfind(std::string(kMessagePrefix) + c.says, 0), 0u) << parse.standardError;
  }
}

// Words that look like options but are none of this program's are values.
TEST(MissingValues, WordsThatAreNoOwnOptionAreValues) {
  for (const char* word : {"---x", "--=x", "-!", "--no-such-option", "-Z", "--year-", "-- x"}) {
    const CliParse parse = ParseCliOptions({"-t", word, "-o", "-"}, kYear);
    ASSERT_TRUE(parse.settings) << word << ": " << parse.standardError;
    EXPECT_EQ(parse.settings->Choices().titleText, word);
  }
}

class OneFile final : public DatesFileReader {
 public:
  explicit OneFile(std::string text) : text_(std::move(text)) {}
  FileText Read(const std::string&) const override { return {text_, {}}; }

 private:
  std::string text_;
};

// The run places timed events with the rules read when the zone was checked:
// 23:30 UTC on 10 March is the 11th in Berlin, but the 10th by the checked
// rules, 12 hours behind.
TEST(SystemLookups, TheRunUsesTheRulesReadWhenTheZoneWasChecked) {
  NotedLookups noted;
  const CliParse parse = ParseCliOptions(
      {"-y", "2028", "-f", "txt", "-o", "-", "--separator", "/", "--time-zone", "Europe/Berlin", "--dates", "call.ics"},
      kYear, noted.Lookups());
  ASSERT_TRUE(parse.settings) << parse.standardError;
  PosixFileSystem files;
  testing_support::MemorySink standardOutput;
  const OneFile datesFiles(
      "BEGIN:VCALENDAR\nBEGIN:VEVENT\nSUMMARY:Call\nDTSTART:20280310T233000Z\nEND:VEVENT\n"
      "END:VCALENDAR\n");
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunCli(*parse.settings, {files, standardOutput, datesFiles, out, err}), kExitSuccess) << err.str();
  std::string written;
  for (const std::string& record : standardOutput.records) written += record;
  EXPECT_NE(written.find("\t\tFriday 10/3/2028\r\n\t\t\tCall\r\n"), std::string::npos) << written;
  EXPECT_EQ(noted.zones, std::vector<std::string>{"Europe/Berlin"});
}

}  // namespace
}  // namespace mwv::cli
