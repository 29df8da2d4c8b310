// The rules a PDF planner's choices keep, written once: the option readers,
// the options dialog's check and the PDF module's own guard (PageIndex::Make)
// all ask these.
#pragma once

#include <string>

#include "planner_choices.h"

namespace mwv {

// Bounds of a page the pages can be laid out on, each side, and the most its
// long side may be of its short one: A6 is the smallest, a ruler's strip is
// too narrow for a month's grid.
inline constexpr double kPdfSmallestSideMm = 105;
inline constexpr double kPdfLargestSideMm = 1000;
inline constexpr double kPdfLongestRatio = 3;

enum class PageSizeProblem {
  None,
  SideOutOfRange,  // a side outside kPdfSmallestSideMm..kPdfLargestSideMm
  TooNarrow,       // the long side more than kPdfLongestRatio times the short one
  ToolbarTooWide,  // a toolbar margin below none or above a third of the width
};

// Whether the pages can be laid out on `page`, to a hundredth of a point: a
// paper's size in points is rounded (A6 is 104.9999 mm).
PageSizeProblem PageSizeProblemOf(const PdfPageSize& page);

enum class HoursProblem {
  None,
  OutOfRange,  // FROM or TO outside 0..24
  NoHours,     // FROM and TO the same time
  Slot,        // slots other than 15, 30 or 60 minutes
};

// Whether a day page's schedule can show `hours`; hours not shown have no problem.
HoursProblem HoursProblemOf(const PdfHours& hours);

// The number of notes pages a planner may have: 0..kMaxPdfNotesPages.
constexpr bool NotesPagesAllowed(int notes) { return notes >= 0 && notes <= kMaxPdfNotesPages; }

// The first rule the choices break, in the order they are asked.
// WritingRoom: the hours leave less than a writing line between the
// schedule's rules even every other hour (schedule_fit.h).
enum class PdfRule { None, NoPageKinds, PageSize, WeekStart, Hours, WritingRoom, NotesPages };

PdfRule PdfRuleBroken(const PdfChoices& pdf);

// The rule said as the PDF module's guard says it, of choices that reached it
// unchecked: a fault of the caller, not of a user.
std::string PdfRuleText(PdfRule rule);

}  // namespace mwv
