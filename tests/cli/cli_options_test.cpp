#include <gtest/gtest.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "cli_options.h"
#include "cli_run.h"
#include "dates_loader.h"
#include "fake_pdf_renderer.h"
#include "file_output.h"
#include "memory_sink.h"
#include "month_heading.h"
#include "pdf_highlight.h"

namespace mwv::cli {
namespace {

constexpr int kYear = 2027;

CliParse Parse(std::vector<std::string> arguments) { return ParseCliOptions(arguments, kYear); }

CliSettings Settings(std::vector<std::string> arguments) {
  CliParse parse = Parse(std::move(arguments));
  EXPECT_TRUE(parse.settings) << parse.standardError;
  if (!parse.settings) return {};
  return std::move(*parse.settings);
}

// The number of the list item a choice stands for.
template <auto Member>
int ItemOf(const PlannerChoices& choices) {
  return static_cast<int>(choices.*Member);
}

// Every name of every list option lands on its list position.
struct ListOptionCase {
  const char* option;
  std::vector<std::string> names;  // in list order
  int (*position)(const PlannerChoices&);
};

TEST(CliListOptions, EachNameSelectsItsListPosition) {
  const std::vector<ListOptionCase> cases{
      {"--weekday",
       {"none", "short-before", "long-before", "short-after", "long-after"},
       ItemOf<&PlannerChoices::weekdayPlacement>},
      {"--layout", {"day", "dmy", "mdy", "ymd"}, ItemOf<&PlannerChoices::dateLayout>},
      {"--day-format", {"none", "plain", "two-digit"}, ItemOf<&PlannerChoices::dayFormat>},
      {"--month-format", {"none", "plain", "two-digit", "short", "long"}, ItemOf<&PlannerChoices::monthFormat>},
      {"--year-format", {"none", "two-digit", "four-digit"}, ItemOf<&PlannerChoices::yearFormat>},
      // --highlight names weekdays, not a list position: CliHighlight.
  };
  for (const ListOptionCase& c : cases) {
    for (std::size_t i = 0; i < c.names.size(); ++i) {
      const CliSettings settings = Settings({c.option, c.names[i]});
      EXPECT_EQ(c.position(settings.Choices()), static_cast<int>(i)) << c.option << " " << c.names[i];
    }
  }
}

TEST(CliDefaults, AreTheWindowsWithTheGivenYear) {
  const CliSettings settings = Settings({});
  const PlannerChoices window;
  const PlannerChoices& c = settings.Choices();
  EXPECT_EQ(c.year, kYear);
  EXPECT_EQ(c.title, TitleChoice::Diary);
  EXPECT_EQ(c.titleText, "Diary");
  EXPECT_EQ(c.weekdayPlacement, window.weekdayPlacement);
  EXPECT_TRUE(c.comma.enabled);
  EXPECT_FALSE(c.comma.ticked);
  EXPECT_EQ(c.dateLayout, window.dateLayout);
  EXPECT_EQ(c.dayFormat, window.dayFormat);
  EXPECT_EQ(c.monthFormat, window.monthFormat);
  EXPECT_EQ(c.yearFormat, window.yearFormat);
  EXPECT_EQ(c.headingForm, HeadingForm{3});
  EXPECT_EQ(c.highlight, Highlight::Monday);
  EXPECT_EQ(c.colour, kAqua);
  EXPECT_EQ(c.format, OutputFormat::MindweaveModel);
  EXPECT_FALSE(settings.separator);
  EXPECT_FALSE(settings.preview);
  EXPECT_EQ(settings.outputPath, "Diary 2027.mwv");
}

TEST(CliComma, IsEnabledExactlyWhenAWeekdayNameIsShown) {
  struct Case {
    std::vector<std::string> arguments;
    bool enabled;
    bool ticked;
  };
  const std::vector<Case> cases{
      {{"--comma"}, true, true},
      {{}, true, false},
      {{"--comma", "--weekday", "none"}, false, true},
      {{"--comma", "--weekday", "short-after"}, true, true},
  };
  for (const Case& c : cases) {
    const CliSettings settings = Settings(c.arguments);
    EXPECT_EQ(settings.Choices().comma.enabled, c.enabled) << ::testing::PrintToString(c.arguments);
    EXPECT_EQ(settings.Choices().comma.ticked, c.ticked) << ::testing::PrintToString(c.arguments);
  }
}

TEST(CliTitle, GivenTitleIsAChosenPositionAndNoTitleIsPositionZero) {
  const CliSettings titled = Settings({"-t", "Journal"});
  EXPECT_GT(titled.Choices().title, TitleChoice::None);
  EXPECT_EQ(titled.Choices().titleText, "Journal");
  EXPECT_EQ(titled.outputPath, "Journal 2027.mwv");

  const CliSettings bare = Settings({"--no-title", "-y", "1999", "-f", "txt"});
  EXPECT_EQ(bare.Choices().title, TitleChoice::None);
  EXPECT_EQ(bare.outputPath, "1999.txt");
}

TEST(CliColour, ReadsRedGreenBlueInHex) {
  struct Case {
    const char* text;
    Rgb colour;
  };
  const std::vector<Case> cases{
      {"FF0000", {0xFF, 0x00, 0x00}},
      {"#00ff80", {0x00, 0xFF, 0x80}},
      {"12ab9C", {0x12, 0xAB, 0x9C}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Settings({"--colour", c.text}).Choices().colour, c.colour) << c.text;
  }
}

TEST(CliFormat, FollowsTheOptionElseTheOutputName) {
  struct Case {
    std::vector<std::string> arguments;
    OutputFormat format;
    const char* path;
  };
  const std::vector<Case> cases{
      {{"-o", "plan.txt"}, OutputFormat::TextOutline, "plan.txt"},
      {{"-o", "Plan.TXT"}, OutputFormat::TextOutline, "Plan.TXT"},
      {{"-o", "dir.txt/plan"}, OutputFormat::MindweaveModel, "dir.txt/plan"},
      {{"-o", "plan.txt.bak"}, OutputFormat::MindweaveModel, "plan.txt.bak"},
      {{"-o", "plan.doc"}, OutputFormat::MindweaveModel, "plan.doc"},
      {{"-o", "plan.mwv", "-f", "txt"}, OutputFormat::TextOutline, "plan.mwv"},
      {{"-o", "plan.txt", "-f", "mwv"}, OutputFormat::MindweaveModel, "plan.txt"},
      {{"-o", "-"}, OutputFormat::MindweaveModel, "-"},
      {{"-o", "-", "-f", "txt"}, OutputFormat::TextOutline, "-"},
      {{"-f", "txt"}, OutputFormat::TextOutline, "Diary 2027.txt"},
      {{"-o", "plan.opml"}, OutputFormat::Opml, "plan.opml"},
      {{"-o", "plan.org"}, OutputFormat::OrgOutline, "plan.org"},
      {{"-o", "plan.org", "-f", "org-datetree"}, OutputFormat::OrgDateTree, "plan.org"},
      {{"-f", "org-datetree"}, OutputFormat::OrgDateTree, "Diary 2027.org"},
      {{"-o", "plan.md"}, OutputFormat::Markdown, "plan.md"},
      {{"-f", "mm"}, OutputFormat::MindMap, "Diary 2027.mm"},
  };
  for (const Case& c : cases) {
    const CliSettings settings = Settings(c.arguments);
    EXPECT_EQ(settings.Choices().format, c.format) << ::testing::PrintToString(c.arguments);
    EXPECT_EQ(settings.outputPath, c.path) << ::testing::PrintToString(c.arguments);
  }
}

TEST(CliFormat, HelpNamesEveryFormatAndWhatTheDateTreeIgnores) {
  const std::string help = Parse({"--help"}).standardOutput;
  for (const char* name : {"txt|mwv|opml|org|org-datetree|md|mm", "opml (an OPML outline, .opml)",
                           "org-datetree (an Org date tree, .org)", "mm (a mind map, .mm)",
                           "the wording options (--weekday to --heading, --separator, --highlight) do not apply"}) {
    EXPECT_NE(help.find(name), std::string::npos) << name;
  }
}

// From the core's table of which options each format uses, as the window's
// options dialog offers them.
TEST(CliFormat, HelpNamesTheFormatsThatIgnoreAnOption) {
  const std::string help = Parse({"--help"}).standardOutput;
  const auto described = [&help](const std::string& option) {
    const std::size_t at = help.find("  " + option + " ");
    if (at == std::string::npos) return std::string();
    return help.substr(at, std::min(help.find("\n  -", at + 1), help.find("\n\n", at + 1)) - at);
  };
  const auto ending = [&described](const std::string& option) {
    const std::string text = described(option);
    const std::size_t open = text.rfind(" (");
    return open == std::string::npos ? text : text.substr(open);
  };
  EXPECT_EQ(ending("--week-numbers"), " (ignored by org-datetree)");
  EXPECT_EQ(ending("--colour"), " (ignored by txt, opml, org, org-datetree, md)");
  EXPECT_EQ(ending("--highlight"), " (ignored by txt, opml, org-datetree)");
  for (const char* everywhere : {"--language", "--dates", "--start-month", "--notes"}) {
    EXPECT_FALSE(described(everywhere).empty()) << everywhere;
    EXPECT_EQ(described(everywhere).find("ignored by"), std::string::npos) << everywhere;
  }
}

TEST(CliFormat, ATitleTheFormatCannotHoldIsABadTitle) {
  const CliParse parse = Parse({"-f", "org", "-t", "Budget $x$"});
  EXPECT_FALSE(parse.settings);
  EXPECT_EQ(parse.exitCode, kExitBadOption);
  EXPECT_NE(parse.standardError.find("--title: The title holds text between $ signs"), std::string::npos)
      << parse.standardError;
  EXPECT_TRUE(Parse({"-f", "md", "-t", "Budget $x$"}).settings);
}

// The separator's rule is the core's (utf8_text.h); these show the option uses it.
TEST(CliSeparator, AcceptsExactlyOnePlainCharacter) {
  struct Case {
    const char* name;
    std::string text;
    bool accepted;
  };
  const std::vector<Case> cases{
      {"ascii", "/", true},
      {"dash", "-", true},
      {"four-byte symbol", "\xF0\x9F\x98\x80", true},
      {"two characters", "ab", false},
      {"tab", "\t", false},
      {"C1 control", "\xC2\x85", false},
      {"overlong lead byte", "\xC0\xAF", false},
  };
  for (const Case& c : cases) {
    const CliParse parse = Parse({"--separator", c.text});
    EXPECT_EQ(parse.settings.has_value(), c.accepted) << c.name;
    if (c.accepted) {
      EXPECT_EQ(parse.settings->separator, c.text) << c.name;
    } else {
      EXPECT_EQ(parse.standardError.rfind("mwvcalgen-cli: --separator: ", 0), 0u) << c.name << parse.standardError;
    }
  }
}

// A value may start with '-' unless it is one of the program's own options:
// "-" alone, a negative number, text such as "- dash", or anything after '='
// or a short option's letter.
TEST(CliValues, ThatStartWithADashAreTakenUnlessTheyAreOwnOptions) {
  EXPECT_EQ(Settings({"-o", "-"}).outputPath, "-");
  EXPECT_EQ(Settings({"--separator", "-"}).separator, "-");
  EXPECT_EQ(Settings({"--title=--preview"}).Choices().titleText, "--preview");
  EXPECT_EQ(Settings({"-t-x"}).Choices().titleText, "-x");
  EXPECT_EQ(Settings({"--output=-plan.mwv"}).outputPath, "-plan.mwv");
  EXPECT_EQ(Settings({"-y2030"}).Choices().year, 2030);
  EXPECT_EQ(Settings({"-t", "- dash"}).Choices().titleText, "- dash");
  EXPECT_EQ(Settings({"-t",
                      "-5 \xC2\xB0"
                      "C plan",
                      "--preview"})
                .Choices().titleText,
            "-5 \xC2\xB0"
            "C plan");
  EXPECT_EQ(Settings({"--title", "-", "-f", "txt"}).outputPath, "- 2027.txt");
  EXPECT_EQ(Settings({"-o", "-plan.mwv"}).outputPath, "-plan.mwv");
  EXPECT_EQ(Settings({"--dates", "-public-holidays.ics", "--dates", "-"}).request.options.sources.datesFiles,
            (std::vector<std::string>{"-public-holidays.ics", "-"}));

  const CliParse negative = Parse({"--heading", "-1"});
  EXPECT_FALSE(negative.settings);
  EXPECT_NE(negative.standardError.find("--heading: -1 is outside 0 to 11"), std::string::npos)
      << negative.standardError;
}

// Bad values are refused with exit 2: each row gives the start of the
// message, after the program's prefix, and every message points to --help.
TEST(CliRefusals, BadValuesExit2NamingTheOption) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string says;
  };
  const std::string overModel(251, 'x');
  const std::vector<Case> cases{
      {"year too early", {"-y", "1752"}, "--year: 1752 is outside 1753 to 2199"},
      {"year too late", {"-y", "2200"}, "--year: 2200 is outside"},
      {"school year past the last",
       {"-y", "2199", "--start-month", "2"},
       "--year: a planner from February 2199 runs into 2200, past 2199. Choose an earlier year or start in January."},
      {"year not a number", {"-y", "20x5"}, "--year: '20x5' is not a whole number"},
      {"year at the end", {"-y"}, "--year: the value is missing"},
      {"unknown format", {"-f", "doc"}, "--format: 'doc' is not allowed"},
      {"unknown weekday placement", {"--weekday", "long"}, "--weekday: 'long' is not allowed"},
      {"layout in capitals", {"--layout", "DMY"}, "--layout: 'DMY' is not allowed"},
      {"unknown day format", {"--day-format", "3"}, "--day-format: '3' is not allowed"},
      {"unknown month format", {"--month-format", "full"}, "--month-format: 'full' is not allowed"},
      {"unknown year format", {"--year-format", "four"}, "--year-format: 'four' is not allowed"},
      {"heading too high", {"--heading", "12"}, "--heading: 12 is outside 0 to 11"},
      {"heading negative", {"--heading", "-1"}, "--heading: -1 is outside 0 to 11"},
      {"highlight long name", {"--highlight", "monday"}, "--highlight: 'monday' is not allowed"},
      {"colour too short", {"--colour", "00FFF"}, "--colour: '00FFF' is not a colour"},
      {"colour not hex", {"--colour", "00FFGG"}, "--colour: '00FFGG' is not a colour"},
      {"dates colour not hex", {"--dates-colour", "#00FFGG"}, "--dates-colour: '#00FFGG' is not a colour"},
      {"separator of two", {"--separator", "ab"}, "--separator: 'ab' is not a single"},
      {"separator tab", {"--separator", "\t"}, "--separator: '\\x09' is not a single"},
      {"separator C1 control", {"--separator", "\xC2\x85"}, "--separator: "},
      {"empty title", {"-t", ""}, "--title: the value is empty; give --title TEXT, or --no-title"},
      {"title with a tab", {"-t", "Plan\tA", "-o", "plan.mwv"}, "--title: The title holds a tab"},
      {"title with a C1 control",
       {"-t", "Plan\xC2\x85", "-o", "plan.mwv"},
       "--title: The title holds a tab, a line break, another control"},
      {"title not UTF-8",
       {"-t", "\xFF\xFEPlan", "-o", "plan.txt"},
       "--title: The title holds a tab, a line break, another control"},
      {"title too long for a model", {"-t", overModel, "-o", "plan.mwv"}, "--title: The title is too long"},
      {"title and no title", {"-t", "Plan", "--no-title"}, "--title excludes --no-title"},
      {"empty output", {"-o", ""}, "--output: the value is empty"},
      // "--name=" takes no value from the next argument.
      {"empty title after =",
       {"--title=", "--preview"},
       "--title: the value after '=' is empty; give --title TEXT, or --no-title"},
      {"empty output after =",
       {"--output=", "--preview"},
       "--output: the value after '=' is empty; give --output FILE"},
      {"output followed by an option",
       {"-o", "--preview"},
       "--output: the value is missing (--preview reads as an option; write --output=--preview if it is the value)"},
      {"title followed by a short option",
       {"-t", "-y", "2005"},
       "--title: the value is missing (-y reads as an option; write --title=-y if it is the value)"},
      {"title followed by a short option with its value",
       {"-t", "-y2005"},
       "--title: the value is missing (-y2005 reads as an option; write --title=-y2005 if it is the value)"},
      {"title followed by an option with its value",
       {"-t", "--year=2005"},
       "--title: the value is missing (--year=2005 reads as an option; write --title=--year=2005 if it is the value)"},
      {"title followed by the end of options",
       {"--title", "--"},
       "--title: the value is missing (-- reads as an option; write --title=-- if it is the value)"},
      {"title followed by help", {"-t", "-h"}, "--title: the value is missing (-h reads as an option"},
      // A name made from the title must stay in the current folder.
      {"title names a parent folder", {"-y", "2027", "-t", "../mwv-cli-test-up"}, "--title: \"../mwv-cli-test-up "},
      {"title names a subfolder", {"-t", "a/b", "-f", "txt"}, "--title: \"a/b "},
      {"title is a slash", {"-t", "/"}, "--title: \"/ "},
      {"unknown language", {"--language", "xx"}, "--language: "},
      {"empty language", {"--language", ""}, "--language: the value is empty"},
      {"language with an underscore", {"--language", "pl_PL"}, "--language: "},
      {"unknown language and region", {"--language", "zz-ZZ"}, "--language: "},
      {"unknown option", {"--unknown"}, "The following argument was not expected: --unknown"},
      {"unknown short option", {"-5"}, "The following argument was not expected: -5"},
      {"a word that is no option", {"extra"}, "The following argument was not expected: extra"},
  };
  for (const Case& c : cases) {
    const CliParse parse = Parse(c.arguments);
    EXPECT_FALSE(parse.settings) << c.name;
    EXPECT_EQ(parse.exitCode, kExitBadOption) << c.name;
    EXPECT_EQ(parse.standardError.rfind(std::string(kMessagePrefix) + c.says, 0), 0u)
        << c.name << ": " << parse.standardError;
    EXPECT_NE(parse.standardError.find("--help"), std::string::npos) << c.name << ": " << parse.standardError;
    EXPECT_EQ(parse.standardOutput, "") << c.name;
  }
}

// Every option that takes a value, as the parser declares it: the name its
// messages use and its shortest spelling.
struct ValueOption {
  std::string name;
  std::string given;
};

std::vector<ValueOption> ValueOptions() {
  std::vector<ValueOption> options;
  DescribeOptions(kYear, [&options](const CLI::App& app) {
    for (const CLI::Option* option : app.get_options()) {
      if (option->get_items_expected_max() == 0) continue;
      const std::vector<std::string>& letters = option->get_snames();
      options.push_back({option->get_name(), letters.empty() ? option->get_name() : "-" + letters.front()});
    }
  });
  return options;
}

// Every option that takes a value, spelled every way, refuses an empty or
// missing one, or one of the program's own options in its place, rather than
// taking it; a word that merely starts with '-' is its value.
TEST(CliRefusals, EveryValueOptionRefusesAnEmptyOrMissingValue) {
  const std::vector<ValueOption> options = ValueOptions();
  for (const char* expected : {"--output", "--title", "--heading", "--separator", "--language", "--dates"}) {
    EXPECT_TRUE(std::any_of(options.begin(), options.end(), [expected](const ValueOption& option) {
      return option.name == expected;
    })) << expected;
  }
  for (const ValueOption& option : options) {
    const std::string hint = option.name == "--title" ? ", or --no-title for the year alone" : "";
    const auto missing = [&option](const std::string& word) {
      return "the value is missing (" + word + " reads as an option; write " + option.name + "=" + word +
             " if it is the value)";
    };
    struct Form {
      const char* name;
      std::vector<std::string> arguments;
      std::string problem;
    };
    const std::vector<Form> forms{
        {"empty after =", {option.name + "=", "--preview"}, "the value after '=' is empty"},
        {"empty", {option.given, ""}, "the value is empty"},
        {"at the end", {"--preview", option.given}, "the value is missing"},
        {"before a flag", {option.given, "--preview"}, missing("--preview")},
        {"before a short option", {option.given, "-o", "plan.txt"}, missing("-o")},
        {"before an option with =", {option.given, "--no-title=1"}, missing("--no-title=1")},
    };
    for (const Form& form : forms) {
      const CliParse parse = Parse(form.arguments);
      const std::string shown = option.name + " " + form.name;
      EXPECT_EQ(parse.exitCode, kExitBadOption) << shown;
      const std::string start =
          std::string(kMessagePrefix) + option.name + ": " + form.problem + "; give " + option.name + " ";
      EXPECT_EQ(parse.standardError.rfind(start, 0), 0u) << shown << ": " << parse.standardError;
      EXPECT_NE(parse.standardError.find(hint), std::string::npos) << shown << ": " << parse.standardError;
      EXPECT_EQ(parse.standardOutput, "") << shown;
    }
    // Taken as the value: accepted, or refused by the option's own check.
    const CliParse dashed = Parse({option.given, "-5 x"});
    if (!dashed.settings) {
      EXPECT_EQ(dashed.standardError.rfind(std::string(kMessagePrefix) + option.name + ": ", 0), 0u)
          << option.name << ": " << dashed.standardError;
      EXPECT_EQ(dashed.standardError.find("the value is"), std::string::npos)
          << option.name << ": " << dashed.standardError;
    }
  }
}

TEST(CliRepeatedOption, TakesTheLastValue) {
  const CliSettings settings = Settings({"-y", "2005", "--layout", "mdy", "-y", "2006", "--layout", "ymd"});
  EXPECT_EQ(settings.Choices().year, 2006);
  EXPECT_EQ(settings.Choices().dateLayout, DateLayout::YearMonthDay);
}

TEST(CliHelp, ListsTheTwelveHeadingsForTheChosenYear) {
  struct Case {
    std::vector<std::string> arguments;
    int year;
    YearFormat yearFormat;
  };
  const std::vector<Case> cases{
      {{"--help"}, kYear, YearFormat::FourDigit},
      {{"-y", "2030", "--help"}, 2030, YearFormat::FourDigit},
      {{"--help", "-y", "1999", "--year-format", "two-digit"}, 1999, YearFormat::TwoDigit},
  };
  for (const Case& c : cases) {
    const CliParse parse = Parse(c.arguments);
    EXPECT_FALSE(parse.settings);
    EXPECT_EQ(parse.exitCode, kExitSuccess);
    EXPECT_TRUE(parse.standardError.empty());
    const std::string& help = parse.standardOutput;
    for (int form = 0; form <= 11; ++form) {
      const std::string line = std::to_string(form) + "  " +
                               MonthHeading(HeadingForm{form}, 8, HeadingYearText(c.year, c.yearFormat)) + "\n";
      EXPECT_NE(help.find(line), std::string::npos) << "form " << form << " in\n" << help;
    }
    EXPECT_NE(help.find("--output"), std::string::npos);
  }
}

TEST(CliVersion, PrintsTheProgramAndItsVersion) {
  const CliParse parse = Parse({"--version"});
  EXPECT_FALSE(parse.settings);
  EXPECT_EQ(parse.exitCode, kExitSuccess);
  EXPECT_EQ(parse.standardOutput.rfind("mwvcalgen-cli ", 0), 0u) << parse.standardOutput;
  EXPECT_TRUE(parse.standardError.empty());
}

}  // namespace
}  // namespace mwv::cli

namespace mwv::cli {
namespace {

TEST(CliHighlight, TakesASetOfWeekdays) {
  struct Case {
    const char* value;
    std::vector<int> weekdays;  // the days highlighted
  };
  const std::vector<Case> cases{
      {"none", {}},
      {"wed", {3}},
      {"sat,sun", {6, 7}},
      {"sun,sat,sun", {6, 7}},
      {"weekend", {6, 7}},
      {"mon,wed,fri", {1, 3, 5}},
      {"weekend,mon", {1, 6, 7}},
  };
  for (const Case& c : cases) {
    const PlannerChoices choices = Settings({"--highlight", c.value}).Choices();
    for (int day = 1; day <= 7; ++day) {
      const bool wanted = std::find(c.weekdays.begin(), c.weekdays.end(), day) != c.weekdays.end();
      EXPECT_EQ(HighlightedWeekdays(choices).Contains(day), wanted) << c.value << " " << day;
    }
  }
  // The last --highlight wins whole, also over an earlier set.
  const WeekdaySet last = HighlightedWeekdays(Settings({"--highlight", "mon,tue", "--highlight", "fri"}).Choices());
  EXPECT_TRUE(last.Contains(5) && !last.Contains(1) && !last.Contains(2));
  for (const char* bad : {"mon,", ",mon", "none,mon", "mon;tue", "monday", "Mon", ""}) {
    const CliParse parse = Parse({"--highlight", bad});
    EXPECT_EQ(parse.exitCode, kExitBadOption) << bad;
    EXPECT_NE(parse.standardError.find("--highlight"), std::string::npos) << bad << ": " << parse.standardError;
  }
}

TEST(CliStartMonth, NamesBothYearsAndKeepsThemInRange) {
  const CliSettings september = Settings({"--start-month", "9"});
  EXPECT_EQ(september.Choices().startMonth, 9);
  EXPECT_EQ(september.outputPath, "Diary 2027-2028.mwv");
  EXPECT_EQ(Settings({}).Choices().startMonth, 1);
  struct Case {
    std::vector<std::string> arguments;
    const char* named;
  };
  for (const Case& c :
       {Case{{"--start-month", "0"}, "--start-month"}, Case{{"--start-month", "13"}, "--start-month"},
        Case{{"--start-month", "sep"}, "--start-month"}, Case{{"-y", "2199", "--start-month", "2"}, "--year"}}) {
    const CliParse parse = Parse(c.arguments);
    EXPECT_EQ(parse.exitCode, kExitBadOption) << c.arguments.back();
    EXPECT_NE(parse.standardError.find(c.named), std::string::npos) << parse.standardError;
  }
}

TEST(CliTimeZone, TakesAZoneTheSystemKnowsAndRefusesOthersByName) {
  EXPECT_EQ(Settings({}).request.options.sources.timeZone, "")
      << "none: the system's zone, looked up when the dates are read";
  const CliSettings berlin = Settings({"--time-zone", "Europe/Berlin"});
  EXPECT_EQ(berlin.request.options.sources.timeZone, "Europe/Berlin");
  ASSERT_TRUE(berlin.zone);
  EXPECT_EQ(berlin.zone->Name(), "Europe/Berlin");
  for (const char* bad : {"Europe/Atlantis", "", "W. Europe Standard Time", "../../etc/passwd"}) {
    const CliParse parse = Parse({"--time-zone", bad});
    EXPECT_EQ(parse.exitCode, kExitBadOption) << bad;
    EXPECT_NE(parse.standardError.find("--time-zone"), std::string::npos) << parse.standardError;
    if (*bad != '\0') {
      EXPECT_NE(parse.standardError.find("'" + std::string(bad) + "' is not a time zone"), std::string::npos)
          << parse.standardError;
    }
  }
}

TEST(CliWeekNumbers, IsAFlag) {
  EXPECT_FALSE(Settings({}).Choices().weekNumbers);
  EXPECT_TRUE(Settings({"--week-numbers"}).Choices().weekNumbers);
}

}  // namespace
}  // namespace mwv::cli

namespace mwv::cli {
namespace {

TEST(CliPdf, OptionsSetThePdfChoices) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    bool (*holds)(const PdfChoices&);
  };
  const std::vector<Case> cases{
      {"defaults", {}, [](const PdfChoices& pdf) { return pdf == PdfChoices{}; }},
      {"some kinds, in any order",
       {"--pages", "day,month,day"},
       [](const PdfChoices& pdf) {
         return !pdf.pages.Contains(PdfPageKind::Year) && pdf.pages.Contains(PdfPageKind::Month) &&
                !pdf.pages.Contains(PdfPageKind::Week) && pdf.pages.Contains(PdfPageKind::Day);
       }},
      {"every kind",
       {"--pages", "year,month,week,day"},
       [](const PdfChoices& pdf) { return pdf.pages == PdfPageKinds::All(); }},
      {"paper page",
       {"--page", "letter"},
       [](const PdfChoices& pdf) {
         return pdf.page == PdfPageSize{612, 792, 0};
       }},
      {"device page",
       {"--page", "remarkable"},
       [](const PdfChoices& pdf) { return pdf.page.toolbarMargin > 0 && pdf.page.width < pdf.page.height; }},
      {"page in millimetres",
       {"--page", "254x127mm"},
       [](const PdfChoices& pdf) {
         return std::abs(pdf.page.width - 720) < 0.01 && std::abs(pdf.page.height - 360) < 0.01;
       }},
      {"week starts on Sunday", {"--week-start", "sun"}, [](const PdfChoices& pdf) { return pdf.weekStart == 7; }},
      {"week starts on Wednesday", {"--week-start", "wed"}, [](const PdfChoices& pdf) { return pdf.weekStart == 3; }},
      {"dotted paper", {"--paper", "dotted"}, [](const PdfChoices& pdf) { return pdf.paper == PdfPaper::Dotted; }},
      {"blank paper", {"--paper", "blank"}, [](const PdfChoices& pdf) { return pdf.paper == PdfPaper::Blank; }},
      {"left hand", {"--left-handed"}, [](const PdfChoices& pdf) { return pdf.leftHanded; }},
      {"hours by default 7 to 22 in half hours, the language's clock, no notes",
       {},
       [](const PdfChoices& pdf) {
         return pdf.hours.shown && pdf.hours.from == 7 && pdf.hours.to == 22 && pdf.hours.slotMinutes == 30 &&
                pdf.clock == PdfClock::Language && pdf.notesPages == 0;
       }},
      {"hours",
       {"--hours", "7-19"},
       [](const PdfChoices& pdf) {
         return pdf.hours == PdfHours{true, 7, 19, 30};
       }},
      {"hours past midnight",
       {"--hours", "20-4"},
       [](const PdfChoices& pdf) { return pdf.hours.from == 20 && pdf.hours.to == 4 && pdf.hours.Count() == 8; }},
      {"the whole day", {"--hours", "0-24"}, [](const PdfChoices& pdf) { return pdf.hours.Count() == 24; }},
      {"no hours", {"--hours", "none"}, [](const PdfChoices& pdf) { return !pdf.hours.shown; }},
      {"no hours keeps the slot given",
       {"--slot", "15", "--hours", "none"},
       [](const PdfChoices& pdf) { return !pdf.hours.shown && pdf.hours.slotMinutes == 15; }},
      {"quarter hours", {"--slot", "15"}, [](const PdfChoices& pdf) { return pdf.hours.slotMinutes == 15; }},
      {"whole hours", {"--slot=60"}, [](const PdfChoices& pdf) { return pdf.hours.slotMinutes == 60; }},
      {"12-hour clock", {"--clock", "12"}, [](const PdfChoices& pdf) { return pdf.clock == PdfClock::TwelveHour; }},
      {"24-hour clock", {"--clock", "24"}, [](const PdfChoices& pdf) { return pdf.clock == PdfClock::TwentyFourHour; }},
      {"notes pages", {"--notes", "12"}, [](const PdfChoices& pdf) { return pdf.notesPages == 12; }},
      {"the most notes pages", {"--notes", "500"}, [](const PdfChoices& pdf) { return pdf.notesPages == 500; }},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.begin(), {"-f", "pdf"});
    const CliSettings settings = Settings(arguments);
    EXPECT_EQ(settings.Choices().format, OutputFormat::Pdf) << c.name;
    EXPECT_TRUE(c.holds(settings.Choices().pdf)) << c.name;
  }
}

// The week starts where the planner's language starts it unless told.
TEST(CliPdf, TheWeekStartsOnTheLanguagesFirstDayUnlessGiven) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    int weekStart;
  };
  const std::vector<Case> cases{
      {"built-in English: Monday", {}, 1},
      {"Hebrew: Sunday", {"--language", "he"}, 7},
      {"US English: Sunday", {"--language", "en-US"}, 7},
      {"German: Monday", {"--language", "de"}, 1},
      {"Persian: Saturday", {"--language", "fa"}, 6},
      {"given before the language", {"--week-start", "mon", "--language", "he"}, 1},
      {"given after the language", {"--language", "de", "--week-start", "sun"}, 7},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.begin(), {"-f", "pdf"});
    EXPECT_EQ(Settings(arguments).Choices().pdf.weekStart, c.weekStart) << c.name;
  }
}

// Paper has no toolbar: --left-handed there only moves the tabs, and says so.
TEST(CliPdf, LeftHandedOnPaperGetsANote) {
  const CliParse paper = Parse({"-f", "pdf", "--left-handed", "--page", "a5", "--slot", "60"});
  ASSERT_TRUE(paper.settings) << paper.standardError;
  EXPECT_EQ(paper.standardError, std::string(kMessagePrefix) +
                                     "note: --left-handed: paper has no toolbar to keep clear; only the tabs go on "
                                     "the left\n");
  const CliParse tablet = Parse({"-f", "pdf", "--left-handed", "--page", "remarkable", "--slot", "60"});
  ASSERT_TRUE(tablet.settings) << tablet.standardError;
  EXPECT_EQ(tablet.standardError, "");
}

// A schedule too low to write on gets fewer rules and a note saying so, or,
// where even every other hour is too low, a refusal naming what fits.
TEST(CliPdf, ASchedulesRulesAreAWritingLineApartOrRefused) {
  const CliParse fewer = Parse({"-f", "pdf", "--page", "supernote-a6x"});
  ASSERT_TRUE(fewer.settings) << fewer.standardError;
  EXPECT_EQ(fewer.standardError.rfind(std::string(kMessagePrefix) + "note: the day pages' 30-minute slots would be ", 0),
            0U)
      << fewer.standardError;
  EXPECT_NE(fewer.standardError.find("a rule every other hour"), std::string::npos) << fewer.standardError;
  EXPECT_EQ(std::count(fewer.standardError.begin(), fewer.standardError.end(), '\n'), 1);
  // Without day pages there is no schedule to say anything of.
  EXPECT_EQ(Parse({"-f", "pdf", "--page", "supernote-a6x", "--pages", "year,month"}).standardError, "");

  const CliParse refused = Parse({"-f", "pdf", "--page", "a6", "--hours", "0-24", "--slot", "15"});
  EXPECT_FALSE(refused.settings);
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(refused.standardError.rfind(std::string(kMessagePrefix) + "--hours 0-24: ", 0), 0U) << refused.standardError;
  for (const char* names : {"at most 21 fit, such as 0-21", "--hours none", "--page"}) {
    EXPECT_NE(refused.standardError.find(names), std::string::npos) << names << " in " << refused.standardError;
  }
}

TEST(CliPdf, TheOutputNameOrTheFormatPicksPdf) {
  EXPECT_EQ(Settings({"-o", "plan.PDF", "--paper", "grid"}).Choices().format, OutputFormat::Pdf);
  const CliSettings named = Settings({"-f", "pdf", "--left-handed"});
  EXPECT_EQ(named.outputPath, "Diary 2027.pdf");
  EXPECT_EQ(Settings({"-o", "plan.pdf", "-f", "txt"}).Choices().format, OutputFormat::TextOutline);
}

// A PDF shows no bright colour the user did not ask for: weekends in a light
// grey, darker where the dates colour is as light; what is given is kept.
TEST(CliPdf, HighlightsWeekendsInLightGreyUnlessTold) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<int> days;
    Rgb colour;
  };
  const Rgb navy{0x00, 0x00, 0x80};
  const std::vector<Case> cases{
      {"nothing given", {"-o", "plan.pdf"}, {6, 7}, kPdfWeekendTint},
      {"days given", {"-o", "plan.pdf", "--highlight", "mon,wed"}, {1, 3}, kPdfWeekendTint},
      {"colour given", {"-o", "plan.pdf", "--colour", "000080"}, {6, 7}, navy},
      {"both given", {"-f", "pdf", "--highlight", "fri", "--colour", "000080"}, {5}, navy},
      {"none asked for", {"-f", "pdf", "--highlight", "none"}, {}, kPdfWeekendTint},
      {"a pink dates colour", {"-o", "plan.pdf", "--dates-colour", "FFC0CB"}, {6, 7}, kPdfWeekendTint},
      {"a dates colour as light as the tint",
       {"-o", "plan.pdf", "--dates-colour", "FFFFE0"},
       {6, 7},
       kPdfDarkerWeekendTint},
      {"a model file keeps the window's", {"-o", "plan.mwv"}, {1}, kAqua},
      {"a mind map too", {"-o", "plan.mm", "--dates-colour", "FFFFE0"}, {1}, kAqua},
  };
  for (const Case& c : cases) {
    const PlannerChoices choices = Settings(c.arguments).Choices();
    std::vector<int> days;
    for (int weekday = 1; weekday <= 7; ++weekday) {
      if (HighlightedWeekdays(choices).Contains(weekday)) days.push_back(weekday);
    }
    EXPECT_EQ(days, c.days) << c.name;
    EXPECT_EQ(choices.colour, c.colour) << c.name;
  }
}

TEST(CliPdf, OptionsOnlyPdfReadsAreRefusedWithAnyOtherFormat) {
  const std::vector<std::vector<std::string>> options{{"--pages", "day"},  {"--page", "a5"},  {"--week-start", "sun"},
                                                      {"--paper", "grid"}, {"--left-handed"}, {"--hours", "7-19"},
                                                      {"--slot", "15"},    {"--clock", "12"}, {"--notes", "3"}};
  const std::vector<std::vector<std::string>> elsewhere{
      {}, {"-f", "txt"}, {"-o", "plan.md"}, {"-o", "plan.pdf", "-f", "mm"}};
  for (const std::vector<std::string>& option : options) {
    for (const std::vector<std::string>& format : elsewhere) {
      std::vector<std::string> arguments = format;
      arguments.insert(arguments.end(), option.begin(), option.end());
      const CliParse parse = Parse(arguments);
      const std::string shown = ::testing::PrintToString(arguments);
      EXPECT_EQ(parse.exitCode, kExitBadOption) << shown;
      EXPECT_EQ(parse.standardError.rfind(std::string(kMessagePrefix) + option.front() +
                                              " only applies to the PDF format (-f pdf or -o name.pdf)\n",
                                          0),
                0u)
          << shown << ": " << parse.standardError;
    }
  }
}

TEST(CliPdf, BadValuesAreRefusedNamingThem) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string says;
  };
  const std::vector<Case> cases{
      {"unknown kind",
       {"--pages", "year,months"},
       "--pages: 'months' is not a kind of page; use year, month, week or day"},
      {"empty kind", {"--pages", "year,,day"}, "--pages: '' is not a kind of page"},
      {"kind in capitals", {"--pages", "Day"}, "--pages: 'Day' is not a kind of page"},
      {"page in capitals",
       {"--page", "A4"},
       "--page: 'A4' is not a page size; use one of a4, a5, a6, letter, remarkable"},
      {"page too small", {"--page", "50x50mm"}, "--page: '50x50mm' has a side outside 105 to 1000 mm"},
      {"page too narrow", {"--page", "105x400mm"}, "--page: '105x400mm' is too narrow to lay out its pages"},
      {"page without unit", {"--page", "148x210"}, "--page: '148x210' is not a page size"},
      {"week start in full", {"--week-start", "sunday"}, "--week-start: 'sunday' is not allowed; use one of mon, tue"},
      {"week start as a number", {"--week-start", "7"}, "--week-start: '7' is not allowed"},
      {"unknown paper", {"--paper", "ruled"}, "--paper: 'ruled' is not allowed; use one of lined, dotted, grid, blank"},
      {"hour past the day",
       {"--hours", "25-3"},
       "--hours: '25-3' is not allowed; use FROM-TO in whole hours 0 to 24 such as 7-22"},
      {"negative hour", {"--hours=-1-5"}, "--hours: '-1-5' is not allowed; use FROM-TO in whole hours 0 to 24"},
      {"one hour alone", {"--hours", "7"}, "--hours: '7' is not allowed; use FROM-TO"},
      {"hours in half hours", {"--hours", "7.5-20"}, "--hours: '7.5-20' is not allowed"},
      {"the same hour twice", {"--hours", "9-9"}, "--hours: '9-9' shows no hours: FROM and TO are the same time"},
      {"midnight to midnight", {"--hours", "24-0"}, "--hours: '24-0' shows no hours"},
      {"hours in capitals", {"--hours", "None"}, "--hours: 'None' is not allowed"},
      {"odd slot", {"--slot", "7"}, "--slot: '7' is not allowed; use one of 15, 30, 60"},
      {"clock past 12 and 24", {"--clock", "13"}, "--clock: '13' is not allowed; use one of 12, 24"},
      {"negative notes", {"--notes", "-1"}, "--notes: -1 is outside 0 to 500"},
      {"too many notes", {"--notes", "501"}, "--notes: 501 is outside 0 to 500"},
      {"notes in words",
       {"--notes", "ten"},
       "--notes: 'ten' is not a whole number; use a number of notes pages from 0 to 500"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.begin(), {"-f", "pdf"});
    const CliParse parse = Parse(arguments);
    EXPECT_EQ(parse.exitCode, kExitBadOption) << c.name;
    EXPECT_EQ(parse.standardError.rfind(std::string(kMessagePrefix) + c.says, 0), 0u)
        << c.name << ": " << parse.standardError;
  }
}

TEST(CliPdf, HelpListsTheOptionsAndTheirValues) {
  const std::string help = Parse({"--help"}).standardOutput;
  for (const char* part : {"PDF:", "--pages year|month|week|day", "--week-start mon|tue|wed|thu|fri|sat|sun",
                           "--paper lined|dotted|grid|blank", "--left-handed", "remarkable|remarkable-pro",
                           "--hours FROM-TO|none", "default 7-22", "--slot 15|30|60", "--clock 12|24", "--notes N",
                           "WIDTHxHEIGHTmm", "pdf (a PDF planner, .pdf)"}) {
    EXPECT_NE(help.find(part), std::string::npos) << part;
  }
}

}  // namespace
}  // namespace mwv::cli

namespace mwv::cli {
namespace {

// A PDF run hands the renderer's bytes to the output, or exits 1 with the
// renderer's reason and writes nothing: the command line was sound, the
// planner could not be made.
TEST(CliPdfRun, WritesTheRenderedPagesOrExits1WritingNothing) {
  struct Case {
    const char* name;
    PdfRendererSource source;
    int exitCode;
    std::string err;
  };
  const std::vector<Case> cases{
      {"drawn", testing_support::FakePdfRendererSource(), kExitSuccess, ""},
      {"renderer missing", testing_support::FakePdfRendererSource(std::nullopt, "libcairo2 is not installed"),
       kExitWriteFailed, "mwvcalgen-cli: Could not make PDF pages: libcairo2 is not installed; nothing was written.\n"},
      {"render fails", testing_support::FakePdfRendererSource("no page fits"), kExitWriteFailed,
       "mwvcalgen-cli: Could not make PDF pages: no page fits; nothing was written.\n"},
  };
  for (const Case& c : cases) {
    const CliParse parse = Parse({"-f", "pdf", "-o", "-", "-y", "2027", "--separator", "/", "--paper", "grid"});
    ASSERT_TRUE(parse.settings) << parse.standardError;
    PosixFileSystem files;
    testing_support::MemorySink standardOutput;
    const PosixDatesFileReader datesFiles;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCli(*parse.settings, {files, standardOutput, datesFiles, out, err, c.source}), c.exitCode) << c.name;
    EXPECT_EQ(err.str(), c.err) << c.name;
    if (c.exitCode == kExitSuccess) {
      ASSERT_EQ(standardOutput.records.size(), 1u) << c.name;
      EXPECT_EQ(standardOutput.records[0].rfind("%FAKE-PDF mwvcalgen-cli ", 0), 0u) << c.name;
      EXPECT_NE(standardOutput.records[0].find("\n2\tFriday 6/8/2027\t"), std::string::npos) << c.name;
    } else {
      EXPECT_TRUE(standardOutput.records.empty()) << c.name;
    }
  }
}

}  // namespace
}  // namespace mwv::cli
