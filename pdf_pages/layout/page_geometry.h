#pragma once

#include "page_box.h"
#include "planner_choices.h"

namespace mwv::pdf {

// Sizes in points that every page keeps, and the proportions pages are laid
// out by. Sizes that a finger must hit are physical: the pages are drawn at
// the paper's or the screen's real size.
inline constexpr double kTap = 30;                   // the smallest side of a link a finger or pen can hit
inline constexpr double kSmallScreenTap = 24;        // on screens narrower than kSmallScreenWidth
inline constexpr double kSmallScreenWidth = 340.16;  // 120 mm
inline constexpr double kLineSpacing = 22.68;        // 8 mm between writing lines
inline constexpr double kDotSpacing = 14.1732;       // 5 mm dot and grid pitch
inline constexpr double kFrameWidth = 0.6;
inline constexpr double kFrameGrey = 0.15;
inline constexpr double kRuleWidth = 0.5;
inline constexpr double kRuleGrey = 0.3;  // dark enough to show on e-ink
inline constexpr double kTabGap = 4;      // between the tab column and the page's body

// A text line's height as a share of its text size.
inline constexpr double kLineHeight = 1.45;
// A heading's box as a share of its text size.
inline constexpr double kHeadingHeight = 1.9;
// Day pages: the schedule's share of the body's width where the page is wide
// enough for the to-do column and the notes beside it, else of its height.
inline constexpr double kScheduleWideShare = 0.58;
inline constexpr double kScheduleNarrowShare = 0.6;
// The to-do list's share of the column (or row) it shares with the notes.
inline constexpr double kToDoShare = 0.45;
// The narrowest body that has the schedule and the to-do column side by side.
inline constexpr double kWideDayPage = 320;
// Week pages: the share of a day's box its special dates take, on the right.
inline constexpr double kWeekDatesShare = 0.36;

// The page's margins, its tab column and text size, from the choices alone:
// the same for every page of a planner, so what is drawn once fits them all.
// A device page keeps its toolbar side clear; the tabs run along the other edge.
struct PageGeometry {
  double width = 0, height = 0;
  Box content;  // inside the margins
  Box body;     // the content less the tab column: what a page's own drawing fills
  Box tabs;     // the tab column; no width when the tabs cannot all be a tap high
  int tabCount = 0;
  double tabSide = kTap;    // the smallest side a tab may have on this page
  double text = 10;         // body text size in points
  bool tabsOnLeft = false;  // left-handed or right to left

  // `rightToLeft`: the planner's language is written so, and its pages run so.
  explicit PageGeometry(const PdfChoices& choices, bool rightToLeft = false);

  bool HasTabs() const { return tabs.w > 0; }
  double TabHeight() const { return tabs.h / tabCount; }
  // Whether a day page has room for its schedule and its to-do column side by side.
  bool WideDayPage() const { return body.w >= kWideDayPage || width > height; }
  // The notes index: its columns, and the lines one page of it holds.
  int NotesIndexColumns() const { return body.w >= 2 * kWideDayPage ? 2 : 1; }
  int NotesIndexLinesPerPage() const;
  // The top of what a page with a navigation row and a heading draws below them.
  double BelowHeading() const { return body.y + kTap + text * 0.3 + HeadingSize() * kHeadingHeight; }
  double HeadingSize() const { return text * 1.8; }
};

}  // namespace mwv::pdf
