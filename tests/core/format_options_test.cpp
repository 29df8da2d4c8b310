// The table of which options each format uses, held against the bytes: for
// every outline format and every option of the wording and the highlight,
// the file changes with the option exactly where the table says it is used.
#include <gtest/gtest.h>

#include <string>

#include "date_separator.h"
#include "day_entry.h"
#include "fake_day_events.h"
#include "format_options.h"
#include "memory_sink.h"
#include "output_formats.h"
#include "planner_options.h"
#include "year_walk.h"

namespace mwv {
namespace {

std::string Bytes(OutputFormat format, const PlannerOptions& options) {
  PlannerChoices window;
  window.year = 2027;
  const PlannerChoices choices = ChoicesWithOptions(window, format, options);
  testing_support::FakeDayEvents events;
  events.Add(CivilDate{2027, 8, 4}, "Birthday");
  const FixedDateSeparator separator("/");
  DayEntryFormatter formatter(separator);
  testing_support::MemorySink sink;
  if (const std::optional<std::string> failure = WritePlanner(choices, formatter, sink, &events)) {
    ADD_FAILURE() << *failure;
  }
  return sink.Bytes();
}

struct Changed {
  PlannerOption option;
  void (*change)(PlannerOptions&);
};

TEST(FormatOptions, AFileChangesWithAnOptionExactlyWhereTheTableSaysItIsUsed) {
  const Changed changes[] = {
      {PlannerOption::StartMonth, [](PlannerOptions& o) { o.startMonth = 9; }},
      {PlannerOption::WeekNumbers, [](PlannerOptions& o) { o.weekNumbers = true; }},
      {PlannerOption::HighlightDays,
       [](PlannerOptions& o) {
         o.highlightDays = {};
         o.highlightDays.Add(6);
       }},
      {PlannerOption::Colour,
       [](PlannerOptions& o) {
         o.colour = {0xFF, 0, 0};
       }},
      {PlannerOption::DatesColour,
       [](PlannerOptions& o) {
         o.datesColour = Rgb{0xFF, 0xD7, 0x00};
       }},
  };
  for (const OutputFormatFacts& format : kOutputFormats) {
    if (format.format == OutputFormat::Pdf) continue;  // pages: the PDF tests
    const std::string plain = Bytes(format.format, {});
    for (const Changed& c : changes) {
      PlannerOptions options;
      c.change(options);
      const bool changed = Bytes(format.format, options) != plain;
      EXPECT_EQ(changed, FormatUses(format.format, c.option))
          << format.name << ", option " << static_cast<int>(c.option) << ": the table says "
          << (changed ? "it is ignored" : "it is used");
    }
  }
}

TEST(FormatOptions, TheColourIsUsedByTheFormatsThatColourDays) {
  for (const OutputFormatFacts& format : kOutputFormats) {
    EXPECT_EQ(FormatUses(format.format, PlannerOption::Colour), format.coloursDays) << format.name;
  }
}

TEST(FormatOptions, ThePdfsOptionsAreThePdfsAloneAndTheHelpNamesWhoIgnoresAnOption) {
  for (const PlannerOptionFacts& facts : kPlannerOptions) {
    EXPECT_TRUE(FormatUses(OutputFormat::Pdf, facts.option)) << facts.commandLine;
    EXPECT_EQ(PlannerOptionNamed(facts.commandLine), facts.option);
  }
  EXPECT_EQ(FormatsIgnoring(PlannerOption::Colour), "txt, opml, org, org-datetree, md");
  EXPECT_EQ(FormatsIgnoring(PlannerOption::WeekNumbers), "org-datetree");
  EXPECT_EQ(FormatsIgnoring(PlannerOption::Language), "");
  EXPECT_EQ(FormatsIgnoring(PlannerOption::Notes), "txt, mwv, opml, org, org-datetree, md, mm");
  EXPECT_EQ(PlannerOptionNamed("--year"), std::nullopt);
}

}  // namespace
}  // namespace mwv
