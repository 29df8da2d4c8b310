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
// Day pages: the rows of special dates above the schedule, the heading's
// size (of the text size), and the gap between the schedule, the to-do list
// and the notes (text sizes).
inline constexpr int kDayListRows = 3;
inline constexpr double kDayHeadingShare = 1.6;
inline constexpr double kDayGap = 0.8;
// The least room between two of the schedule's rules: a writing line, about
// 6 mm on paper and the pages' own 8 mm on a tablet, where a pen writes larger.
inline constexpr double kPaperWritingLine = 17.01;  // 6 mm
// Week pages: the share of a day's box its special dates take, on the right.
inline constexpr double kWeekDatesShare = 0.36;

// Where a day page's parts go: its heading, the list of its special dates,
// and below them, in `area`, the schedule, the to-do list and the notes.
struct DayPageBoxes {
  Box heading, list, area, schedule, toDo, notes;
};

// The page's margins, its tab column and text size, from the choices alone:
// the same for every page of a planner, so what is drawn once fits them all.
// A device page keeps its toolbar side clear; the tabs run along the other edge.
struct PageGeometry {
  double width = 0, height = 0;
  Box content;  // inside the margins
  Box body;     // the content less the tabs: what a page's own drawing fills
  // The tabs, each a tap high and wide: a column along the side where they
  // can all be a tap high, else on a landscape page as many columns as that
  // takes, and on others rows along the bottom edge.
  Box tabs;
  int tabCount = 0;
  int tabColumns = 1;  // on the side
  int tabRows = 0;     // along the bottom; 0: on the side
  double tabSide = kTap;    // the smallest side a tab may have on this page
  double text = 10;         // body text size in points
  bool tabsOnLeft = false;  // left-handed or right to left
  bool rightToLeft = false;
  bool screen = false;  // a tablet's, with a toolbar

  // `rightToLeft`: the planner's language is written so, and its pages run so.
  explicit PageGeometry(const PdfChoices& choices, bool rightToLeft = false);

  bool TabsOnSide() const { return tabRows == 0; }
  // Tab `t`'s place in the tabs' box, from its top left corner; a row of a
  // right-to-left planner runs from the right.
  Box TabIn(int t) const;
  // Whether a day page has room for its schedule and its to-do column side by side.
  bool WideDayPage() const { return body.w >= kWideDayPage || width > height; }
  // A day page with its hours (or without, `hours` false: then only its
  // heading, list and area count).
  DayPageBoxes DayPage(bool hours = true) const;
  // The least room between two rules of the schedule.
  double WritingLine() const { return screen ? kLineSpacing : kPaperWritingLine; }
  // The notes index: its columns, and the lines one page of it holds.
  int NotesIndexColumns() const { return body.w >= 2 * kWideDayPage ? 2 : 1; }
  int NotesIndexLinesPerPage() const;
  // The top of what a page with a navigation row and a heading draws below them.
  double BelowHeading() const { return body.y + kTap + text * 0.3 + HeadingSize() * kHeadingHeight; }
  double HeadingSize() const { return text * 1.8; }
};

}  // namespace mwv::pdf
