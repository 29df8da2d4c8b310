#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core_bytes.h"
#include "date_separator.h"
#include "day_entry.h"
#include "default_year.h"
#include "disk_files.h"
#include "outline_writer.h"
#include "planner_choices.h"
#include "record_buffer.h"
#include "year_walk.h"

namespace mwv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "mwvcalgen-cli: ";

struct Finished {
  int exitCode = -1;
  std::string out;
  std::string err;
};

using testing_support::CoreBytes;
using testing_support::ReadFile;
using testing_support::WriteFile;

// Each test runs the generator in a folder of its own.
class CliProcess : public ::testing::Test {
 protected:
  struct Limits {
    std::optional<rlim_t> fileSizeBytes;  // writes beyond it fail with EFBIG
    std::string standardOutput;           // a path; empty: captured
  };

  Finished Run(const std::vector<std::string>& arguments, const Limits& limits = {}) const {
    const fs::path outPath = limits.standardOutput.empty() ? capture_ / "out" : fs::path(limits.standardOutput);
    const fs::path errPath = capture_ / "err";
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
      if (!timeZone_ || std::string_view(*variable).rfind("TZ=", 0) != 0) environment.emplace_back(*variable);
    }
    if (timeZone_) environment.push_back("TZ=" + *timeZone_);
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
      // Only async-signal-safe calls until exec.
      if (::chdir(folder_.c_str()) != 0) ::_exit(126);
      const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(126);
      if (limits.fileSizeBytes) {
        ::signal(SIGXFSZ, SIG_IGN);  // kept across exec: the write fails instead of killing
        const rlimit limit{*limits.fileSizeBytes, *limits.fileSizeBytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
      }
      std::vector<char*> argv;
      std::string program = MWV_CLI_PATH;
      argv.push_back(program.data());
      std::vector<std::string> copies = arguments;
      for (std::string& argument : copies) argv.push_back(argument.data());
      argv.push_back(nullptr);
      ::execve(program.c_str(), argv.data(), envp.data());
      ::_exit(127);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    Finished finished;
    finished.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (limits.standardOutput.empty()) finished.out = ReadFile(outPath);
    finished.err = ReadFile(errPath);
    return finished;
  }

  // Names in the folder, hidden temporary files included.
  std::vector<std::string> Entries() const { return testing_support::FolderContents(folder_); }

  testing_support::TemporaryFolder home_{"mwvcalgen-cli-test"};
  const fs::path folder_ = home_.Root();
  std::optional<std::string> timeZone_;  // the child's TZ; none: this process's
  testing_support::TemporaryFolder captured_{"mwvcalgen-cli-capture"};
  const fs::path capture_ = captured_.Root();
};

// The generator's file holds exactly the core's bytes for the same choices.
struct BytesCase {
  const char* name;
  std::vector<std::string> arguments;  // the output name is given by `file`
  const char* file;
  std::function<void(PlannerChoices&)> choose;  // from the window's defaults, year 2005
  std::string separator = "/";
};

TEST_F(CliProcess, OptionsGiveTheCoresBytes) {
  const std::vector<BytesCase> cases{
      {"defaults", {"-y", "2005", "--separator", "/"}, "plan.mwv", [](PlannerChoices&) {}},
      {"text outline from the name",
       {"-y", "2005", "--separator", "/"},
       "plan.txt",
       [](PlannerChoices& c) { c.format = OutputFormat::TextOutline; }},
      {"every entry option",
       {"-y",           "2000",        "--weekday",      "short-after", "--comma",       "--layout",    "ymd",
        "--day-format", "two-digit",   "--month-format", "long",        "--year-format", "two-digit",   "--heading",
        "10",           "--highlight", "weekend",        "--colour",    "#FF8000",       "--separator", "."},
       "every.mwv",
       [](PlannerChoices& c) {
         c.year = 2000;
         c.weekdayPlacement = WeekdayPlacement::ShortAfter;
         c.comma.ticked = true;
         c.dateLayout = DateLayout::YearMonthDay;
         c.dayFormat = DayFormat::TwoDigit;
         c.monthFormat = MonthFormat::LongName;
         c.yearFormat = YearFormat::TwoDigit;
         c.headingForm = HeadingForm{10};
         c.highlight = Highlight::Weekend;
         c.colour = {0xFF, 0x80, 0x00};
       },
       "."},
      {"day layout puts the zero byte",
       {"-y", "2024", "--layout", "day", "--day-format", "none", "--weekday", "short-before", "--highlight", "sun",
        "--separator", "-"},
       "day.mwv",
       [](PlannerChoices& c) {
         c.year = 2024;
         c.dateLayout = DateLayout::Day;
         c.dayFormat = DayFormat::None;
         c.weekdayPlacement = WeekdayPlacement::ShortBefore;
         c.highlight = Highlight::Sunday;
       },
       "-"},
      {"no title, no weekday, comma disabled",
       {"-y", "1753", "--no-title", "--weekday", "none", "--comma", "--layout", "mdy", "--month-format", "short",
        "--year-format", "none", "--heading", "1", "--highlight", "none", "--separator", "\xC3\xA9"},
       "bare.txt",
       [](PlannerChoices& c) {
         c.year = 1753;
         c.title = TitleChoice::None;
         c.weekdayPlacement = WeekdayPlacement::None;
         c.comma.enabled = false;
         c.comma.ticked = true;
         c.dateLayout = DateLayout::MonthDayYear;
         c.monthFormat = MonthFormat::ShortName;
         c.yearFormat = YearFormat::None;
         c.headingForm = HeadingForm{1};
         c.highlight = Highlight::None;
         c.format = OutputFormat::TextOutline;
       },
       "\xC3\xA9"},
      {"given title, format option over the name",
       {"-y", "2199", "-t", "Plan", "-f", "txt", "--separator", "/"},
       "named.mwv",
       [](PlannerChoices& c) {
         c.year = 2199;
         c.titleText = "Plan";
         c.format = OutputFormat::TextOutline;
       }},
  };
  for (const BytesCase& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.end(), {"-o", c.file});
    const Finished finished = Run(arguments);
    EXPECT_EQ(finished.exitCode, 0) << c.name << ": " << finished.err;
    EXPECT_EQ(finished.out, "") << c.name;
    EXPECT_EQ(finished.err, "") << c.name;
    PlannerChoices choices;
    choices.year = 2005;
    c.choose(choices);
    EXPECT_EQ(ReadFile(folder_ / c.file), CoreBytes(choices, c.separator)) << c.name;
  }
}

TEST_F(CliProcess, DefaultsGiveTheKnownFileSizes) {
  EXPECT_EQ(Run({"-y", "2005", "--separator", "/", "-o", "plan.mwv"}).exitCode, 0);
  EXPECT_EQ(fs::file_size(folder_ / "plan.mwv"), 7613u);
  EXPECT_EQ(Run({"-y", "2005", "--separator", "/", "-o", "plan.txt"}).exitCode, 0);
  EXPECT_EQ(fs::file_size(folder_ / "plan.txt"), 7884u);
  EXPECT_EQ(Run({"-y", "2004", "--separator", "/", "-f", "txt", "-o", "leap"}).exitCode, 0);
  EXPECT_EQ(fs::file_size(folder_ / "leap"), 7904u);
}

TEST_F(CliProcess, WithoutASeparatorTheLocalesIsUsed) {
  ASSERT_EQ(Run({"-y", "2005", "-o", "plan.txt"}).exitCode, 0);
  // The child inherits this process's environment and so its locale.
  const char* previous = std::setlocale(LC_ALL, nullptr);
  const std::string saved = previous != nullptr ? previous : "C";
  std::setlocale(LC_ALL, "");
  PlannerChoices choices;
  choices.year = 2005;
  choices.format = OutputFormat::TextOutline;
  const std::string expected = CoreBytes(choices, LocaleDateSeparator());
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(ReadFile(folder_ / "plan.txt"), expected);
}

TEST_F(CliProcess, DashWritesToStandardOutput) {
  PlannerChoices choices;
  choices.year = 2005;
  const Finished model = Run({"-y", "2005", "--separator", "/", "-o", "-"});
  EXPECT_EQ(model.exitCode, 0) << model.err;
  EXPECT_EQ(model.out, CoreBytes(choices, "/"));
  choices.format = OutputFormat::TextOutline;
  const Finished text = Run({"-y", "2005", "--separator", "/", "-o", "-", "-f", "txt"});
  EXPECT_EQ(text.exitCode, 0) << text.err;
  EXPECT_EQ(text.out, CoreBytes(choices, "/"));
  EXPECT_TRUE(Entries().empty());
}

// Standard output and devices are written in place: a failure there makes
// no claim about an earlier file.
TEST_F(CliProcess, AFullDeviceOrStandardOutputIsAFailure) {
  const Finished toStandardOutput = Run({"-o", "-"}, {std::nullopt, "/dev/full"});
  EXPECT_EQ(toStandardOutput.exitCode, 1);
  EXPECT_EQ(toStandardOutput.err,
            std::string(kPrefix) + "Could not write \"standard output\": No space left on device.\n");
  const Finished toDevice = Run({"-o", "/dev/full"});
  EXPECT_EQ(toDevice.exitCode, 1);
  EXPECT_EQ(toDevice.err, std::string(kPrefix) + "Could not write \"/dev/full\": No space left on device.\n");
}

TEST_F(CliProcess, PreviewPrintsTheSixthOfAugustAndWritesNothing) {
  struct Case {
    std::vector<std::string> arguments;
    const char* printed;
  };
  const std::vector<Case> cases{
      {{"--preview", "-y", "2005", "--separator", "-"}, "Saturday 6-8-2005\n"},
      {{"--preview", "-y", "2004", "--separator", "/"}, "Friday 6/8/2004\n"},
      {{"--preview", "-y", "2024", "--separator", "/", "-o", "plan.mwv"}, "Tuesday 6/8/2024\n"},
      {{"--preview", "-y", "2005", "--layout", "ymd", "--weekday", "short-after", "--comma", "--year-format",
        "two-digit", "--day-format", "two-digit", "--month-format", "short", "--separator", "/"},
       "05/Aug/06, Sat\n"},
      {{"--preview", "-y", "2005", "--weekday", "long-before", "--comma", "--day-format", "none", "--month-format",
        "none", "--year-format", "none", "--separator", "-"},
       "Saturday, \n"},
  };
  for (const Case& c : cases) {
    const Finished finished = Run(c.arguments);
    EXPECT_EQ(finished.exitCode, 0) << finished.err;
    EXPECT_EQ(finished.out, c.printed);
    EXPECT_EQ(finished.err, "");
  }
  EXPECT_TRUE(Entries().empty());
}

TEST_F(CliProcess, WithoutOutputTheRootTextNamesAFileInTheCurrentFolder) {
  struct Case {
    std::vector<std::string> arguments;
    const char* file;
  };
  const std::vector<Case> cases{
      {{"-y", "2027"}, "Diary 2027.mwv"},
      {{"-y", "2027", "-f", "txt"}, "Diary 2027.txt"},
      {{"-y", "1900", "--no-title"}, "1900.mwv"},
      {{"-y", "2030", "-t", "Plan"}, "Plan 2030.mwv"},
  };
  for (const Case& c : cases) {
    const Finished finished = Run(c.arguments);
    EXPECT_EQ(finished.exitCode, 0) << finished.err;
    EXPECT_TRUE(fs::is_regular_file(folder_ / c.file)) << c.file;
  }
  EXPECT_EQ(Entries().size(), cases.size());

  fs::remove_all(folder_);
  fs::create_directory(folder_);
  ASSERT_EQ(Run({}).exitCode, 0);
  const int year = DefaultPlannerYear(SystemToday().Today());
  EXPECT_EQ(Entries(), std::vector<std::string>{"Diary " + std::to_string(year) + ".mwv"});
}

TEST_F(CliProcess, AnExistingFileIsReplaced) {
  WriteFile(folder_ / "plan.txt", std::string(20000, 'x'));
  ASSERT_EQ(Run({"-y", "2005", "--separator", "/", "-o", "plan.txt"}).exitCode, 0);
  PlannerChoices choices;
  choices.year = 2005;
  choices.format = OutputFormat::TextOutline;
  EXPECT_EQ(ReadFile(folder_ / "plan.txt"), CoreBytes(choices, "/"));
  EXPECT_EQ(Entries(), std::vector<std::string>{"plan.txt"});
}

// A refused option writes nothing: an earlier file of the name given stays as
// it was, and a title that would name a file outside the folder makes none.
// (Every refusal's message is checked in-process in cli_options_test.cpp.)
TEST_F(CliProcess, ABadValueExits2AndWritesNothing) {
  WriteFile(folder_ / "plan.mwv", "earlier");
  WriteFile(folder_ / "plan.pdf", "earlier");
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string says;
  };
  const std::vector<Case> cases{
      {"year out of range", {"-y", "1752", "-o", "plan.mwv"}, "--year: 1752 is outside 1753 to 2199"},
      {"title leaves the folder", {"-y", "2027", "-t", "../mwv-cli-test-up"}, "--title: \"../mwv-cli-test-up "},
      {"hour past the day", {"-o", "plan.pdf", "--hours", "25-3"}, "--hours: '25-3' is not allowed; use FROM-TO"},
      {"odd slot", {"-o", "plan.pdf", "--slot", "7"}, "--slot: '7' is not allowed; use one of 15, 30, 60"},
      {"negative notes", {"-o", "plan.pdf", "--notes", "-1"}, "--notes: -1 is outside 0 to 500"},
      {"no such clock", {"-o", "plan.pdf", "--clock", "13"}, "--clock: '13' is not allowed; use one of 12, 24"},
  };
  for (const Case& c : cases) {
    const Finished finished = Run(c.arguments);
    EXPECT_EQ(finished.exitCode, 2) << c.name;
    EXPECT_EQ(finished.err.rfind(std::string(kPrefix) + c.says, 0), 0u) << c.name << ": " << finished.err;
    EXPECT_EQ(finished.out, "") << c.name;
  }
  EXPECT_EQ(Entries(), (std::vector<std::string>{"plan.mwv", "plan.pdf"}));
  EXPECT_EQ(ReadFile(folder_ / "plan.mwv"), "earlier");
  EXPECT_EQ(ReadFile(folder_ / "plan.pdf"), "earlier");
  EXPECT_FALSE(fs::exists(folder_.parent_path() / "mwv-cli-test-up 2027.mwv"));
}

// The program draws PDF pages with the page engine, through the same safe
// file output as every format.
TEST_F(CliProcess, APdfNameWritesPdfPages) {
  WriteFile(folder_ / "plan.pdf", "earlier");
  const Finished finished = Run({"-y", "2027", "-o", "plan.pdf", "--pages", "year", "--page", "a5"});
  EXPECT_EQ(finished.exitCode, 0) << finished.err;
  EXPECT_EQ(finished.err, "");
  const std::string pdf = ReadFile(folder_ / "plan.pdf");
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u) << pdf.substr(0, 16);
  EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
  EXPECT_EQ(Entries(), std::vector<std::string>{"plan.pdf"});
}

// A character no installed font draws is named on standard error; the file
// is written all the same, as a box stands for the character.
TEST_F(CliProcess, ACharacterNoFontDrawsIsWarnedOfAndThePdfWritten) {
  const Finished finished = Run({"-y", "2027", "-t", "Plan \uE000", "-o", "plan.pdf", "--pages", "year"});
  EXPECT_EQ(finished.exitCode, 0) << finished.err;
  EXPECT_EQ(finished.err,
            std::string(kPrefix) + "warning: no installed font draws U+E000, so the PDF shows it as a box\n");
  EXPECT_EQ(ReadFile(folder_ / "plan.pdf").rfind("%PDF-", 0), 0u);
}

TEST_F(CliProcess, ALongTitleFitsATextOutlineButNotAModel) {
  const std::string title(251, 'x');  // with " 2005" one byte over a model file's limit
  EXPECT_EQ(Run({"-y", "2005", "-t", title, "-o", "long.mwv"}).exitCode, 2);
  EXPECT_EQ(Run({"-y", "2005", "-t", title, "-o", "long.txt"}).exitCode, 0);
  EXPECT_EQ(Entries(), std::vector<std::string>{"long.txt"});
}

TEST_F(CliProcess, AnUnwritableTargetExits1AndLeavesNothingBehind) {
  WriteFile(folder_ / "afile", "earlier");
  fs::create_directories(folder_ / "adir" / "inside");
  fs::create_symlink("gone/plan.mwv", folder_ / "dangling.mwv");
  struct Case {
    const char* name;
    std::string output;
  };
  const std::vector<Case> cases{
      {"folder missing", "missing/plan.mwv"},
      {"folder is a file", "afile/plan.mwv"},
      {"target is a folder", "adir"},
      {"link to nothing", "dangling.mwv"},
  };
  for (const Case& c : cases) {
    const Finished finished = Run({"-o", c.output});
    EXPECT_EQ(finished.exitCode, 1) << c.name;
    EXPECT_EQ(finished.err.rfind(kPrefix, 0), 0u) << c.name << ": " << finished.err;
    EXPECT_NE(finished.err.find(c.output), std::string::npos) << c.name << ": " << finished.err;
    EXPECT_EQ(finished.out, "") << c.name;
  }
  EXPECT_EQ(Entries(), (std::vector<std::string>{"adir", "afile", "dangling.mwv"}));
  EXPECT_EQ(ReadFile(folder_ / "afile"), "earlier");
  EXPECT_TRUE(fs::is_directory(folder_ / "adir" / "inside"));
  EXPECT_EQ(fs::read_symlink(folder_ / "dangling.mwv"), "gone/plan.mwv");
}

TEST_F(CliProcess, AWriteThatFailsMidwayKeepsTheEarlierFile) {
  WriteFile(folder_ / "plan.mwv", "earlier");
  const Finished finished = Run({"-y", "2005", "-o", "plan.mwv"}, {rlim_t{1024}, ""});
  EXPECT_EQ(finished.exitCode, 1);
  EXPECT_EQ(finished.err.rfind(kPrefix, 0), 0u) << finished.err;
  EXPECT_NE(finished.err.find("plan.mwv"), std::string::npos) << finished.err;
  EXPECT_NE(finished.err.find("Any earlier file of that name is unchanged."), std::string::npos) << finished.err;
  EXPECT_EQ(ReadFile(folder_ / "plan.mwv"), "earlier");
  EXPECT_EQ(Entries(), std::vector<std::string>{"plan.mwv"});
}

// A pipe or a device is written through, and a link is kept: putting a new
// file in their place would break whatever else relies on them.
TEST_F(CliProcess, PipesAndLinksAreWrittenThroughNotReplaced) {
  PlannerChoices choices;
  choices.year = 2005;
  const std::string expected = CoreBytes(choices, "/");
  const std::vector<std::string> arguments{"-y", "2005", "--separator", "/", "-o"};

  fs::create_directory(folder_ / "real");
  WriteFile(folder_ / "real" / "plan.mwv", "earlier");
  fs::create_symlink("real/plan.mwv", folder_ / "link.mwv");
  std::vector<std::string> toLink = arguments;
  toLink.push_back("link.mwv");
  const Finished linked = Run(toLink);
  EXPECT_EQ(linked.exitCode, 0) << linked.err;
  EXPECT_TRUE(fs::is_symlink(folder_ / "link.mwv"));
  EXPECT_EQ(ReadFile(folder_ / "real" / "plan.mwv"), expected);

  ASSERT_EQ(::mkfifo((folder_ / "pipe").c_str(), 0600), 0);
  fs::create_symlink("pipe", folder_ / "pipelink");
  for (const char* name : {"pipe", "pipelink"}) {
    // Held open for reading before the run, so the generator's open does not
    // wait and a year (far less than a pipe's buffer) is taken in whole.
    const int reader = ::open((folder_ / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::vector<std::string> toPipe = arguments;
    toPipe.push_back(name);
    const Finished piped = Run(toPipe);
    std::string received;
    char chunk[4096];
    for (ssize_t n; (n = ::read(reader, chunk, sizeof chunk)) > 0;) received.append(chunk, static_cast<std::size_t>(n));
    ::close(reader);
    EXPECT_EQ(piped.exitCode, 0) << name << ": " << piped.err;
    EXPECT_EQ(received, expected) << name;
    EXPECT_TRUE(fs::is_fifo(folder_ / "pipe")) << name;
  }
  EXPECT_TRUE(fs::is_symlink(folder_ / "pipelink"));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"link.mwv", "pipe", "pipelink", "real"}));
}

}  // namespace
}  // namespace mwv

namespace mwv {
namespace {

// Names in other languages: entries take the forms a date uses, headings the
// forms a month has on its own, short names the language's abbreviations.
TEST_F(CliProcess, ALanguageGivesItsNamesInEntriesAndHeadings) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string printed;
  };
  const std::vector<Case> cases{
      {"Polish entry",
       {"--language", "pl", "--month-format", "long", "--separator", " ", "--preview"},
       "piątek 6 sierpnia 2027\n"},
      {"Polish short names",
       {"--language", "pl", "--weekday", "short-after", "--month-format", "short", "--preview"},
       "6/sie/2027 pt.\n"},
      {"Japanese",
       {"--language", "ja", "--weekday", "short-before", "--month-format", "long", "--preview"},
       "金 6/8月/2027\n"},
      {"German Monday with its week",
       {"--language", "de", "-y", "2029", "--preview", "--week-numbers"},
       "Montag 6/8/2029 W32\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.begin(), {"-y", "2027", "--separator", "/"});
    const Finished finished = Run(arguments);
    EXPECT_EQ(finished.exitCode, 0) << c.name << ": " << finished.err;
    EXPECT_EQ(finished.out, c.printed) << c.name;
  }

  const Finished outline = Run({"-y", "2027", "--language", "pl", "--heading", "11", "--month-format", "long",
                                "--separator", " ", "-f", "txt", "-o", "-"});
  ASSERT_EQ(outline.exitCode, 0) << outline.err;
  EXPECT_NE(outline.out.find("\r\n\tsierpień 2027\r\n\t\tniedziela 1 sierpnia 2027\r\n"), std::string::npos);
  EXPECT_TRUE(Entries().empty());
}

// A language with a catalogue titles its planner in its own word, dates
// follow its short date and "weekend" is its weekend; --title, --layout and
// --separator keep what they say, and a language without a catalogue keeps English words.
TEST_F(CliProcess, ALanguagesTitleShortDateAndWeekendComeWithIt) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string firstLines;
  };
  const std::vector<Case> cases{
      {"German", {"--language", "de"}, "Kalender 2027\r\n\t2027 Januar\r\n\t\tFreitag 01.01.2027\r\n"},
      {"German with a title", {"--language", "de", "-t", "Plan"}, "Plan 2027\r\n"},
      {"German with a layout", {"--language", "de", "--layout", "ymd"}, "Kalender 2027\r\n\t2027 Januar\r\n\t\tFreitag 2027/1/1\r\n"},
      {"US English has no catalogue", {"--language", "en-US"}, "Diary 2027\r\n\t2027 January\r\n\t\tFriday 1/1/2027\r\n"},
      {"Icelandic has no catalogue", {"--language", "is"}, "Diary 2027\r\n"},
      {"Brazilian Portuguese", {"--language", "pt-BR"}, "Agenda 2027\r\n\t2027 janeiro\r\n\t\tsexta-feira 01/01/2027\r\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments{"-y", "2027", "-f", "txt", "-o", "-"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const Finished finished = Run(arguments);
    ASSERT_EQ(finished.exitCode, 0) << c.name << ": " << finished.err;
    EXPECT_EQ(finished.out.substr(0, c.firstLines.size()), c.firstLines) << c.name;
  }
  // Friday and Saturday rest in Israel; Sunday does not.
  const Finished hebrew = Run({"-y", "2027", "--language", "he", "--highlight", "weekend", "-f", "md", "-o", "-"});
  ASSERT_EQ(hebrew.exitCode, 0) << hebrew.err;
  EXPECT_NE(hebrew.out.find("- **\u05D9\u05D5\u05DD \u05E9\u05D9\u05E9\u05D9 1.1.2027**"), std::string::npos)
      << hebrew.out.substr(0, 300);
  EXPECT_NE(hebrew.out.find("- \u05D9\u05D5\u05DD \u05E8\u05D0\u05E9\u05D5\u05DF 3.1.2027\n"), std::string::npos);
}

// A substitute day is named in the holiday data's words where it has them in
// the planner's language, else in the catalogue's; the English data's only
// for a name that is English itself.
TEST_F(CliProcess, ASubstituteDayIsNamedInThePlannersLanguage) {
  struct Case {
    const char* language;
    std::string named;
  };
  const std::vector<Case> cases{
      {"pl", "pierwszy dzie\u0144 Bo\u017Cego Narodzenia (dzie\u0144 wolny w zamian)"},  // the catalogue's word
      {"de", "Weihnachten (Ersatztag)"},                                                    // the data's own
      {"en", "Christmas Day (substitute day)"},
  };
  for (const Case& c : cases) {
    const Finished finished = Run({"-y", "2027", "--holidays", "GB", "--language", c.language, "-f", "txt", "-o", "-"});
    ASSERT_EQ(finished.exitCode, 0) << c.language << ": " << finished.err;
    EXPECT_NE(finished.out.find("\t\t\t" + c.named + "\r\n"), std::string::npos) << c.language;
  }
}

// Persian writes its own digits in entries, headings and the title; --digits
// latin keeps ASCII, and Org's date tree keeps its ISO dates either way.
TEST_F(CliProcess, ALanguagesDigitsGoIntoEntriesButNotIntoIsoDates) {
  const Finished persian =
      Run({"-y", "2027", "--language", "fa", "--calendar", "gregorian", "-t", "Diary", "--separator", "/", "-f", "txt",
           "-o", "-"});
  ASSERT_EQ(persian.exitCode, 0) << persian.err;
  EXPECT_EQ(persian.out.substr(0, persian.out.find("\r\n")), "Diary \u06F2\u06F0\u06F2\u06F7");
  EXPECT_NE(persian.out.find("\t\t\u062C\u0645\u0639\u0647 \u06F6/\u06F8/\u06F2\u06F0\u06F2\u06F7\r\n"),
            std::string::npos);

  const Finished latin =
      Run({"-y", "2027", "--language", "fa", "--calendar", "gregorian", "--digits", "latin", "-t", "Diary", "--separator",
           "/", "-f", "txt", "-o", "-"});
  ASSERT_EQ(latin.exitCode, 0) << latin.err;
  EXPECT_EQ(latin.out.substr(0, latin.out.find("\r\n")), "Diary 2027");
  EXPECT_NE(latin.out.find("\t\t\u062C\u0645\u0639\u0647 6/8/2027\r\n"), std::string::npos);

  const Finished tree = Run({"-y", "2027", "--language", "fa", "-f", "org-datetree", "-o", "-"});
  ASSERT_EQ(tree.exitCode, 0) << tree.err;
  EXPECT_NE(tree.out.find("\n*** 2027-08-06 "), std::string::npos);

  const Finished bad = Run({"-y", "2027", "--digits", "roman", "--preview"});
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.err.find("--digits"), std::string::npos) << bad.err;
}

}  // namespace
}  // namespace mwv

namespace mwv {
namespace {

// A text outline's day lines, each with the special-date lines below it.
std::map<std::string, std::vector<std::string>> DatesUnderDays(const std::string& outline) {
  std::map<std::string, std::vector<std::string>> days;
  std::string day;
  std::size_t start = 0;
  for (std::size_t end; (end = outline.find("\r\n", start)) != std::string::npos; start = end + 2) {
    const std::string line = outline.substr(start, end - start);
    if (line.rfind("\t\t\t", 0) == 0) {
      days[day].push_back(line.substr(3));
    } else if (line.rfind("\t\t", 0) == 0) {
      day = line.substr(2);
    }
  }
  return days;
}

std::string Fixture(const char* name) { return std::string(MWV_DATES_FIXTURES) + "/" + name; }

// Calendars written by a real calendar library, and a plain list, for a
// school year: each special date under its own day, in the order of a day.
TEST_F(CliProcess, SpecialDatesFromCalendarsAndAListGoUnderTheirDays) {
  WriteFile(folder_ / "term.txt", "# school\n2027-09-07 Term starts\n\n03-12 Also in March\n02-29 Leap day\n");
  const Finished finished = Run({"-y",
                                 "2027",
                                 "--start-month",
                                 "9",
                                 "--separator",
                                 "/",
                                 "-f",
                                 "txt",
                                 "-o",
                                 "-",
                                 "--time-zone",
                                 "Europe/London",
                                 "--dates",
                                 Fixture("family.ics"),
                                 "--dates",
                                 Fixture("school.ics"),
                                 "--dates",
                                 Fixture("travel.ics"),
                                 "--dates",
                                 "term.txt"});
  ASSERT_EQ(finished.exitCode, 0) << finished.err;
  EXPECT_EQ(finished.err, "");
  const auto dates = DatesUnderDays(finished.out);
  using Texts = std::vector<std::string>;
  EXPECT_EQ(dates.at("Tuesday 7/9/2027"), (Texts{"Term starts", "Choir practice"})) << "all-day first";
  EXPECT_EQ(dates.at("Sunday 12/3/2028"), (Texts{"Grandma's birthday", "Also in March"})) << "files in order";
  EXPECT_EQ(dates.at("Tuesday 29/2/2028"), Texts{"Leap day"});
  EXPECT_EQ(dates.at("Friday 14/1/2028"), Texts{"Flight lands in Auckland"}) << "07:30 in Auckland is 18:30 in London";
  EXPECT_EQ(dates.at("Saturday 22/7/2028"),
            Texts{"Family reunion at the lake house, bring food; Zo\xC3\xAB and S\xC3\xB8ren organise the games, "
                  "and everyone brings a folding chair"});
  EXPECT_EQ(dates.at("Tuesday 26/10/2027"), Texts{"Autumn half term"}) << "choir's exception";
  int halfTerm = 0;
  int choir = 0;
  for (const auto& [day, texts] : dates) {
    halfTerm += static_cast<int>(std::count(texts.begin(), texts.end(), "Autumn half term"));
    choir += static_cast<int>(std::count(texts.begin(), texts.end(), "Choir practice"));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Museum trip"), 0) << "cancelled";
  }
  EXPECT_EQ(halfTerm, 5) << "25 to 29 October: the end date is not a day of it";
  EXPECT_EQ(choir, 14) << "fifteen Tuesdays to 14 December but one";
}

// A yearly 02-29 is on 28 February of 2027 in every format, saying which day
// it stands for, and on its own day in 2028.
TEST_F(CliProcess, AYearlyLeapDayIsOn28FebruaryOfACommonYearInEveryFormat) {
  WriteFile(folder_ / "birthdays.txt", "02-29 Birthday of Ada\n");
  for (const char* format : {"txt", "mwv", "opml", "org", "org-datetree", "md", "mm"}) {
    const Finished common = Run({"-y", "2027", "-f", format, "-o", "-", "--dates", "birthdays.txt"});
    ASSERT_EQ(common.exitCode, 0) << common.err;
    const std::size_t shown = common.out.find("Birthday of Ada (02-29)");
    EXPECT_NE(shown, std::string::npos) << format;
    EXPECT_EQ(common.out.find("Birthday of Ada", shown + 1), std::string::npos) << format;
    const Finished leap = Run({"-y", "2028", "-f", format, "-o", "-", "--dates", "birthdays.txt"});
    ASSERT_EQ(leap.exitCode, 0) << leap.err;
    EXPECT_NE(leap.out.find("Birthday of Ada"), std::string::npos) << format;
    EXPECT_EQ(leap.out.find("(02-29)"), std::string::npos) << format;
  }
  const Finished text = Run({"-y", "2027", "--separator", "/", "-f", "txt", "-o", "-", "--dates", "birthdays.txt"});
  EXPECT_EQ(DatesUnderDays(text.out).at("Sunday 28/2/2027"), std::vector<std::string>{"Birthday of Ada (02-29)"});
}

// An event at 23:30 UTC is on the next day in Berlin and on the same day in
// New York: the planner's zone is --time-zone, else TZ.
TEST_F(CliProcess, TimedEventsGoOnTheirDateInThePlannersZone) {
  WriteFile(folder_ / "call.ics",
            "BEGIN:VCALENDAR\nBEGIN:VEVENT\nSUMMARY:Call\nDTSTART:20280310T233000Z\nEND:VEVENT\nEND:VCALENDAR\n");
  struct Case {
    std::optional<std::string> tz;
    std::vector<std::string> option;
    const char* day;
  };
  for (const Case& c :
       {Case{"Europe/Berlin", {}, "Saturday 11/3/2028"}, Case{"America/New_York", {}, "Friday 10/3/2028"},
        Case{":America/New_York", {}, "Friday 10/3/2028"},
        Case{"America/New_York", {"--time-zone", "Europe/Berlin"}, "Saturday 11/3/2028"},
        Case{"Europe/Berlin", {"--time-zone", "America/New_York"}, "Friday 10/3/2028"}}) {
    std::vector<std::string> arguments{"-y", "2028", "--separator", "/", "-f", "txt", "-o", "-", "--dates", "call.ics"};
    arguments.insert(arguments.end(), c.option.begin(), c.option.end());
    timeZone_ = c.tz;
    const Finished finished = Run(arguments);
    ASSERT_EQ(finished.exitCode, 0) << finished.err;
    const auto dates = DatesUnderDays(finished.out);
    EXPECT_EQ(dates.size(), 1u) << *c.tz;
    EXPECT_TRUE(dates.contains(c.day)) << *c.tz << " " << (c.option.empty() ? "" : c.option[1]);
  }
  const Finished unknown = Run({"-y", "2028", "-o", "-", "--time-zone", "Mars/Olympus_Mons", "--dates", "call.ics"});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_NE(unknown.err.find("Mars/Olympus_Mons"), std::string::npos) << unknown.err;
  EXPECT_EQ(unknown.out, "");
}

TEST_F(CliProcess, AnEventLeftOutOfASchedulingMessageIsNamedOnStandardError) {
  WriteFile(folder_ / "reply.ics",
            "BEGIN:VCALENDAR\nMETHOD:REPLY\nBEGIN:VEVENT\nSUMMARY:Accepted: Planning\nUID:p@example.org\nEND:VEVENT\n"
            "BEGIN:VEVENT\nSUMMARY:Kept\nDTSTART;VALUE=DATE:20280310\nEND:VEVENT\nEND:VCALENDAR\n");
  const Finished finished =
      Run({"-y", "2028", "--separator", "/", "-f", "txt", "-o", "-", "--time-zone", "UTC", "--dates", "reply.ics"});
  ASSERT_EQ(finished.exitCode, 0) << finished.err;
  EXPECT_EQ(finished.err, std::string(kPrefix) +
                              "warning: reply.ics, line 3: the event \"Accepted: Planning\" has no DTSTART and is left "
                              "out (the file is a METHOD:REPLY message)\n");
  EXPECT_EQ(DatesUnderDays(finished.out).at("Friday 10/3/2028"), std::vector<std::string>{"Kept"});
}

TEST_F(CliProcess, ADatesFileThatCannotBeReadWritesNothing) {
  WriteFile(folder_ / "plan.mwv", "earlier");
  WriteFile(folder_ / "good.txt", "12-25 Christmas\n");
  WriteFile(folder_ / "bad.txt", "# dates\n12-24 Eve\n13-01 Nothing\n");
  WriteFile(folder_ / "bad.ics",
            "BEGIN:VCALENDAR\nBEGIN:VEVENT\nSUMMARY:x\nDTSTART:2027XX01\nEND:VEVENT\nEND:VCALENDAR\n");
  struct Case {
    const char* file;
    std::vector<std::string> said;
  };
  for (const Case& c : {Case{"bad.txt", {"bad.txt", "line 3", "MM-DD"}}, Case{"bad.ics", {"bad.ics", "line 4"}},
                        Case{"missing.txt", {"missing.txt"}}}) {
    const Finished finished = Run({"-y", "2027", "-o", "plan.mwv", "--dates", "good.txt", "--dates", c.file});
    EXPECT_EQ(finished.exitCode, 2) << c.file;
    EXPECT_EQ(finished.err.rfind(kPrefix, 0), 0u) << finished.err;
    for (const std::string& part : c.said) EXPECT_NE(finished.err.find(part), std::string::npos) << finished.err;
    EXPECT_EQ(finished.err.find("good.txt"), std::string::npos) << finished.err;
  }
  EXPECT_EQ(ReadFile(folder_ / "plan.mwv"), "earlier");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"bad.ics", "bad.txt", "good.txt", "plan.mwv"}));
}

// Writing the planner over one of its dates files would lose the file: by
// whatever path, link or hard link the output names it, the run is refused
// before anything is written, naming both.
TEST_F(CliProcess, AnOutputThatIsADatesFileIsRefusedAndTheFileKept) {
  const std::string dates = "08-06 Birthday\n";
  fs::create_directories(folder_ / "sub");
  WriteFile(folder_ / "d.txt", dates);
  WriteFile(folder_ / "other.txt", "12-25 Christmas\n");
  fs::create_symlink("d.txt", folder_ / "link.txt");
  fs::create_hard_link(folder_ / "d.txt", folder_ / "hard.txt");
  struct Case {
    const char* output;
    const char* dates;
  };
  for (const Case& c : {Case{"d.txt", "d.txt"}, Case{"./sub/../d.txt", "d.txt"}, Case{"link.txt", "d.txt"},
                        Case{"d.txt", "link.txt"}, Case{"hard.txt", "d.txt"}}) {
    const Finished finished =
        Run({"-y", "2027", "-f", "txt", "--dates", "other.txt", "--dates", c.dates, "-o", c.output});
    EXPECT_EQ(finished.exitCode, 2) << c.output << " " << c.dates;
    EXPECT_EQ(finished.err, std::string(kPrefix) + "-o " + c.output + " is the dates file " + c.dates +
                                " (--dates): writing the planner would replace it. Name another output file.\n");
    EXPECT_EQ(ReadFile(folder_ / "d.txt"), dates);
    EXPECT_TRUE(fs::is_symlink(folder_ / "link.txt"));
  }
  EXPECT_EQ(Entries(), (std::vector<std::string>{"d.txt", "hard.txt", "link.txt", "other.txt", "sub"}));
  // Another file of the same contents is another file.
  WriteFile(folder_ / "copy.txt", dates);
  EXPECT_EQ(Run({"-y", "2027", "-f", "txt", "--dates", "d.txt", "-o", "copy.txt"}).exitCode, 0);
  EXPECT_EQ(ReadFile(folder_ / "d.txt"), dates);
}

TEST_F(CliProcess, ATextTooLongForTheFormatIsCutAtACharacterWithAWarning) {
  std::string long_text;
  for (int i = 0; i < 150; ++i) long_text += "\xC3\xA9";  // 300 bytes of é
  WriteFile(folder_ / "long.txt", "01-05 " + long_text + "\n");
  const Finished model = Run({"-y", "2027", "-o", "-", "--dates", "long.txt"});
  ASSERT_EQ(model.exitCode, 0) << model.err;
  const std::string cut = long_text.substr(0, 254);  // 255 would split an é
  EXPECT_NE(model.out.find(std::string(1, '\xFE') + cut), std::string::npos) << "length byte 254, then the text";
  EXPECT_EQ(model.err.rfind(std::string(kPrefix) + "warning: long.txt, line 1: ", 0), 0u) << model.err;
  EXPECT_NE(model.err.find("at most 255"), std::string::npos) << model.err;

  const Finished outline = Run({"-y", "2027", "-f", "txt", "-o", "-", "--dates", "long.txt"});
  ASSERT_EQ(outline.exitCode, 0) << outline.err;
  EXPECT_EQ(outline.err, "");
  EXPECT_NE(outline.out.find("\t\t\t" + long_text + "\r\n"), std::string::npos);
}

// After a level step a model file reads the byte 0x81 as a colour's tag, so
// a text of 129 bytes would be read as a highlighted node with a broken text.
TEST_F(CliProcess, ASpecialDateNeverHasTheLengthAModelFileReadsAsAColourTag) {
  const std::string text(129, 'x');
  WriteFile(folder_ / "dates.txt", "01-05 " + text + "\n");
  const Finished model = Run({"-y", "2027", "--highlight", "none", "-o", "-", "--dates", "dates.txt"});
  ASSERT_EQ(model.exitCode, 0) << model.err;
  EXPECT_NE(model.out.find(std::string("\x01\x80") + text.substr(0, 128)), std::string::npos);
  EXPECT_EQ(model.out.find(std::string("\x01\x81")), std::string::npos);
  EXPECT_NE(model.err.find("dates.txt, line 1"), std::string::npos) << model.err;
  const Finished outline = Run({"-y", "2027", "-f", "txt", "-o", "-", "--dates", "dates.txt"});
  EXPECT_EQ(outline.err, "");
  EXPECT_NE(outline.out.find("\t\t\t" + text + "\r\n"), std::string::npos);
}

TEST_F(CliProcess, TheDatesColourMarksTheDaysWithDates) {
  WriteFile(folder_ / "dates.txt", "01-04 Back to work\n");
  const Finished finished =
      Run({"-y", "2027", "--highlight", "none", "--dates-colour", "#112233", "-o", "-", "--dates", "dates.txt"});
  ASSERT_EQ(finished.exitCode, 0) << finished.err;
  const std::string attribute("\x81\0\0\0\0\x11\x22\x33\0", 9);
  ASSERT_NE(finished.out.find(attribute), std::string::npos);
  EXPECT_EQ(finished.out.find(attribute), finished.out.find("Monday 4/1/2027") - 10);
  EXPECT_EQ(finished.out.find(attribute, finished.out.find(attribute) + 1), std::string::npos) << "only that day";
}

}  // namespace
}  // namespace mwv
