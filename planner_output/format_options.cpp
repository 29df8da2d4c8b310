#include "format_options.h"

#include <algorithm>
#include <stdexcept>

#include "output_formats.h"

namespace mwv {
namespace {

using enum OutputFormat;

// Every format reads the planner's days and their special dates.
constexpr unsigned kEvery =
    FormatsBits({TextOutline, MindweaveModel, Opml, OrgOutline, OrgDateTree, Markdown, MindMap, Pdf});
// The entries' wording: the date tree's headlines are Org's own.
constexpr unsigned kWorded = kEvery & ~FormatsBits({OrgDateTree});
// Highlighted days stand out: coloured, tagged or bold; not in a text
// outline, an OPML outline or a date tree.
constexpr unsigned kMarked = FormatsBits({MindweaveModel, OrgOutline, Markdown, MindMap, Pdf});
// The formats that show a colour (the table's coloursDays).
constexpr unsigned kColoured = FormatsBits({MindweaveModel, MindMap, Pdf});
constexpr unsigned kPdfOnly = FormatsBits({Pdf});

}  // namespace

const std::array<PlannerOptionFacts, 19> kPlannerOptions{{
    {PlannerOption::Language, "--language", kEvery},
    {PlannerOption::StartMonth, "--start-month", kEvery},
    {PlannerOption::WeekNumbers, "--week-numbers", kWorded},
    {PlannerOption::HighlightDays, "--highlight", kMarked},
    {PlannerOption::Colour, "--colour", kColoured},
    // Marks the days that have special dates as the highlight marks its days.
    {PlannerOption::DatesColour, "--dates-colour", kMarked},
    {PlannerOption::DatesFiles, "--dates", kEvery},
    {PlannerOption::Holidays, "--holidays", kEvery},
    {PlannerOption::HolidayTypes, "--holiday-types", kEvery},
    {PlannerOption::TimeZone, "--time-zone", kEvery},
    {PlannerOption::Page, "--page", kPdfOnly},
    {PlannerOption::Paper, "--paper", kPdfOnly},
    {PlannerOption::Pages, "--pages", kPdfOnly},
    {PlannerOption::WeekStart, "--week-start", kPdfOnly},
    {PlannerOption::Hours, "--hours", kPdfOnly},
    {PlannerOption::Slot, "--slot", kPdfOnly},
    {PlannerOption::Clock, "--clock", kPdfOnly},
    {PlannerOption::Notes, "--notes", kPdfOnly},
    {PlannerOption::LeftHanded, "--left-handed", kPdfOnly},
}};

namespace {

const PlannerOptionFacts& FactsOf(PlannerOption option) {
  const auto row = std::find_if(kPlannerOptions.begin(), kPlannerOptions.end(),
                                [option](const PlannerOptionFacts& facts) { return facts.option == option; });
  if (row == kPlannerOptions.end()) throw std::logic_error("an option without a row in the option table");
  return *row;
}

}  // namespace

bool FormatUses(OutputFormat format, PlannerOption option) {
  return (FactsOf(option).usedBy >> static_cast<unsigned>(format) & 1u) != 0;
}

std::optional<PlannerOption> PlannerOptionNamed(std::string_view commandLine) {
  for (const PlannerOptionFacts& facts : kPlannerOptions) {
    if (facts.commandLine == commandLine) return facts.option;
  }
  return std::nullopt;
}

std::string FormatsIgnoring(PlannerOption option) {
  std::string names;
  for (const OutputFormatFacts& format : kOutputFormats) {
    if (FormatUses(format.format, option)) continue;
    if (!names.empty()) names += ", ";
    names += format.name;
  }
  return names;
}

}  // namespace mwv
