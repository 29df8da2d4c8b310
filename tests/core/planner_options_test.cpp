// The options of the formats beyond the window's two: what the options dialog
// opens with, what the confirmed options make, the sources they name read in
// one place, and the Generate command that asks for them before it writes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "dates_loader.h"
#include "disk_files.h"
#include "fake_dialogs.h"
#include "fake_pdf_renderer.h"
#include "generate_command.h"
#include "language_names.h"
#include "options_print.h"
#include "pdf_highlight.h"
#include "pdf_page_sizes.h"
#include "planner_options.h"
#include "planner_preparation.h"
#include "planner_sources.h"

namespace mwv {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing_support::FakeDialogs;
using testing_support::FakeOptionsDialog;
using testing_support::FolderContents;
using testing_support::ReadFile;

WeekdaySet Days(std::initializer_list<int> weekdays) {
  WeekdaySet days;
  for (const int weekday : weekdays) days.Add(weekday);
  return days;
}

constexpr Rgb kGold{0xFF, 0xD7, 0x00};
constexpr Rgb kRed{0xFF, 0, 0};

// --- What the dialog opens with ---

TEST(OptionsToShow, FirstTheCommandLinesDefaultsOnTheWindowsHighlightAndTheLocalesPaper) {
  PlannerChoices window;
  window.highlight = Highlight::Weekend;
  window.colour = kGold;
  PlannerOptions expected;
  expected.highlightDays = Days({6, 7});
  expected.colour = kGold;
  expected.page = "letter";
  EXPECT_EQ(OptionsToShow({}, window, kLetterPage, OutputFormat::Opml), expected);

  window.highlight = Highlight::None;
  EXPECT_TRUE(OptionsToShow({}, window, kLetterPage, OutputFormat::Opml).highlightDays.Empty());
}

// The dialog keeps its own highlight until the user changes the window's.
TEST(OptionsToShow, ThenTheLastConfirmedWithTheWindowsHighlightWhereItChangedSince) {
  PlannerChoices window;  // Monday, aqua
  PlannerOptions confirmed;
  confirmed.sources.language = "de";
  confirmed.startMonth = 9;
  confirmed.highlightDays = Days({1, 3, 5});
  confirmed.colour = kRed;
  confirmed.page = "a5";
  struct Case {
    const char* name;
    Highlight windowHighlight;
    Rgb windowColour;
    WeekdaySet days;
    Rgb colour;
  };
  for (const Case& c : {Case{"window as it was", Highlight::Monday, kAqua, Days({1, 3, 5}), kRed},
                        Case{"window's days changed", Highlight::Friday, kAqua, Days({5}), kRed},
                        Case{"window's colour changed", Highlight::Monday, kGold, Days({1, 3, 5}), kGold}}) {
    OptionsMemory memory;
    RememberOptions(memory, confirmed, window, OutputFormat::Opml);
    PlannerChoices now = window;
    now.highlight = c.windowHighlight;
    now.colour = c.windowColour;
    PlannerOptions expected = confirmed;
    expected.highlightDays = c.days;
    expected.colour = c.colour;
    EXPECT_EQ(OptionsToShow(memory, now, kLetterPage, OutputFormat::Opml), expected) << c.name;
  }
}

// A PDF opens with its own highlight, weekends in a light grey: the window's
// belongs to its model file. What was confirmed for a PDF stays with PDFs.
TEST(OptionsToShow, APdfHasItsOwnHighlightAndKeepsTheOneConfirmedForAPdf) {
  PlannerChoices window;  // Monday, aqua
  const PlannerOptions first = OptionsToShow({}, window, kLetterPage, OutputFormat::Pdf);
  EXPECT_EQ(first.highlightDays, Days({6, 7}));
  EXPECT_EQ(first.colour, kPdfWeekendTint);

  PlannerOptions confirmed = first;
  confirmed.highlightDays = Days({5});
  confirmed.colour = kRed;
  OptionsMemory memory;
  RememberOptions(memory, confirmed, window, OutputFormat::Pdf);
  window.highlight = Highlight::Tuesday;  // the window's change is the model file's
  const PlannerOptions again = OptionsToShow(memory, window, kLetterPage, OutputFormat::Pdf);
  EXPECT_EQ(again.highlightDays, Days({5}));
  EXPECT_EQ(again.colour, kRed);
  const PlannerOptions outline = OptionsToShow(memory, window, kLetterPage, OutputFormat::MindMap);
  EXPECT_EQ(outline.highlightDays, Days({2})) << "the PDF's highlight stays with PDFs";
  EXPECT_EQ(outline.colour, kAqua);

  RememberOptions(memory, outline, window, OutputFormat::MindMap);
  const PlannerOptions afterOutline = OptionsToShow(memory, window, kLetterPage, OutputFormat::Pdf);
  EXPECT_EQ(afterOutline.highlightDays, Days({6, 7})) << "and the outline's with the outlines";
  EXPECT_EQ(afterOutline.colour, kPdfWeekendTint);
}

// --- What the options make ---

TEST(ChoicesWithOptions, SetsEveryOptionAndThePdfChoicesForAPdfOnly) {
  PlannerChoices window;
  window.year = 2027;
  window.headingForm = HeadingForm{11};
  PlannerOptions options;
  options.startMonth = 9;
  options.weekNumbers = true;
  options.highlightDays = Days({2, 4});
  options.colour = kGold;
  options.datesColour = kRed;
  options.pdf.weekStart = 7;
  options.pdf.leftHanded = true;
  options.page = "148x210mm";

  const PlannerChoices opml = ChoicesWithOptions(window, OutputFormat::Opml, options);
  EXPECT_EQ(opml.format, OutputFormat::Opml);
  EXPECT_EQ(opml.year, 2027);
  EXPECT_EQ(opml.headingForm, HeadingForm{11});
  EXPECT_EQ(opml.startMonth, 9);
  EXPECT_TRUE(opml.weekNumbers);
  EXPECT_EQ(HighlightedWeekdays(opml), Days({2, 4}));
  EXPECT_EQ(opml.colour, kGold);
  EXPECT_EQ(opml.datesColour, kRed);
  EXPECT_EQ(opml.pdf, PdfChoices{});

  PdfChoices pdf = options.pdf;
  pdf.page = *PdfPageSizeNamed("148x210mm").size;
  pdf.weekStart = 1;  // the built-in English's first day
  EXPECT_EQ(ChoicesWithOptions(window, OutputFormat::Pdf, options).pdf, pdf);
  EXPECT_EQ(ChoicesWithOptions(window, OutputFormat::Pdf, options).colour, kGold);

  // The PDF's own tint, as the dialog shows it, turns darker beside a dates
  // colour as light, so the two stay apart on e-ink.
  options.colour = kPdfWeekendTint;
  options.datesColour = Rgb{0xFF, 0xFF, 0xE0};
  EXPECT_EQ(ChoicesWithOptions(window, OutputFormat::Pdf, options).colour, kPdfDarkerWeekendTint);
  EXPECT_EQ(ChoicesWithOptions(window, OutputFormat::Opml, options).colour, kPdfWeekendTint);
  options.datesColour = kRed;
  EXPECT_EQ(ChoicesWithOptions(window, OutputFormat::Pdf, options).colour, kPdfWeekendTint);
}

// As the command line does without --week-start.
TEST(ChoicesWithOptions, AWeekStartsOnTheLanguagesFirstDayUnlessOneIsPicked) {
  const LanguageNamesResult hebrew = LoadLanguageNames("he");
  ASSERT_TRUE(hebrew.names) << hebrew.error;
  PlannerOptions options;
  options.pdf.weekStart = 3;  // not read: the options name the day apart
  EXPECT_EQ(ChoicesWithOptions({}, OutputFormat::Pdf, options).pdf.weekStart, 1);
  EXPECT_EQ(ChoicesWithOptions({}, OutputFormat::Pdf, options, hebrew.names->Names()).pdf.weekStart, 7);
  options.weekStart = 5;
  EXPECT_EQ(ChoicesWithOptions({}, OutputFormat::Pdf, options, hebrew.names->Names()).pdf.weekStart, 5);
}

const PosixDatesFileReader kDiskFiles;
const SourceFiles kSourceFiles{kDiskFiles, MWV_HOLIDAY_DATA};

// The options' problem is the core's, with its rule and value; the window's
// words say what to tick.
TEST(PreparePlanner, APdfNeedsAKindOfPageAndAPageTheyCanBeLaidOutOn) {
  struct Case {
    const char* name;
    std::function<void(PlannerOptions&)> edit;
    const char* says;  // nothing: taken
  };
  const std::vector<Case> cases{
      {"the defaults", [](PlannerOptions&) {}, nullptr},
      {"no kind of page", [](PlannerOptions& o) { o.pdf.pages = {}; }, "at least one kind of page"},
      {"only day pages",
       [](PlannerOptions& o) {
         o.pdf.pages = {};
         o.pdf.pages.Add(PdfPageKind::Day);
       },
       nullptr},
      {"a tablet", [](PlannerOptions& o) { o.page = "remarkable"; }, nullptr},
      {"a page of one's own", [](PlannerOptions& o) { o.page = "148.5x210mm"; }, nullptr},
      {"a side too short", [](PlannerOptions& o) { o.page = "100x200mm"; }, "The page: '100x200mm' has a side outside"},
      {"too long for its width", [](PlannerOptions& o) { o.page = "110x400mm"; }, "The page: '110x400mm'"},
      {"hours past midnight",
       [](PlannerOptions& o) {
         o.pdf.hours.from = 20;
         o.pdf.hours.to = 4;
       },
       nullptr},
      {"hours that show none",
       [](PlannerOptions& o) {
         o.pdf.hours.from = 8;
         o.pdf.hours.to = 8;
       },
       "The hours from 8 to 8 show no hours"},
      {"the most notes pages", [](PlannerOptions& o) { o.pdf.notesPages = kMaxPdfNotesPages; }, nullptr},
      {"more notes pages than there may be", [](PlannerOptions& o) { o.pdf.notesPages = 5000; },
       "Notes pages: 5000 are more than the 500 a planner may have"},
      {"no hours at all, whatever they were",
       [](PlannerOptions& o) {
         o.pdf.hours = {false, 8, 8, 30};
       },
       nullptr},
      {"more hours than an A6 day page can be written on",
       [](PlannerOptions& o) {
         o.page = "a6";
         o.pdf.hours = {true, 0, 24, 15};
       },
       "The hours 0-24: 24 hours leave"},
      {"as many as fit there",
       [](PlannerOptions& o) {
         o.page = "a6";
         o.pdf.hours = {true, 0, 21, 15};
       },
       nullptr},
  };
  for (const Case& c : cases) {
    PlannerOptions options;
    c.edit(options);
    const PlannerPreparation prepared = PreparePlanner({PlannerChoices{}, OutputFormat::Pdf, options}, kSourceFiles);
    if (c.says == nullptr) {
      EXPECT_TRUE(prepared.planner) << c.name << ": "
                                    << OptionsProblemMessage(prepared.problem.value_or(PlannerProblem{}));
    } else {
      ASSERT_TRUE(prepared.problem) << c.name;
      EXPECT_EQ(prepared.problem->kind, ProblemKind::Options) << c.name;
      EXPECT_NE(prepared.problem->pdfRule, PdfRule::None) << c.name;
      EXPECT_THAT(OptionsProblemMessage(*prepared.problem), HasSubstr(c.says)) << c.name;
    }
    EXPECT_TRUE(PreparePlanner({PlannerChoices{}, OutputFormat::Markdown, options}, kSourceFiles).planner)
        << c.name << ": only a PDF has pages";
  }
}

TEST(PdfPageNameOf, NamesAPaperOrATabletElseItsSides) {
  for (const char* name : {"a4", "a5", "a6", "letter", "remarkable", "kindle-scribe", "148x210mm", "148.5x210.3mm"}) {
    EXPECT_EQ(PdfPageNameOf(*PdfPageSizeNamed(name).size), name);
  }
  EXPECT_EQ(PdfPageNameOf(kLetterPage), "letter");
}

// --- A language typed or picked ---

TEST(LanguageTagOfText, AnItemATagOrANameGivesItsTagAndEnglishTheBuiltInNames) {
  const std::vector<LanguageOffered> offered{{"de", "Deutsch", {}, {}},
                                             {"en", "English", {}, {}},
                                             {"nb", "Norsk bokmål", {}, {}},
                                             {"sr-Latn", "Srpski (latinica)", {}, {}},
                                             {"se", "De", {}, {}}};
  struct Case {
    const char* typed;
    const char* tag;
  };
  for (const Case& c :
       {Case{"Deutsch (de)", "de"}, Case{"de", "de"}, Case{"DE", "de"}, Case{"deutsch", "de"}, Case{"  de\t", "de"},
        Case{"sr-latn", "sr-Latn"}, Case{"Srpski (latinica) (sr-Latn)", "sr-Latn"}, Case{"Norsk bokmål", "nb"},
        // A tag wins over a name spelled the same.
        Case{"De", "de"}, Case{"English (en)", ""}, Case{"en", ""}, Case{"English", ""}, Case{"", ""}, Case{"   ", ""},
        // Left for the names module to judge.
        Case{"pt-PT", "pt-PT"}, Case{"Klingon", "Klingon"}}) {
    EXPECT_EQ(LanguageTagOfText(c.typed, offered), c.tag) << '"' << c.typed << '"';
  }
  EXPECT_EQ(LanguageTagOfText("en", {}), "") << "English needs no list";
}

// --- The sources, read in one place ---

// A dates file on disk for a test, removed with it.
class DatesFolder {
 public:
  std::string Write(const std::string& name, const std::string& text) const {
    testing_support::WriteFile(folder_.Root() / name, text);
    return folder_.Path(name);
  }
  std::string Path() const { return folder_.Root().string(); }

 private:
  testing_support::TemporaryFolder folder_{"mwv-sources"};
};

// A request of the sources alone, for a planner of `choices`.
PlannerRequest SourcesOf(PlannerSources sources, const PlannerChoices& choices = {}) {
  PlannerRequest request{choices, choices.format, {}};
  request.options.sources = std::move(sources);
  request.options.startMonth = choices.startMonth;
  return request;
}

TEST(PreparePlanner, WithNothingNamedHasTheBuiltInNamesAndNoDates) {
  const PlannerPreparation load = PreparePlanner(SourcesOf({}), kSourceFiles);
  ASSERT_TRUE(load.planner) << load.problem->message;
  EXPECT_EQ(&load.planner->Names(), &EnglishNames());
  EXPECT_EQ(load.planner->Events(), nullptr);
  EXPECT_THAT(load.planner->warnings, IsEmpty());
}

TEST(PreparePlanner, ReadsTheLanguageAndTheDatesOfThePlannersSpanFittedToItsFormat) {
  const DatesFolder folder;
  const std::string longText(300, 'x');
  const std::string dates =
      folder.Write("dates.txt", "2028-03-01 In the span\n2027-03-01 Before it\n09-06 " + longText + "\n");
  PlannerChoices choices;
  choices.year = 2027;
  choices.startMonth = 9;
  choices.format = OutputFormat::MindweaveModel;  // 255 bytes a text
  const PlannerPreparation load =
      PreparePlanner(SourcesOf({"de", {dates}, "Europe/Berlin", {}, {}}, choices), kSourceFiles);
  ASSERT_TRUE(load.planner) << load.problem->message;
  EXPECT_EQ(load.planner->Names().weekday[5], "Freitag");
  EXPECT_EQ(load.planner->zone.Name(), "Europe/Berlin");
  std::string zoneError;
  EXPECT_NE(load.planner->zone.Rules(zoneError), nullptr) << zoneError;
  ASSERT_NE(load.planner->Events(), nullptr);
  const auto inSpan = load.planner->Events()->On(CivilDate{2028, 3, 1});
  ASSERT_THAT(inSpan, SizeIs(1));
  EXPECT_EQ(inSpan[0].text, "In the span");
  EXPECT_THAT(load.planner->Events()->On(CivilDate{2027, 3, 1}), IsEmpty()) << "before September";
  const auto cut = load.planner->Events()->On(CivilDate{2027, 9, 6});
  ASSERT_THAT(cut, SizeIs(1));
  EXPECT_EQ(cut[0].text.size(), 255u);
  ASSERT_THAT(load.planner->warnings, SizeIs(1));
  EXPECT_THAT(load.planner->warnings[0], HasSubstr("dates.txt, line 3"));
}

// The holidays in the planner's language, first among their days' dates, of
// the types asked for, over the span's two years.
TEST(PreparePlanner, ReadsTheHolidaysOfTheCodesFirstAmongTheirDaysDates) {
  const DatesFolder folder;
  const std::string dates = folder.Write("dates.txt", "12-25 Tante Anna\n");
  PlannerChoices choices;
  choices.year = 2027;
  choices.startMonth = 9;
  PlannerSources sources{"de", {dates}, "", {"de-by"}, HolidayTypes::DaysOff()};
  PlannerPreparation load = PreparePlanner(SourcesOf(sources, choices), kSourceFiles);
  ASSERT_TRUE(load.planner) << load.problem->message;
  const DayEvents& events = *load.planner->Events();
  const auto christmas = events.On(CivilDate{2027, 12, 25});
  ASSERT_THAT(christmas, SizeIs(2));
  EXPECT_EQ(christmas[0].text, "1. Weihnachtstag");
  EXPECT_EQ(christmas[0].kind, DayEventKind::Holiday);
  EXPECT_EQ(christmas[0].holiday, (HolidayLook{true, 0}));
  EXPECT_EQ(christmas[1].text, "Tante Anna");
  // The shops' and banks' eve, from 14:00 (LadSchlG § 3).
  const auto eve = events.On(CivilDate{2027, 12, 24});
  ASSERT_THAT(eve, SizeIs(1));
  EXPECT_EQ(eve[0].holiday, (HolidayLook{false, 14 * 60}));
  EXPECT_THAT(events.On(CivilDate{2028, 1, 6}), SizeIs(1)) << "Heilige Drei Könige, Bavaria's, in the second year";
  EXPECT_THAT(events.On(CivilDate{2027, 5, 1}), IsEmpty()) << "before the span";

  sources.holidayTypes = HolidayTypes().With(HolidayType::Observance);
  load = PreparePlanner(SourcesOf(sources, choices), kSourceFiles);
  ASSERT_TRUE(load.planner) << load.problem->message;
  EXPECT_THAT(load.planner->Events()->On(CivilDate{2027, 12, 25}), SizeIs(1)) << "no public holiday among observances";
}

// Each problem a value with its facts: its kind, the value or the file and
// line it is about, and its code.
TEST(PreparePlanner, NamesTheSourceThatCannotBeRead) {
  const DatesFolder folder;
  const std::string bad = folder.Write("bad.txt", "09-06 School\nnot a date\n");
  struct Case {
    const char* name;
    PlannerSources sources;
    ProblemKind failed;
    std::string says;
    std::string value = {};  // the tag, zone or holiday code it is about
    std::string holidayFolder = MWV_HOLIDAY_DATA;
    std::string file = {};
    int line = 0;
  };
  const std::vector<Case> cases{
      {"a tag ICU has no names for",
       {"xx-nonsense", {}, "", {}, {}},
       ProblemKind::Language,
       "'xx-nonsense'",
       "xx-nonsense"},
      {"no tag at all", {"de DE", {}, "", {}, {}}, ProblemKind::Language, "'de DE' is not a language tag", "de DE"},
      {"a zone the system does not know",
       {"", {}, "Mars/Olympus", {}, {}},
       ProblemKind::TimeZone,
       "'Mars/Olympus'",
       "Mars/Olympus"},
      {"a zone of the wrong shape",
       {"", {}, "Europe Berlin", {}, {}},
       ProblemKind::TimeZone,
       "'Europe Berlin'",
       "Europe Berlin"},
      {"a line that is no date",
       {"", {bad}, "", {}, {}},
       ProblemKind::DatesFile,
       bad + ", line 2",
       "",
       MWV_HOLIDAY_DATA,
       bad,
       2},
      {"a file that is not there",
       {"", {bad + ".gone"}, "", {}, {}},
       ProblemKind::DatesFile,
       bad + ".gone",
       "",
       MWV_HOLIDAY_DATA,
       bad + ".gone",
       0},
      {"a holiday code there is none for", {"", {}, "", {"AT", "de-xx"}, {}}, ProblemKind::Holidays, "DE-XX", "DE-XX"},
      {"no holiday code at all", {"", {}, "", {"Bavaria"}, {}}, ProblemKind::Holidays, "'Bavaria'", "Bavaria"},
      {"no holiday data", {"", {}, "", {"DE"}, {}}, ProblemKind::Holidays, "cannot be read", "", folder.Path()},
  };
  for (const Case& c : cases) {
    const PlannerPreparation load = PreparePlanner(SourcesOf(c.sources), {kDiskFiles, c.holidayFolder});
    EXPECT_FALSE(load.planner) << c.name;
    ASSERT_TRUE(load.problem) << c.name;
    EXPECT_EQ(load.problem->kind, c.failed) << c.name;
    EXPECT_THAT(load.problem->message, HasSubstr(c.says)) << c.name;
    EXPECT_THAT(load.problem->message, Not(testing::ContainsRegex("--(language|time-zone|dates|holidays)")))
        << c.name << ": the core names no option";
    EXPECT_EQ(load.problem->value, c.value) << c.name;
    EXPECT_EQ(load.problem->file, c.file) << c.name;
    EXPECT_EQ(load.problem->line, c.line) << c.name;
  }
}

// The preview's form: every problem at once, each bad code and file left out
// alone and the good ones kept.
TEST(LeavingOutPreparer, LeavesOutEachSourceThatCannotBeReadAndKeepsTheRest) {
  const DatesFolder folder;
  const std::string good = folder.Write("good.txt", "08-06 Kept\n");
  const std::string bad = folder.Write("bad.txt", "08-06 School\nnot a date\n");
  const std::string worse = folder.Write("worse.txt", "13-45 Not a date\n");
  PlannerChoices choices;
  choices.year = 2027;
  choices.format = OutputFormat::Pdf;
  LeavingOutPreparer preparer(kSourceFiles);
  const PlannerWithProblems& made = preparer.Prepare(SourcesOf(
      {"xx-nonsense", {bad, good, worse}, "Mars/Olympus", {"de-xx", "AT", "Bavaria"}, HolidayTypes::DaysOff()},
      choices));
  ASSERT_TRUE(made.planner);
  std::vector<std::pair<ProblemKind, std::string>> problems;
  for (const PlannerProblem& problem : made.problems) {
    problems.emplace_back(problem.kind, problem.file.empty() ? problem.value : problem.file);
  }
  EXPECT_THAT(problems, ElementsAre(std::pair{ProblemKind::Language, std::string("xx-nonsense")},
                                    std::pair{ProblemKind::TimeZone, std::string("Mars/Olympus")},
                                    // Every code is made canonical before any is looked up.
                                    std::pair{ProblemKind::Holidays, std::string("Bavaria")},
                                    std::pair{ProblemKind::Holidays, std::string("DE-XX")},
                                    std::pair{ProblemKind::DatesFile, bad}, std::pair{ProblemKind::DatesFile, worse}));
  EXPECT_EQ(made.problems[4].line, 2);
  EXPECT_EQ(made.problems[5].line, 1);
  EXPECT_EQ(&made.planner->Names(), &EnglishNames());
  const auto august6 = made.planner->Events()->On(CivilDate{2027, 8, 6});
  ASSERT_THAT(august6, SizeIs(1));
  EXPECT_EQ(august6[0].text, "Kept");
  EXPECT_THAT(made.planner->Events()->On(CivilDate{2027, 10, 26}), SizeIs(1))
      << "Austria's national day, its code kept";
}

PlannerProblem Problem(ProblemKind kind, std::string message, HolidayProblem holidays, std::string value) {
  PlannerProblem problem;
  problem.kind = kind;
  problem.message = std::move(message);
  problem.holidays = holidays;
  problem.value = std::move(value);
  return problem;
}

// The dialog lets a user find a code by its name, where the command line lists them.
TEST(OptionsProblemMessage, NamesTheHolidayCodeAndHowToFindOne) {
  struct Case {
    PlannerProblem problem;
    const char* says;
  };
  const std::string data = "the holiday data file /x/DE.hol cannot be read (No such file or directory): reinstall";
  for (const Case& c : {
           Case{Problem(ProblemKind::Holidays, "there are no holidays for the code DE-XX", HolidayProblem::UnknownCode,
                        "DE-XX"),
                "Holidays: there are no holidays for the code DE-XX. Type part of a country's or region's name or "
                "code and pick it from the list."},
           Case{Problem(ProblemKind::Holidays, "'Bavaria' is not a holiday code", HolidayProblem::MalformedCode,
                        "Bavaria"),
                "Holidays: 'Bavaria' is neither the code nor the name of a country or region. Type part of a "
                "country's or region's name or code and pick it from the list."},
           Case{Problem(ProblemKind::Holidays, data, HolidayProblem::DataUnreadable, ""),
                "Holidays: the holiday data file"},
           Case{Problem(ProblemKind::DatesFile, "/d/a.txt, line 2: no date", HolidayProblem::None, ""),
                "/d/a.txt, line 2: no date"},
       }) {
    EXPECT_THAT(OptionsProblemMessage(c.problem), testing::StartsWith(c.says));
    EXPECT_THAT(OptionsProblemMessage(c.problem), testing::Not(HasSubstr("--holidays")));
  }
}

// --- The Generate command with the options of an added type ---

class GenerateWithOptions : public testing::Test {
 protected:
  GenerateWithOptions() { window.year = 2027; }

  // The save dialog answers `name` in the folder, with the type of `format`.
  GenerateOutcome Run(OutputFormat format, const std::string& name = "plan") {
    const std::vector<OutputFormat> types = SaveDialogFormats();
    dialogs.answer = (folder / name).string();
    dialogs.answerType = static_cast<int>(std::find(types.begin(), types.end(), format) - types.begin()) + 1;
    DayEntryFormatter formatter(separator);
    return GenerateCommand(dialogs, files, formatter, paper, {options, datesFiles, memory, MWV_HOLIDAY_DATA}, pdf)
        .Run(window);
  }
  std::string Written(const std::string& name) const { return ReadFile(folder / name); }
  std::string DatesFile(const std::string& text) const {
    testing_support::WriteFile(folder / "dates.txt", text);
    return (folder / "dates.txt").string();
  }
  // What the folder holds besides the dates file.
  std::vector<std::string> Planners() const {
    std::vector<std::string> names = FolderContents(folder);
    std::erase(names, "dates.txt");
    return names;
  }

  testing_support::TemporaryFolder home{"mwv-options"};
  const fs::path folder = home.Root();
  PlannerChoices window;
  FixedDateSeparator separator{"/"};
  FixedPaperSize paper{kA4Page};
  FakeDialogs dialogs;
  PosixFileSystem files;
  FakeOptionsDialog options;
  PosixDatesFileReader datesFiles;
  OptionsMemory memory;
  PdfRendering pdf{testing_support::FakePdfRendererSource(), "test"};
};

TEST_F(GenerateWithOptions, TheWindowsOwnTypesOpenNoOptions) {
  for (const OutputFormat format : {OutputFormat::TextOutline, OutputFormat::MindweaveModel}) {
    EXPECT_EQ(Run(format, "plan.txt"), GenerateOutcome::Written);
  }
  EXPECT_THAT(options.requests, IsEmpty());
  EXPECT_THAT(Planners(), ElementsAre("plan.mwv")) << "the model button decides, whatever was typed";
}

TEST_F(GenerateWithOptions, AnAddedTypeAsksForItsOptionsAfterTheNameAndCancelWritesNothing) {
  options.cancel = true;
  window.highlight = Highlight::Weekend;
  EXPECT_EQ(Run(OutputFormat::Opml), GenerateOutcome::Cancelled);
  ASSERT_THAT(options.requests, SizeIs(1));
  const OptionsRequest& asked = options.requests[0];
  EXPECT_EQ(asked.format, OutputFormat::Opml);
  EXPECT_EQ(asked.options, OptionsToShow({}, window, kA4Page, OutputFormat::Opml));
  EXPECT_EQ(asked.window.format, OutputFormat::Opml);
  EXPECT_EQ(asked.window.year, 2027);
  EXPECT_THAT(dialogs.requests, SizeIs(1)) << "the save dialog came first";
  EXPECT_THAT(dialogs.messages, IsEmpty());
  EXPECT_THAT(dialogs.errors, IsEmpty());
  EXPECT_THAT(Planners(), IsEmpty());
  EXPECT_FALSE(memory.confirmed) << "nothing is kept from a cancelled dialog";
}

TEST_F(GenerateWithOptions, APdfsOptionsOpenWithThePdfsOwnHighlightNotTheWindows) {
  options.cancel = true;  // the window's Monday in aqua
  EXPECT_EQ(Run(OutputFormat::Pdf), GenerateOutcome::Cancelled);
  ASSERT_THAT(options.requests, SizeIs(1));
  EXPECT_EQ(options.requests[0].options.highlightDays, Days({6, 7}));
  EXPECT_EQ(options.requests[0].options.colour, kPdfWeekendTint);
}

TEST_F(GenerateWithOptions, TheConfirmedOptionsShapeTheFile) {
  const std::string dates = DatesFile("09-06 Schule\n");
  options.edits = {[&dates](PlannerOptions& o) {
    o.sources.language = "de";
    o.sources.datesFiles = {dates};
    o.startMonth = 9;
    o.weekNumbers = true;
    o.highlightDays = {};
    o.datesColour = kRed;
  }};
  ASSERT_EQ(Run(OutputFormat::Markdown), GenerateOutcome::Written) << testing::PrintToString(options.problems);
  const std::string markdown = Written("plan.md");
  EXPECT_TRUE(markdown.starts_with("# Diary 2027-2028\n\n## 2027 September\n\n- Mittwoch 1/9/2027\n")) << markdown;
  // Week numbers, and the dates colour as Markdown shows it, on the one day with a date.
  EXPECT_THAT(markdown, HasSubstr("\n- **Montag 6/9/2027 W36**\n  - Schule\n- Dienstag 7/9/2027\n"));
  EXPECT_THAT(markdown, HasSubstr("\n- Montag 13/9/2027 W37\n"));
  EXPECT_THAT(dialogs.messages, ElementsAre((folder / "plan.md").string() + "\r\nhas been successfully written"));
}

TEST_F(GenerateWithOptions, AProblemKeepsTheDialogOpenAndNothingIsWritten) {
  const std::string bad = DatesFile("09-06 School\nnot a date\n");
  struct Case {
    const char* name;
    OutputFormat format;
    FakeOptionsDialog::Edit edit;
    std::string says;
    int year = 2027;
  };
  const std::vector<Case> cases{
      {"a line of a dates file", OutputFormat::Opml, [&bad](PlannerOptions& o) { o.sources.datesFiles = {bad}; },
       bad + ", line 2"},
      {"a language", OutputFormat::MindMap, [](PlannerOptions& o) { o.sources.language = "xx-nonsense"; },
       "'xx-nonsense'"},
      {"a zone", OutputFormat::OrgOutline, [](PlannerOptions& o) { o.sources.timeZone = "Mars/Olympus"; },
       "'Mars/Olympus' is not a time zone"},
      {"a start month the year cannot take", OutputFormat::Markdown, [](PlannerOptions& o) { o.startMonth = 9; },
       "runs into 2200", kLastYear},
      {"a PDF of no pages", OutputFormat::Pdf, [](PlannerOptions& o) { o.pdf.pages = {}; }, "kind of page"},
      {"a page too long for its width", OutputFormat::Pdf, [](PlannerOptions& o) { o.page = "110x400mm"; },
       "The page: '110x400mm'"},
      {"a holiday code there is none for", OutputFormat::Markdown,
       [](PlannerOptions& o) {
         o.sources.holidayCodes = {"DE-BY", "XX"};
       },
       "no holidays for the code XX."},
      {"hours that show none", OutputFormat::Pdf,
       [](PlannerOptions& o) {
         o.pdf.hours.from = 9;
         o.pdf.hours.to = 9;
       },
       "The hours from 9 to 9 show no hours"},
  };
  for (const Case& c : cases) {
    options = {};
    dialogs = {};
    window.year = c.year;
    options.edits = {c.edit};
    EXPECT_EQ(Run(c.format), GenerateOutcome::Cancelled) << c.name;
    EXPECT_THAT(options.problems, ElementsAre(HasSubstr(c.says))) << c.name;
    EXPECT_THAT(Planners(), IsEmpty()) << c.name;
    EXPECT_THAT(dialogs.messages, IsEmpty()) << c.name;
    EXPECT_FALSE(memory.confirmed) << c.name;
  }

  // Mended, the next OK writes.
  options = {};
  window.year = 2027;
  options.edits = {[&bad](PlannerOptions& o) { o.sources.datesFiles = {bad}; },
                   [](PlannerOptions& o) { o.sources.datesFiles = {}; }};
  EXPECT_EQ(Run(OutputFormat::Opml), GenerateOutcome::Written);
  EXPECT_THAT(options.problems, SizeIs(1));
  EXPECT_THAT(Planners(), ElementsAre("plan.opml"));
}

TEST_F(GenerateWithOptions, HolidaysAndTheLanguagesWeekReachTheFile) {
  options.edits = {[](PlannerOptions& o) {
    o.sources.language = "de";
    o.sources.holidayCodes = {"DE-BY"};
  }};
  ASSERT_EQ(Run(OutputFormat::Markdown), GenerateOutcome::Written) << testing::PrintToString(options.problems);
  EXPECT_THAT(Written("plan.md"), HasSubstr("\n- Mittwoch 6/1/2027\n  - Heilige Drei Könige\n"));

  // Hebrew weeks start on Sunday, unless the options pick a day.
  options.edits = {[](PlannerOptions& o) { o.sources.language = "he"; }};
  ASSERT_EQ(Run(OutputFormat::Pdf), GenerateOutcome::Written);
  EXPECT_THAT(Written("plan.pdf"), HasSubstr(" 7 0 0\n")) << "week start, paper, left hand";
  options.edits = {[](PlannerOptions& o) {
    o.sources.language = "he";
    o.weekStart = 2;
  }};
  ASSERT_EQ(Run(OutputFormat::Pdf), GenerateOutcome::Written);
  EXPECT_THAT(Written("plan.pdf"), HasSubstr(" 2 0 0\n"));
}

TEST_F(GenerateWithOptions, AFileThatCannotBeWrittenIsReportedAsForTheWindowsOwnTypes) {
  EXPECT_EQ(Run(OutputFormat::Opml, "gone/plan"), GenerateOutcome::Failed);
  ASSERT_THAT(dialogs.errors, SizeIs(1));
  EXPECT_THAT(dialogs.errors[0], HasSubstr((folder / "gone" / "plan.opml").string()));
  EXPECT_THAT(dialogs.messages, IsEmpty());
}

TEST_F(GenerateWithOptions, TheNextGenerateOpensWithTheLastConfirmedOptions) {
  options.edits = {[](PlannerOptions& o) {
    o.sources.language = "de";
    o.startMonth = 9;
  }};
  ASSERT_EQ(Run(OutputFormat::Opml), GenerateOutcome::Written);
  options.edits = {};
  options.cancel = true;
  ASSERT_EQ(Run(OutputFormat::Markdown), GenerateOutcome::Cancelled);
  options.cancel = false;
  ASSERT_EQ(Run(OutputFormat::OrgOutline), GenerateOutcome::Written);
  ASSERT_THAT(options.requests, SizeIs(3));
  for (std::size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(options.requests[i].options.sources.language, "de") << i;
    EXPECT_EQ(options.requests[i].options.startMonth, 9) << i;
  }
  EXPECT_THAT(Written("plan.org"), HasSubstr("Mittwoch 1/9/2027")) << "what it opened with is what is written";
}

TEST_F(GenerateWithOptions, WarningsFollowTheCompletionMessage) {
  std::string lines;
  for (int day = 1; day <= 12; ++day) lines += "09-" + std::to_string(10 + day) + " " + std::string(1100, 'x') + "\n";
  const std::string dates = DatesFile(lines);
  options.edits = {[&dates](PlannerOptions& o) { o.sources.datesFiles = {dates}; }};
  ASSERT_EQ(Run(OutputFormat::Markdown), GenerateOutcome::Written);
  ASSERT_THAT(dialogs.messages, SizeIs(1));
  const std::string& message = dialogs.messages[0];
  EXPECT_TRUE(message.starts_with((folder / "plan.md").string() + "\r\nhas been successfully written\r\n\r\n"));
  EXPECT_THAT(message, HasSubstr("dates.txt, line 1: \"xxx"));
  EXPECT_THAT(message, HasSubstr("dates.txt, line 10: \"xxx"));
  EXPECT_THAT(message, testing::Not(HasSubstr("line 11")));
  EXPECT_TRUE(message.ends_with("\r\nand 2 more warnings")) << message;
}

}  // namespace
}  // namespace mwv
