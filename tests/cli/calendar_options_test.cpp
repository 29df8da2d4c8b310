// --calendar and the years, months and names of another calendar: how the
// options are read, and the planners the program writes with them, read back.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calendar.h"
#include "cli_options.h"

namespace mwv::cli {
namespace {

namespace fs = std::filesystem;

constexpr int kYear = 2027;

// The real calendars and names, on a day of the test's choosing.
SystemLookups LookupsOn(int year, int month, int day) {
  SystemLookups lookups;
  lookups.today = [=] { return CivilDate::Make(year, month, day).value_or(CivilDate{}).DayCount(); };
  return lookups;
}

CliParse Parse(const std::vector<std::string>& arguments, const SystemLookups& lookups = LookupsOn(2027, 1, 5)) {
  return ParseCliOptions(arguments, kYear, lookups);
}

TEST(CliCalendar, BadValuesNameTheOptionAndTheRange) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string says;
  };
  const std::vector<Case> cases{
      {"no such calendar", {"--calendar", "mayan"},
       "--calendar: 'mayan' is not allowed; use one of gregorian, persian, hebrew, islamic-umalqura, islamic-civil, "
       "ethiopic, coptic, indian, buddhist, japanese, roc, chinese, dangi, list"},
      {"a year past the calendar's", {"-y", "99999", "--calendar", "persian"},
       "--year: the year 99999 is outside 1132 to 1577 in the persian calendar. Choose a year in that range."},
      {"a Gregorian year for a Persian planner", {"--calendar", "persian", "-y", "2027"},
       "--year: the year 2027 is outside 1132 to 1577 in the persian calendar. Choose a year in that range."},
      {"a start month running past the last year", {"--calendar", "persian", "-y", "1577", "--start-month", "2"},
       "--year: a planner from month 2 of 1577 runs into 1578, past 1577 in the persian calendar. Choose an earlier "
       "year or start at its first month."},
      // The language's Gregorian calendar judges the year as ever.
      {"a Gregorian language", {"--language", "de", "-y", "1752"}, "--year: 1752 is outside 1753 to 2199"},
      {"the Gregorian asked for", {"--calendar", "gregorian", "-y", "99999"}, "--year: 99999 is outside 1753 to 2199"},
      {"PDF pages", {"--calendar", "hebrew", "-f", "pdf"},
       "--calendar: PDF pages and the Org date tree are made in the Gregorian calendar only; write an outline in "
       "the hebrew calendar, or leave --calendar out"},
      {"the Org date tree", {"--calendar", "hebrew", "-f", "org-datetree"},
       "--calendar: PDF pages and the Org date tree are made in the Gregorian calendar only; write an outline in "
       "the hebrew calendar, or leave --calendar out"},
  };
  for (const Case& c : cases) {
    const CliParse parse = Parse(c.arguments);
    EXPECT_EQ(parse.exitCode, kExitBadOption) << c.name;
    EXPECT_FALSE(parse.settings) << c.name;
    EXPECT_EQ(parse.standardError.rfind(std::string(kMessagePrefix) + c.says + "\n", 0), 0U)
        << c.name << ": " << parse.standardError;
  }
}

TEST(CliCalendar, TheDefaultIsTheLanguagesOwnWhereTheFormatHasCalendars) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::optional<CalendarKind> kind;  // none: the Gregorian, with no calendar loaded
  };
  const std::vector<Case> cases{
      {"built-in English", {}, std::nullopt},
      {"German", {"--language", "de"}, std::nullopt},
      {"Persian", {"--language", "fa"}, CalendarKind::Persian},
      {"Thai", {"--language", "th"}, CalendarKind::Buddhist},
      {"Saudi Arabic", {"--language", "ar-SA"}, CalendarKind::IslamicUmalqura},
      {"Persian PDF pages", {"--language", "fa", "-f", "pdf"}, std::nullopt},
      {"Persian asked for Gregorian", {"--language", "fa", "--calendar", "gregorian"}, std::nullopt},
      {"Hebrew asked for in German", {"--language", "de", "--calendar", "hebrew"}, CalendarKind::Hebrew},
  };
  for (const Case& c : cases) {
    const CliParse parse = Parse(c.arguments);
    ASSERT_TRUE(parse.settings) << c.name << ": " << parse.standardError;
    const PlannerChoices& choices = parse.settings->Choices();
    if (!c.kind) {
      EXPECT_FALSE(InOtherCalendar(choices)) << c.name;
      EXPECT_EQ(choices.year, kYear) << c.name;
    } else {
      ASSERT_TRUE(InOtherCalendar(choices)) << c.name;
      EXPECT_EQ(choices.calendar->Kind(), *c.kind) << c.name;
    }
  }
}

// This year in the calendar, the next from its seventh month on.
TEST(CliCalendar, TheDefaultYearIsTodaysInTheCalendar) {
  struct Case {
    int year, month, day;
    std::vector<std::string> arguments;
    int expected;
  };
  for (const Case& c : {Case{2027, 1, 5, {"--calendar", "persian"}, 1406},    // Dey 1405, its tenth month
                        Case{2027, 8, 6, {"--calendar", "persian"}, 1406},    // Mordad 1406, its fifth
                        Case{2027, 9, 23, {"--calendar", "persian"}, 1407},   // Mehr 1406, its seventh
                        Case{2027, 3, 1, {"--calendar", "chinese"}, 2027},    // the first month of 2027's lunar year
                        Case{2027, 1, 5, {"--calendar", "buddhist"}, 2570},   // January 2570
                        Case{2027, 1, 5, {"--calendar", "persian", "-y", "1400"}, 1400}}) {
    const CliParse parse = Parse(c.arguments, LookupsOn(c.year, c.month, c.day));
    ASSERT_TRUE(parse.settings) << parse.standardError;
    EXPECT_EQ(parse.settings->Choices().year, c.expected) << c.year << "-" << c.month << "-" << c.day;
  }
}

// The program itself, in a folder of its own.
class CliCalendarRun : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "mwvcalgen-calendar-test.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Runs the program with the arguments (plain words, no quoting needed); its standard output.
  std::string Run(const std::vector<std::string>& arguments, int* exitCode = nullptr) const {
    std::string command = "cd '" + folder_.string() + "' && LC_ALL=C.UTF-8 '" MWV_CLI_PATH "'";
    for (const std::string& argument : arguments) command += " '" + argument + "'";
    command += " 2>stderr.txt";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = ::pclose(pipe);
    if (exitCode != nullptr) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
  }
  std::string Read(const std::string& name) const {
    std::ifstream file(folder_ / name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  fs::path folder_;
};

struct Outline {
  std::vector<std::string> months;  // the headings
  int days = 0;
  std::string firstDay, lastDay;
};

Outline OutlineOf(const std::string& text) {
  Outline outline;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();  // the outline's lines end in CR LF
    if (line.rfind("\t\t", 0) == 0) {
      if (outline.days++ == 0) outline.firstDay = line.substr(2);
      outline.lastDay = line.substr(2);
    } else if (line.rfind("\t", 0) == 0) {
      outline.months.push_back(line.substr(1));
    }
  }
  return outline;
}

TEST_F(CliCalendarRun, OutlinesRunInTheCalendarsMonths) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> months;
    int days;
    const char* firstDay;
    const char* lastDay;
  };
  const std::vector<Case> cases{
      {"Persian 1406",
       {"--calendar", "persian", "-y", "1406"},
       {"1406 Farvardin", "1406 Ordibehesht", "1406 Khordad", "1406 Tir", "1406 Mordad", "1406 Shahrivar",
        "1406 Mehr", "1406 Aban", "1406 Azar", "1406 Dey", "1406 Bahman", "1406 Esfand"},
       365, "Sunday 1/1/1406", "Sunday 29/12/1406"},
      {"a Hebrew leap year",
       {"--calendar", "hebrew", "-y", "5787", "--month-format", "long"},
       {"5787 Tishri", "5787 Heshvan", "5787 Kislev", "5787 Tevet", "5787 Shevat", "5787 Adar I", "5787 Adar II",
        "5787 Nisan", "5787 Iyar", "5787 Sivan", "5787 Tamuz", "5787 Av", "5787 Elul"},
       385, "Saturday 1/Tishri/5787", "Friday 29/Elul/5787"},
      {"an Ethiopian year",
       {"--calendar", "ethiopic", "-y", "2019", "--heading", "1"},
       {"2019-01", "2019-02", "2019-03", "2019-04", "2019-05", "2019-06", "2019-07", "2019-08", "2019-09",
        "2019-10", "2019-11", "2019-12", "2019-13"},
       366, "Friday 1/1/2019", "Saturday 6/13/2019"},
      {"a Chinese year with a leap month",
       {"--calendar", "chinese", "-y", "2025", "--language", "zh", "--heading", "11"},
       {"正月 乙巳", "二月 乙巳", "三月 乙巳", "四月 乙巳", "五月 乙巳", "六月 乙巳", "闰六月 乙巳", "七月 乙巳",
        "八月 乙巳", "九月 乙巳", "十月 乙巳", "十一月 乙巳", "腊月 乙巳"},
       384, "星期三 1/1/2025", "星期一 29/12/2025"},
      // A school year of the calendar: from its seventh month to its sixth.
      {"a Persian year from Mehr",
       {"--calendar", "persian", "-y", "1406", "--start-month", "7", "--heading", "0"},
       {"1406-7", "1406-8", "1406-9", "1406-10", "1406-11", "1406-12", "1407-1", "1407-2", "1407-3", "1407-4",
        "1407-5", "1407-6"},
       365, "Thursday 1/7/1406", "Thursday 31/6/1407"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.end(), {"--separator", "/", "-f", "txt", "-o", "plan.txt"});
    int exitCode = -1;
    Run(arguments, &exitCode);
    ASSERT_EQ(exitCode, 0) << c.name << ": " << Read("stderr.txt");
    const Outline outline = OutlineOf(Read("plan.txt"));
    EXPECT_EQ(outline.months, c.months) << c.name;
    EXPECT_EQ(outline.days, c.days) << c.name;
    EXPECT_EQ(outline.firstDay, c.firstDay) << c.name;
    EXPECT_EQ(outline.lastDay, c.lastDay) << c.name;
  }
}

// Each day's date in the other calendars, beneath it and before its own special dates.
TEST_F(CliCalendarRun, AlsoCalendarPutsEachDaysOtherDatesFirstBeneathIt) {
  {
    std::ofstream(folder_ / "dates.txt") << "01-01 New Year's party\n";
  }
  const std::string gregorian = Run({"-y", "2027", "-f", "txt", "-o", "-", "--separator", "/", "--also-calendar",
                                     "hebrew,persian", "--also-calendar", "hebrew", "--dates", "dates.txt"});
  EXPECT_EQ(gregorian.rfind("Diary 2027\r\n\t2027 January\r\n\t\tFriday 1/1/2027\r\n\t\t\t22 Tevet 5787\r\n"
                            "\t\t\t11 Dey 1405\r\n\t\t\tNew Year's party\r\n\t\tSaturday 2/1/2027\r\n"
                            "\t\t\t23 Tevet 5787\r\n",
                            0),
            0U)
      << gregorian.substr(0, 300);
  const std::string persian =
      Run({"--calendar", "persian", "-y", "1406", "-f", "md", "-o", "-", "--also-calendar", "gregorian"});
  EXPECT_NE(persian.find("- Sunday 1/1/1406\n  - 21 March 2027\n"), std::string::npos) << persian.substr(0, 300);
  // The date tree keeps its ISO headlines, and takes the other dates beneath them.
  const std::string tree = Run({"-y", "2027", "-f", "org-datetree", "-o", "-", "--also-calendar", "chinese"});
  EXPECT_NE(tree.find("*** 2027-02-06 Saturday\n**** 1 First Month ding-wei\n"), std::string::npos)
      << tree.substr(0, 400);
  int exitCode = -1;
  Run({"-f", "pdf", "-o", "plan.pdf", "--also-calendar", "hebrew"}, &exitCode);
  EXPECT_EQ(exitCode, 2);
  EXPECT_EQ(Read("stderr.txt").rfind("mwvcalgen-cli: --also-calendar: PDF pages do not show other calendars' dates "
                                     "yet\n",
                                     0),
            0U);
  EXPECT_FALSE(fs::exists(folder_ / "plan.pdf"));
}

TEST_F(CliCalendarRun, ABadValueWritesNothing) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--calendar", "mayan", "-o", "plan.txt"},
        std::vector<std::string>{"-y", "99999", "--calendar", "persian", "-o", "plan.txt"},
        std::vector<std::string>{"--also-calendar", "mayan", "-o", "plan.txt"}}) {
    int exitCode = -1;
    EXPECT_EQ(Run(arguments, &exitCode), "");
    EXPECT_EQ(exitCode, 2);
    EXPECT_FALSE(fs::exists(folder_ / "plan.txt"));
  }
}

TEST_F(CliCalendarRun, ListNamesTheCalendarsInThePlannersLanguage) {
  int exitCode = -1;
  const std::string english = Run({"--calendar", "list"}, &exitCode);
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(english.rfind("gregorian         Gregorian Calendar\npersian           Persian Calendar\n", 0), 0U)
      << english;
  EXPECT_NE(english.find("\ndangi             Dangi Calendar\n"), std::string::npos) << english;
  const std::string german = Run({"--calendar", "list", "--language", "de"}, &exitCode);
  EXPECT_NE(german.find("\nhebrew            Hebräischer Kalender\n"), std::string::npos) << german;
}

TEST_F(CliCalendarRun, ThePreviewIsTheCalendarsDayOnTheSixthOfAugust) {
  EXPECT_EQ(Run({"--calendar", "persian", "-y", "1406", "--separator", "/", "--preview"}), "Friday 15/5/1406\n");
  EXPECT_EQ(Run({"--calendar", "buddhist", "-y", "2570", "--separator", "/", "--preview"}), "Friday 6/8/2570\n");
}

}  // namespace
}  // namespace mwv::cli
