// Public holidays from the command line: --holidays and --holiday-types read
// into the settings, the run loads the data of the build and puts each
// holiday first among its day's special dates, and every refusal writes
// nothing. The dates are the holiday data's, so the cases here are days the
// governments announced (Germany's Unity Day by its unification treaty of
// 1990, Bavaria's Epiphany by its holiday law).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli_options.h"
#include "cli_run.h"
#include "disk_files.h"
#include "file_output.h"
#include "memory_sink.h"

namespace mwv::cli {
namespace {

namespace fs = std::filesystem;

// Dates files held in memory.
class MemoryDatesFiles final : public DatesFileReader {
 public:
  explicit MemoryDatesFiles(std::map<std::string, std::string> files = {}) : files_(std::move(files)) {}
  FileText Read(const std::string& path) const override {
    const auto found = files_.find(path);
    if (found == files_.end()) return {{}, "Cannot read the dates file " + path + ": No such file or directory"};
    return {found->second, {}};
  }

 private:
  std::map<std::string, std::string> files_;
};

struct Ran {
  int exitCode = -1;
  std::string out;
  std::string err;
  std::string written;  // what went to standard output as the planner
};

Ran RunWith(const std::vector<std::string>& arguments, const std::string& holidayFolder = MWV_HOLIDAY_DATA,
            const MemoryDatesFiles& dates = MemoryDatesFiles()) {
  Ran ran;
  const CliParse parse = ParseCliOptions(arguments, 2027);
  if (!parse.settings) {
    ran.exitCode = parse.exitCode;
    ran.out = parse.standardOutput;
    ran.err = parse.standardError;
    return ran;
  }
  PosixFileSystem files;
  testing_support::MemorySink standardOutput;
  std::ostringstream out;
  std::ostringstream err;
  CliPlatform platform{files, standardOutput, dates, out, err};
  platform.holidayFolder = holidayFolder;
  ran.exitCode = RunCli(*parse.settings, platform);
  ran.out = out.str();
  ran.err = err.str();
  ran.written = standardOutput.Bytes();
  return ran;
}

// The lines of a text outline from the day line `day` up to the next day.
std::vector<std::string> DayWithDates(const std::string& outline, const std::string& day) {
  std::istringstream lines(outline);
  std::vector<std::string> found;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!found.empty() && line.rfind("\t\t\t", 0) != 0) break;
    if (found.empty() && line != "\t\t" + day) continue;
    found.push_back(line);
  }
  return found;
}

const std::vector<std::string> kTextOutline{"-f", "txt", "-o", "-", "--separator", "/", "-y", "2027"};

std::vector<std::string> With(std::vector<std::string> more) {
  std::vector<std::string> arguments = kTextOutline;
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

TEST(HolidayOptions, PutTheHolidaysFirstInThePlannersLanguage) {
  struct Case {
    const char* name;
    std::vector<std::string> options;
    std::string day;
    std::vector<std::string> dates;  // under the day, in order
  };
  const std::vector<Case> cases{
      {"German names",
       {"--holidays", "de", "--language", "de"},
       "Sonntag 3/10/2027",
       {"\t\t\tTag der Deutschen Einheit"}},
      {"a state's own day", {"--holidays", "DE-BY"}, "Wednesday 6/1/2027", {"\t\t\tEpiphany"}},
      {"the state's neighbour lacks it", {"--holidays", "DE-NW"}, "Wednesday 6/1/2027", {}},
      // A holiday of some of the codes names them.
      {"two codes add up",
       {"--holidays", "DE-NW", "--holidays", "de-by"},
       "Wednesday 6/1/2027",
       {"\t\t\tEpiphany (DE-BY)"}},
      {"or come as a list", {"--holidays", "DE-NW,DE-BY"}, "Wednesday 6/1/2027", {"\t\t\tEpiphany (DE-BY)"}},
      {"one of both is not named", {"--holidays", "DE-NW,DE-BY"}, "Friday 1/1/2027", {"\t\t\tNew Year\u2019s Day"}},
      {"before the dates files' own",
       {"--holidays", "DE", "--dates", "family.txt", "--language", "de"},
       "Freitag 1/1/2027",
       {"\t\t\tNeujahr", "\t\t\tGrandma's birthday"}},
  };
  const MemoryDatesFiles dates(std::map<std::string, std::string>{{"family.txt", "01-01 Grandma's birthday\n"}});
  for (const Case& c : cases) {
    const Ran ran = RunWith(With(c.options), MWV_HOLIDAY_DATA, dates);
    ASSERT_EQ(ran.exitCode, kExitSuccess) << c.name << ": " << ran.err;
    std::vector<std::string> wanted{"\t\t" + c.day};
    wanted.insert(wanted.end(), c.dates.begin(), c.dates.end());
    EXPECT_EQ(DayWithDates(ran.written, c.day), wanted) << c.name;
  }
}

TEST(HolidayOptions, TypesChooseWhichHolidaysShow) {
  // Germany's 24 December is a bank holiday in the data, not a public one.
  const auto christmasEve = [](const std::vector<std::string>& options) {
    return DayWithDates(RunWith(With(options)).written, "Friday 24/12/2027").size() - 1;
  };
  EXPECT_EQ(christmasEve({"--holidays", "DE", "--holiday-types", "public"}), 0u);
  EXPECT_EQ(christmasEve({"--holidays", "DE", "--holiday-types", "public,bank"}), 1u);
  EXPECT_EQ(christmasEve({"--holidays", "DE"}), 1u);
}

TEST(HolidayOptions, ADayWithOnlyAHolidayTakesTheDatesColour) {
  const Ran ran = RunWith({"-f", "mm", "-o", "-", "--separator", "/", "-y", "2027", "--holidays", "DE",
                           "--dates-colour", "FFC0CB", "--highlight", "none"});
  ASSERT_EQ(ran.exitCode, kExitSuccess) << ran.err;
  const std::size_t unity = ran.written.find("TEXT=\"Sunday 3/10/2027\"");
  ASSERT_NE(unity, std::string::npos);
  const std::string node = ran.written.substr(unity, ran.written.find('>', unity) - unity);
  EXPECT_NE(node.find("BACKGROUND_COLOR=\"#ffc0cb\""), std::string::npos) << node;
  EXPECT_EQ(ran.written.find("BACKGROUND_COLOR", ran.written.find("TEXT=\"Saturday 2/10/2027\"")),
            ran.written.find("BACKGROUND_COLOR", unity))
      << "the day before, without a holiday, is not coloured";
}

TEST(HolidayOptions, ListShowsEveryCodeWithItsName) {
  const Ran ran = RunWith({"--holidays", "list"});
  ASSERT_EQ(ran.exitCode, kExitSuccess) << ran.err;
  EXPECT_EQ(ran.written, "");
  std::istringstream lines(ran.out);
  std::map<std::string, std::string> names;
  for (std::string line; std::getline(lines, line);) {
    const std::size_t gap = line.find("  ");
    ASSERT_NE(gap, std::string::npos) << line;
    names[line.substr(0, gap)] = line.substr(line.find_first_not_of(' ', gap));
  }
  EXPECT_EQ(names["DE"], "Germany");
  EXPECT_EQ(names["GB-SCT"], "Scotland");
  EXPECT_EQ(names.count("DE-BY"), 1u);
  EXPECT_GT(names.size(), 600u);
}

// Each refusal names the option and what to do, and writes nothing.
TEST(HolidayOptions, RefusalsNameTheCodeOrTheYearsAndWriteNothing) {
  struct Case {
    const char* name;
    std::vector<std::string> options;
    int exitCode;
    std::string err;
  };
  const std::string usage = "mwvcalgen-cli: run 'mwvcalgen-cli --help' for the options and their values\n";
  const std::vector<Case> cases{
      {"malformed",
       {"--holidays", "de;rm"},
       kExitBadOption,
       "mwvcalgen-cli: --holidays: 'de;rm' is not a holiday code; use a country such as DE, a state or region such "
       "as DE-BY, or list (--holidays list shows them)\n" +
           usage},
      {"a path", {"--holidays", "../DE"}, kExitBadOption, ""},
      {"unknown",
       {"--holidays", "XX"},
       kExitBadOption,
       "mwvcalgen-cli: --holidays: there are no holidays for the code XX: --holidays list shows the codes there are\n"},
      {"a year before the data",
       {"--holidays", "DE", "-y", "1969"},
       kExitBadOption,
       "mwvcalgen-cli: --holidays: the holidays of DE cover the years 1970 to 2100: 1969 is outside them\n"},
      {"a school year past it",
       {"--holidays", "DE", "-y", "2100", "--start-month", "9"},
       kExitBadOption,
       "mwvcalgen-cli: --holidays: the holidays of DE cover the years 1970 to 2100: 2101 is outside them\n"},
      {"types alone",
       {"--holiday-types", "school"},
       kExitBadOption,
       "mwvcalgen-cli: --holiday-types only applies with --holidays CODE\n" + usage},
      {"an unknown type",
       {"--holidays", "DE", "--holiday-types", "public,feast"},
       kExitBadOption,
       "mwvcalgen-cli: --holiday-types: 'feast' is not a type of holiday; use public, bank, school, optional, "
       "observance, joined by commas\n" +
           usage},
  };
  for (const Case& c : cases) {
    const Ran ran = RunWith(With(c.options));
    EXPECT_EQ(ran.exitCode, c.exitCode) << c.name;
    if (!c.err.empty()) {
      EXPECT_EQ(ran.err, c.err) << c.name;
    }
    EXPECT_EQ(ran.written, "") << c.name;
  }
}

// A damaged or missing data file is the installation's fault: exit 1, naming
// the file and the package.
TEST(HolidayOptions, DamagedDataExits1NamingTheFile) {
  const testing_support::TemporaryFolder home("damaged_holidays");
  const fs::path& folder = home.Root();
  fs::copy(MWV_HOLIDAY_DATA, folder);
  {
    std::fstream file(folder / "DE.hol", std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(100);
    file.put('\x5A');
  }
  fs::remove(folder / "AT.hol");
  for (const char* code : {"DE", "AT"}) {
    const Ran ran = RunWith(With({"--holidays", code}), folder.string());
    EXPECT_EQ(ran.exitCode, kExitWriteFailed) << code;
    EXPECT_NE(ran.err.find((folder / (std::string(code) + ".hol")).string()), std::string::npos) << ran.err;
    EXPECT_NE(ran.err.find("mwvcalgen"), std::string::npos) << ran.err;
    EXPECT_EQ(ran.written, "") << code;
  }
}

}  // namespace
}  // namespace mwv::cli
