#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core_bytes.h"
#include "disk_files.h"
#include "fake_dialogs.h"
#include "file_extension.h"
#include "generate_command.h"
#include "memory_sink.h"
#include "outline_writer.h"
#include "output_formats.h"
#include "pdf_highlight.h"
#include "year_walk.h"

namespace mwv {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing_support::FakeDialogs;
using testing_support::FakeOptionsDialog;
using testing_support::FolderContents;
using testing_support::ReadFile;

// The real file output, with the write of one record made to fail.
class FailingWrites final : public FileSystem {
 public:
  explicit FailingWrites(std::size_t failingRecord) : failingRecord_(failingRecord) {}
  bool Exists(const std::string& path) const override { return real_.Exists(path); }
  std::optional<FileIdentity> Identity(const std::string& path) const override { return real_.Identity(path); }
  CreatedFile Create(const std::string& path) override {
    CreatedFile created = real_.Create(path);
    if (created.file) created.file = std::make_unique<Failing>(std::move(created.file), failingRecord_, path);
    return created;
  }

 private:
  class Failing final : public OutputFile {
   public:
    Failing(std::unique_ptr<OutputFile> inner, std::size_t failing, std::string path)
        : inner_(std::move(inner)), failing_(failing), path_(std::move(path)) {}
    void Write(std::string_view record) override {
      if (++count_ == failing_) failed_ = true;
      if (!failed_) inner_->Write(record);
    }
    std::optional<std::string> Commit() override {
      return failed_ ? std::optional(WriteFailure(path_, ENOSPC)) : inner_->Commit();
    }

   private:
    std::unique_ptr<OutputFile> inner_;
    std::size_t failing_, count_ = 0;
    std::string path_;
    bool failed_ = false;
  };
  PosixFileSystem real_;
  std::size_t failingRecord_;
};

class Generate : public testing::Test {
 protected:
  Generate() { choices.year = 2005; }

  GenerateOutcome Run(FileSystem& files) {
    DayEntryFormatter formatter(separator);
    return GenerateCommand(dialogs, files, formatter, paper, {options, datesFiles, memory, {}}).Run(choices);
  }
  GenerateOutcome Run() { return Run(posix); }

  std::string Expected() const { return testing_support::CoreBytes(choices, separator); }

  testing_support::TemporaryFolder home{"mwv-generate"};
  const fs::path folder = home.Root();
  FixedDateSeparator separator{"/"};
  FixedPaperSize paper{kLetterPage};
  PlannerChoices choices;
  FakeDialogs dialogs;
  PosixFileSystem posix;
  FakeOptionsDialog options;
  PosixDatesFileReader datesFiles;
  OptionsMemory memory;
};

TEST_F(Generate, ChecksTheLayoutFirstThenTheMonthFormat) {
  struct Case {
    DateLayout style;
    MonthFormat month;
    const char* message;
  };
  for (const Case& c : {Case{DateLayout::Unselected, MonthFormat::Unselected, "Set a calendar style first"},
                        Case{DateLayout::Unselected, MonthFormat::Plain, "Set a calendar style first"},
                        Case{DateLayout::DayMonthYear, MonthFormat::Unselected, "Set a month style first"}}) {
    dialogs = {};
    choices.dateLayout = c.style;
    choices.monthFormat = c.month;
    EXPECT_EQ(Run(), GenerateOutcome::Refused);
    EXPECT_THAT(dialogs.messages, ElementsAre(c.message));
    EXPECT_THAT(dialogs.requests, IsEmpty());
  }
}

TEST_F(Generate, RefusesWhatCannotBeWrittenBeforeAsking) {
  struct Case {
    const char* name;
    int year;
    TitleChoice title;
    std::string titleText;
    OutputFormat format;
    const char* says;
  };
  const std::vector<Case> cases{
      {"year too late", 3000, TitleChoice::Diary, "Diary", OutputFormat::MindweaveModel, "1753 to 2199"},
      {"year too early", 202, TitleChoice::Diary, "Diary", OutputFormat::TextOutline, "The year 202"},
      {"title too long for a model", 2005, TitleChoice::Diary, std::string(251, 'x'), OutputFormat::MindweaveModel,
       "at most 255"},
      {"title too long for a line", 2005, TitleChoice::Diary, std::string(1018, 'x'), OutputFormat::TextOutline,
       "at most 1022"},
      {"tab in title", 2005, TitleChoice::Diary, "My\tDiary", OutputFormat::TextOutline, "control character"},
      {"line break in title", 2005, TitleChoice::Diary, "My\nDiary", OutputFormat::MindweaveModel, "control character"},
  };
  for (const Case& c : cases) {
    dialogs = {};
    choices.year = c.year;
    choices.title = c.title;
    choices.titleText = c.titleText;
    choices.format = c.format;
    EXPECT_EQ(Run(), GenerateOutcome::Refused) << c.name;
    ASSERT_EQ(dialogs.errors.size(), 1u) << c.name;
    EXPECT_THAT(dialogs.errors[0], HasSubstr(c.says)) << c.name;
    EXPECT_THAT(dialogs.requests, IsEmpty()) << c.name;
  }
  EXPECT_THAT(FolderContents(folder), IsEmpty());
}

TEST_F(Generate, TitlesThatJustFitAreWritten) {
  choices.titleText = std::string(250, 'x');  // with " 2005": 255 bytes
  dialogs.answer = (folder / "long").string();
  EXPECT_EQ(Run(), GenerateOutcome::Written);
  EXPECT_EQ(static_cast<unsigned char>(ReadFile(folder / "long.mwv")[3]), 255);
}

TEST_F(Generate, SetsUpTheSaveDialog) {
  for (const auto format : {OutputFormat::TextOutline, OutputFormat::MindweaveModel}) {
    dialogs = {};
    choices.format = format;
    choices.title = TitleChoice::None;
    Run();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    const SaveDialogRequest& request = dialogs.requests[0];
    EXPECT_EQ(request.fileName, "2005");
    EXPECT_EQ(request.selectedType, format == OutputFormat::MindweaveModel ? 2 : 1);
    EXPECT_EQ(request.defaultExtension, "mwv");
    EXPECT_EQ(request.title, "Save calendar as ...");
    ASSERT_EQ(request.types.size(), kOutputFormatCount);
    EXPECT_EQ(request.types[0].name + "|" + request.types[0].pattern + "|" + request.types[1].name + "|" +
                  request.types[1].pattern,
              "Tabbed outline|*.txt|Mindweave models|*.mwv");
    EXPECT_EQ(request.types[2].name + "|" + request.types[2].pattern, "OPML outlines|*.opml");
    EXPECT_TRUE(request.overwritePrompt && request.pathMustExist && request.noReadOnlyReturn && request.enableSizing);
  }
}

// After the window's two types, every other row of the format table once, in
// the table's order, by its name and extension.
TEST(SaveDialogTypes, ListEveryFormatOnceAfterTheWindowsTwo) {
  const std::vector<OutputFormat> formats = SaveDialogFormats();
  const std::vector<FileType> types = WindowFileTypes();
  ASSERT_EQ(formats.size(), kOutputFormatCount);
  ASSERT_EQ(types.size(), kOutputFormatCount);
  EXPECT_EQ(formats[0], OutputFormat::TextOutline);
  EXPECT_EQ(formats[1], OutputFormat::MindweaveModel);
  std::size_t next = 2;
  for (const OutputFormatFacts& row : kOutputFormats) {
    if (row.format == OutputFormat::TextOutline || row.format == OutputFormat::MindweaveModel) continue;
    ASSERT_LT(next, formats.size());
    EXPECT_EQ(formats[next], row.format) << row.name;
    EXPECT_EQ(types[next].name, row.dialogType);
    EXPECT_EQ(types[next].pattern, "*" + std::string(row.extension));
    ++next;
  }
  EXPECT_EQ(next, formats.size());
}

TEST(SaveDialogTypes, TheWindowsTwoLeaveTheFormatToItsButtons) {
  struct Case {
    int type;
    OutputFormat window, written;
  };
  for (const Case& c :
       {Case{1, OutputFormat::MindweaveModel, OutputFormat::MindweaveModel},
        Case{2, OutputFormat::TextOutline, OutputFormat::TextOutline},
        Case{3, OutputFormat::TextOutline, OutputFormat::Opml},
        Case{3, OutputFormat::MindweaveModel, OutputFormat::Opml},
        Case{0, OutputFormat::TextOutline, OutputFormat::TextOutline},
        Case{-1, OutputFormat::MindweaveModel, OutputFormat::MindweaveModel},
        Case{static_cast<int>(kOutputFormatCount) + 1, OutputFormat::TextOutline, OutputFormat::TextOutline}}) {
    EXPECT_EQ(FormatOfPickedType(c.type, c.window), c.written) << c.type;
  }
}

// Whatever the dates colour, a day with dates and a weekend fall on
// different greys of an e-ink screen when the PDF picks the weekends' tint.
TEST(PdfHighlight, TheDefaultTintStaysApartFromAnyDatesColourInGrey) {
  for (int grey = 0; grey <= 255; ++grey) {
    for (const Rgb dates :
         {Rgb{static_cast<std::uint8_t>(grey), static_cast<std::uint8_t>(grey), static_cast<std::uint8_t>(grey)},
          Rgb{0xFF, static_cast<std::uint8_t>(grey), 0x00}}) {
      PlannerChoices choices;
      choices.datesColour = dates;
      UsePdfHighlightDefaults(choices, false, false);
      EXPECT_GE(std::abs(GreyOf(choices.colour) - GreyOf(dates)), kDistinctGreys) << grey;
      EXPECT_EQ(choices.colour.red, choices.colour.green) << "a grey, no colour";
      EXPECT_EQ(choices.colour.green, choices.colour.blue);
    }
  }
}

// Each added type writes its own format under its own extension, whatever
// the window's buttons say and whatever extension was typed.
TEST_F(Generate, AnAddedTypeDecidesTheFormatAndItsExtension) {
  const std::vector<OutputFormat> formats = SaveDialogFormats();
  for (std::size_t type = 3; type <= formats.size(); ++type) {
    const OutputFormat format = formats[type - 1];
    if (format == OutputFormat::Pdf) continue;  // drawn by its own module
    dialogs = {};
    fs::remove_all(folder);
    fs::create_directories(folder);
    choices.format = OutputFormat::MindweaveModel;
    dialogs.answer = (folder / "plan.mwv").string();
    dialogs.answerType = static_cast<int>(type);
    EXPECT_EQ(Run(), GenerateOutcome::Written) << type;
    const std::string name = "plan" + std::string(FactsOf(format).extension);
    EXPECT_THAT(FolderContents(folder), ElementsAre(name));
    PlannerChoices written = choices;
    written.format = format;
    EXPECT_EQ(ReadFile(folder / name), testing_support::CoreBytes(written, separator)) << name;
    EXPECT_THAT(dialogs.messages, ElementsAre((folder / name).string() + "\r\nhas been successfully written"));
  }
}

// A dates file of the options that is the file to be written, by its path or
// through a link, keeps the options dialog open with both named.
TEST_F(Generate, ADatesFileThatIsTheFileToWriteKeepsTheOptionsOpen) {
  const std::vector<OutputFormat> formats = SaveDialogFormats();
  const auto markdown = std::find(formats.begin(), formats.end(), OutputFormat::Markdown);
  ASSERT_NE(markdown, formats.end());
  const std::string dates = "08-06 Birthday\n";
  std::ofstream(folder / "dates.txt") << dates;
  fs::create_symlink("dates.txt", folder / "plan.md");
  const std::string planPath = (folder / "plan.md").string();
  dialogs.answer = planPath;
  dialogs.answerType = static_cast<int>(markdown - formats.begin()) + 1;
  const std::vector<std::string> asInput = {planPath, (folder / "dates.txt").string(),
                                            (folder / "." / "dates.txt").string()};
  for (const std::string& input : asInput)
    options.edits.push_back([input](PlannerOptions& o) { o.sources.datesFiles = {input}; });
  EXPECT_EQ(Run(), GenerateOutcome::Cancelled);
  ASSERT_EQ(options.problems.size(), asInput.size());
  for (std::size_t i = 0; i < asInput.size(); ++i)
    EXPECT_EQ(options.problems[i], "Dates files: " + asInput[i] + " is the file the planner is to be written to, " +
                                       planPath +
                                       ", and would be replaced by it. Remove it from the dates files, or cancel "
                                       "and choose another name.");
  EXPECT_EQ(ReadFile(folder / "dates.txt"), dates);
  EXPECT_TRUE(fs::is_symlink(folder / "plan.md"));
  EXPECT_THAT(dialogs.messages, IsEmpty());
}

TEST_F(Generate, AnAddedTypeThatCannotHoldTheTitleWritesNothing) {
  choices.format = OutputFormat::TextOutline;
  choices.titleText = "Diary \xEF\xBF\xBE";  // U+FFFE: text for a line, not for XML
  dialogs.answer = (folder / "plan").string();
  dialogs.answerType = 3;  // OPML
  EXPECT_EQ(Run(), GenerateOutcome::Refused);
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_THAT(dialogs.errors[0], HasSubstr("an OPML outline cannot hold it"));
  EXPECT_THAT(dialogs.messages, IsEmpty());
  EXPECT_THAT(FolderContents(folder), IsEmpty());

  dialogs = {};
  dialogs.answer = (folder / "plan").string();
  dialogs.answerType = 2;  // the window's other type: still its text outline
  EXPECT_EQ(Run(), GenerateOutcome::Written);
  EXPECT_THAT(FolderContents(folder), ElementsAre("plan.txt"));
}

TEST_F(Generate, CancelWritesAndShowsNothing) {
  dialogs.answer = std::nullopt;
  EXPECT_EQ(Run(), GenerateOutcome::Cancelled);
  EXPECT_THAT(dialogs.messages, IsEmpty());
  EXPECT_THAT(dialogs.errors, IsEmpty());
  EXPECT_THAT(FolderContents(folder), IsEmpty());
}

TEST_F(Generate, WritesTheFileAndSaysSo) {
  for (const auto format : {OutputFormat::MindweaveModel, OutputFormat::TextOutline}) {
    dialogs = {};
    choices.format = format;
    const std::string extension = format == OutputFormat::MindweaveModel ? ".mwv" : ".txt";
    dialogs.answer = (folder / "Diary 2005").string();
    EXPECT_EQ(Run(), GenerateOutcome::Written);
    const fs::path written = folder / ("Diary 2005" + extension);
    EXPECT_EQ(ReadFile(written), Expected());
    EXPECT_THAT(dialogs.messages, ElementsAre(written.string() + "\r\nhas been successfully written"));
  }
  EXPECT_THAT(FolderContents(folder), ElementsAre("Diary 2005.mwv", "Diary 2005.txt"));
}

TEST(ForceExtension, ReplacesOrAppendsTheFormatsExtension) {
  struct Case {
    const char* chosen;
    OutputFormat format;
    const char* forced;
  };
  for (const Case& c : {Case{"/home/a/plan.doc", OutputFormat::MindweaveModel, "/home/a/plan.mwv"},
                        Case{"/home/a/plan", OutputFormat::TextOutline, "/home/a/plan.txt"},
                        Case{"/home/my.files/plan", OutputFormat::MindweaveModel, "/home/my.files/plan.mwv"},
                        Case{"/home/a/plan.mwv", OutputFormat::TextOutline, "/home/a/plan.txt"},
                        Case{"/home/a/plan.txt", OutputFormat::TextOutline, "/home/a/plan.txt"},
                        Case{"/home/a/diary.2005.x", OutputFormat::TextOutline, "/home/a/diary.2005.txt"},
                        Case{"plan", OutputFormat::MindweaveModel, "plan.mwv"}}) {
    EXPECT_EQ(ForceExtension(c.chosen, c.format), c.forced) << c.chosen;
  }
}

TEST_F(Generate, TheFormatChoiceWinsOverTheNameTyped) {
  choices.format = OutputFormat::TextOutline;
  dialogs.answer = (folder / "plan.mwv").string();
  EXPECT_EQ(Run(), GenerateOutcome::Written);
  EXPECT_THAT(FolderContents(folder), ElementsAre("plan.txt"));
  EXPECT_EQ(ReadFile(folder / "plan.txt"), Expected());
}

TEST_F(Generate, AsksBeforeReplacingAFileTheDialogDidNotAskAbout) {
  std::ofstream(folder / "plan.mwv") << "earlier";
  dialogs.answer = (folder / "plan.doc").string();
  dialogs.replaceAnswer = false;
  EXPECT_EQ(Run(), GenerateOutcome::Cancelled);
  EXPECT_THAT(dialogs.replaceQuestions, ElementsAre((folder / "plan.mwv").string()));
  EXPECT_EQ(ReadFile(folder / "plan.mwv"), "earlier");
  EXPECT_THAT(dialogs.messages, IsEmpty());

  dialogs.replaceAnswer = true;
  EXPECT_EQ(Run(), GenerateOutcome::Written);
  EXPECT_EQ(ReadFile(folder / "plan.mwv"), Expected());
}

TEST_F(Generate, DoesNotAskAgainAboutTheNameTheDialogReturned) {
  std::ofstream(folder / "plan.mwv") << "earlier";
  dialogs.answer = (folder / "plan.mwv").string();
  dialogs.replaceAnswer = false;
  EXPECT_EQ(Run(), GenerateOutcome::Written);
  EXPECT_THAT(dialogs.replaceQuestions, IsEmpty());
  EXPECT_EQ(ReadFile(folder / "plan.mwv"), Expected());
}

// --- The save step of the types beyond the window's own two ---

int TypeOf(OutputFormat format) {
  const std::vector<OutputFormat> formats = SaveDialogFormats();
  return static_cast<int>(std::find(formats.begin(), formats.end(), format) - formats.begin()) + 1;
}

TEST(SaveDialogTypes, TheAddedTypesCarryTheSuffixTheirFilesAlwaysHave) {
  const std::vector<FileType> types = WindowFileTypes();
  ASSERT_EQ(types.size(), kOutputFormatCount);
  EXPECT_EQ(types[0].suffix, "") << "the window's own keep the dialog's own ways";
  EXPECT_EQ(types[1].suffix, "");
  EXPECT_EQ(types[static_cast<std::size_t>(TypeOf(OutputFormat::Pdf) - 1)].suffix, "pdf");
  EXPECT_EQ(types[static_cast<std::size_t>(TypeOf(OutputFormat::OrgDateTree) - 1)].suffix, "org");
}

// With both dup.mwv and dup.md there, whatever extension the name was typed
// with, the one question names the file that will be written; with no such
// file there is none.
TEST_F(Generate, AnAddedTypeAsksOnceAndAboutTheFileItWrites) {
  for (const char* typed : {"dup", "dup.mwv", "dup.md"}) {
    dialogs = {};
    std::ofstream(folder / "dup.mwv") << "model";
    std::ofstream(folder / "dup.md") << "earlier";
    dialogs.answer = (folder / typed).string();
    dialogs.answerType = TypeOf(OutputFormat::Markdown);
    EXPECT_EQ(Run(), GenerateOutcome::Written) << typed;
    EXPECT_THAT(dialogs.replaceQuestions, ElementsAre((folder / "dup.md").string())) << typed;
    EXPECT_EQ(ReadFile(folder / "dup.mwv"), "model");
    EXPECT_THAT(ReadFile(folder / "dup.md"), StartsWith("# Diary 2005")) << typed;
  }
  fs::remove(folder / "dup.md");
  dialogs = {};
  dialogs.answer = (folder / "dup").string();
  dialogs.answerType = TypeOf(OutputFormat::Opml);
  EXPECT_EQ(Run(), GenerateOutcome::Written);
  EXPECT_THAT(dialogs.replaceQuestions, IsEmpty()) << "no dup.opml, though dup.mwv is there";
}

// No to the question, or a write that fails, brings the save dialog back
// with the name kept; the options are asked once.
TEST_F(Generate, AnAddedTypeBringsTheSaveDialogBackWithTheNameKept) {
  std::ofstream(folder / "plan.md") << "earlier";
  dialogs.answer = (folder / "plan").string();
  dialogs.answerType = TypeOf(OutputFormat::Markdown);
  dialogs.replaceAnswer = false;
  dialogs.againAnswers = {{(folder / "gone" / "plan.md").string(), TypeOf(OutputFormat::Markdown)},
                          {(folder / "other").string(), TypeOf(OutputFormat::Markdown)}};
  EXPECT_EQ(Run(), GenerateOutcome::Written);
  ASSERT_EQ(dialogs.requests.size(), 3u);
  EXPECT_TRUE(dialogs.requests[1].again);
  EXPECT_EQ(dialogs.requests[1].fileName, (folder / "plan.md").string()) << "declined";
  EXPECT_EQ(dialogs.requests[2].fileName, (folder / "gone" / "plan.md").string()) << "could not be created";
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_THAT(dialogs.errors[0], StartsWith("Could not create \"" + (folder / "gone" / "plan.md").string() + "\""));
  EXPECT_EQ(ReadFile(folder / "plan.md"), "earlier");
  EXPECT_THAT(ReadFile(folder / "other.md"), StartsWith("# Diary 2005"));
  EXPECT_EQ(options.requests.size(), 1u);
  EXPECT_THAT(dialogs.messages, ElementsAre((folder / "other.md").string() + "\r\nhas been successfully written"));

  // Cancelled when it comes back: the failure stands, nothing is written.
  dialogs = {};
  dialogs.answer = (folder / "gone" / "plan").string();
  dialogs.answerType = TypeOf(OutputFormat::Markdown);
  EXPECT_EQ(Run(), GenerateOutcome::Failed);
  EXPECT_THAT(dialogs.errors, ElementsAre(HasSubstr("Could not create")));
  EXPECT_THAT(FolderContents(folder), ElementsAre("other.md", "plan.md"));
}

// OK names every problem at once, each dates file its own, one a line.
TEST_F(Generate, TheOptionsCheckNamesEveryProblemAtOnce) {
  std::ofstream(folder / "good.txt") << "08-06 Birthday\n";
  std::ofstream(folder / "bad.txt") << "08-06 Birthday\nnot a date\n";
  std::ofstream(folder / "worse.txt") << "13-40 Nothing\n";
  const std::vector<std::string> files{(folder / "good.txt").string(), (folder / "bad.txt").string(),
                                       (folder / "worse.txt").string()};
  dialogs.answer = (folder / "plan").string();
  dialogs.answerType = TypeOf(OutputFormat::Markdown);
  options.edits = {[&files](PlannerOptions& o) { o.sources.datesFiles = files; }};
  EXPECT_EQ(Run(), GenerateOutcome::Cancelled);
  ASSERT_EQ(options.problems.size(), 1u);
  const std::string& said = options.problems[0];
  const std::size_t lineBreak = said.find("\r\n");
  ASSERT_NE(lineBreak, std::string::npos) << said;
  EXPECT_THAT(said.substr(0, lineBreak), HasSubstr((folder / "bad.txt").string() + ", line 2"));
  EXPECT_THAT(said.substr(lineBreak + 2), HasSubstr((folder / "worse.txt").string() + ", line 1"));
  EXPECT_EQ(said.find("good.txt"), std::string::npos) << said;
  EXPECT_THAT(FolderContents(folder), ElementsAre("bad.txt", "good.txt", "worse.txt"));
}

TEST_F(Generate, AFileThatCannotBeCreatedIsReported) {
  dialogs.answer = (folder / "gone" / "plan").string();
  EXPECT_EQ(Run(), GenerateOutcome::Failed);
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_THAT(dialogs.errors[0], StartsWith("Could not create \"" + (folder / "gone" / "plan.mwv").string() + "\""));
  EXPECT_THAT(dialogs.errors[0], HasSubstr("No such file or directory"));
  EXPECT_THAT(dialogs.messages, IsEmpty());
}

TEST_F(Generate, AFailedWriteKeepsTheEarlierFileAndLeavesNoTemporary) {
  for (const std::size_t failing : {std::size_t{1}, std::size_t{200}, std::size_t{379}}) {
    dialogs = {};
    std::ofstream(folder / "plan.mwv") << "earlier";
    FailingWrites files(failing);
    dialogs.answer = (folder / "plan.mwv").string();
    EXPECT_EQ(Run(files), GenerateOutcome::Failed) << failing;
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_THAT(dialogs.errors[0], HasSubstr((folder / "plan.mwv").string()));
    EXPECT_THAT(dialogs.errors[0], HasSubstr("No space left on device"));
    EXPECT_THAT(dialogs.messages, IsEmpty());
    EXPECT_EQ(ReadFile(folder / "plan.mwv"), "earlier");
    EXPECT_THAT(FolderContents(folder), ElementsAre("plan.mwv"));
  }
}

// A real write failure: the file size limit stops the temporary file midway.
TEST_F(Generate, ARealWriteFailureIsNotReportedAsSuccess) {
  std::ofstream(folder / "plan.txt") << "earlier";
  choices.format = OutputFormat::TextOutline;
  dialogs.answer = (folder / "plan.txt").string();

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const GenerateOutcome outcome = Run();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, savedHandler);

  EXPECT_EQ(outcome, GenerateOutcome::Failed);
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_THAT(dialogs.errors[0], StartsWith("Could not write \"" + (folder / "plan.txt").string() + "\""));
  EXPECT_EQ(ReadFile(folder / "plan.txt"), "earlier");
  EXPECT_THAT(FolderContents(folder), ElementsAre("plan.txt"));
}

TEST_F(Generate, TheLongestFileNameTheSystemAllowsCanBeWritten) {
  const std::string name(251, 'n');  // 255 bytes with ".mwv"
  dialogs.answer = (folder / name).string();
  EXPECT_EQ(Run(), GenerateOutcome::Written);
  EXPECT_THAT(FolderContents(folder), ElementsAre(name + ".mwv"));
}

TEST_F(Generate, ALinkChosenInTheDialogIsKeptAndItsFileReplaced) {
  fs::create_directories(folder / "real");
  std::ofstream(folder / "real" / "plan.mwv") << "earlier";
  fs::create_symlink("real/plan.mwv", folder / "plan.mwv");
  dialogs.answer = (folder / "plan.mwv").string();
  EXPECT_EQ(Run(), GenerateOutcome::Written);
  EXPECT_TRUE(fs::is_symlink(folder / "plan.mwv"));
  EXPECT_EQ(ReadFile(folder / "real" / "plan.mwv"), Expected());
  EXPECT_THAT(FolderContents(folder / "real"), ElementsAre("plan.mwv"));
}

// The window's Generate shares the file output: a link to nothing is refused
// in an error box, and a private file stays private.
TEST_F(Generate, ALinkToNothingIsRefusedAndLeftAsItWas) {
  fs::create_symlink("gone/plan.mwv", folder / "plan.mwv");
  dialogs.answer = (folder / "plan.mwv").string();
  EXPECT_EQ(Run(), GenerateOutcome::Failed);
  EXPECT_THAT(dialogs.errors, ElementsAre("\"" + (folder / "plan.mwv").string() +
                                          "\" is a link to \"gone/plan.mwv\", which does not exist. Point the link "
                                          "at a file, or choose another name."));
  EXPECT_THAT(dialogs.messages, IsEmpty());
  EXPECT_EQ(fs::read_symlink(folder / "plan.mwv"), "gone/plan.mwv");
  EXPECT_THAT(FolderContents(folder), ElementsAre("plan.mwv"));
}

TEST_F(Generate, AReplacedPrivateFileStaysPrivate) {
  std::ofstream(folder / "plan.mwv") << "earlier";
  fs::permissions(folder / "plan.mwv", fs::perms::owner_read | fs::perms::owner_write);
  dialogs.answer = (folder / "plan.mwv").string();
  EXPECT_EQ(Run(), GenerateOutcome::Written);
  EXPECT_EQ(ReadFile(folder / "plan.mwv"), Expected());
  EXPECT_EQ(fs::status(folder / "plan.mwv").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Generate, ANewFileGetsTheUsualPermissions) {
  const mode_t mask = ::umask(022);
  dialogs.answer = (folder / "plan").string();
  Run();
  ::umask(mask);
  EXPECT_EQ(fs::status(folder / "plan.mwv").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

}  // namespace
}  // namespace mwv
