#include "pdf_rules.h"

#include <algorithm>

#include "schedule_fit.h"

namespace mwv {
namespace {

constexpr double kPointsPerMm = 72 / 25.4;
constexpr double kPointSlack = 0.01;

}  // namespace

PageSizeProblem PageSizeProblemOf(const PdfPageSize& page) {
  const double smallest = kPdfSmallestSideMm * kPointsPerMm - kPointSlack;
  const double largest = kPdfLargestSideMm * kPointsPerMm + kPointSlack;
  for (const double side : {page.width, page.height}) {
    // Written so that NaN is out of range too.
    if (!(side >= smallest && side <= largest)) return PageSizeProblem::SideOutOfRange;
  }
  if (std::max(page.width, page.height) > kPdfLongestRatio * std::min(page.width, page.height) + kPointSlack) {
    return PageSizeProblem::TooNarrow;
  }
  if (!(page.toolbarMargin >= 0 && page.toolbarMargin <= page.width / 3)) return PageSizeProblem::ToolbarTooWide;
  return PageSizeProblem::None;
}

HoursProblem HoursProblemOf(const PdfHours& hours) {
  if (!hours.shown) return HoursProblem::None;
  if (hours.from < 0 || hours.from > 24 || hours.to < 0 || hours.to > 24) return HoursProblem::OutOfRange;
  if (hours.Count() == 0) return HoursProblem::NoHours;
  if (!hours.SlotAllowed()) return HoursProblem::Slot;
  return HoursProblem::None;
}

PdfRule PdfRuleBroken(const PdfChoices& pdf) {
  if (pdf.pages.Empty()) return PdfRule::NoPageKinds;
  if (PageSizeProblemOf(pdf.page) != PageSizeProblem::None) return PdfRule::PageSize;
  if (pdf.weekStart < 1 || pdf.weekStart > 7) return PdfRule::WeekStart;
  if (HoursProblemOf(pdf.hours) != HoursProblem::None) return PdfRule::Hours;
  if (!pdf::FitSchedule(pdf).refusal.empty()) return PdfRule::WritingRoom;
  if (!NotesPagesAllowed(pdf.notesPages)) return PdfRule::NotesPages;
  return PdfRule::None;
}

std::string PdfRuleText(PdfRule rule) {
  const auto whole = [](double number) { return std::to_string(static_cast<int>(number)); };
  switch (rule) {
    case PdfRule::None:
      return {};
    case PdfRule::NoPageKinds:
      return "the PDF planner has no kind of page to show";
    case PdfRule::PageSize:
      return "the PDF page size must be " + whole(kPdfSmallestSideMm) + " to " + whole(kPdfLargestSideMm) +
             " mm a side, the long side at most " + whole(kPdfLongestRatio) +
             " times the short one, with a toolbar margin of at most a third of its width";
    case PdfRule::WeekStart:
      return "the week start must be a weekday from 1 (Monday) to 7 (Sunday)";
    case PdfRule::Hours:
      return "the day's hours must run from one whole hour 0 to 24 to another, in slots of 15, 30 or 60 minutes";
    case PdfRule::WritingRoom:
      return "the day pages' hours leave less than a writing line between the schedule's rules";
    case PdfRule::NotesPages:
      return "the PDF planner's notes pages must number 0 to " + std::to_string(kMaxPdfNotesPages);
  }
  return {};
}

}  // namespace mwv
