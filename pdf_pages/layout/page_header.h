#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "page_canvas.h"
#include "week_rows.h"

namespace mwv::pdf {

// A link of the navigation row: the planner's own text and where it leads
// (-1: left out).
struct NavItem {
  std::string text;
  int target;
};

// The row of links along the body's top, each at least a tap wide: `left`
// from the left (up to the year, the month, the week), `right` from the right
// (the pages before and after). Returns the row's bottom.
double NavigationRow(const PageCanvas& canvas, const std::vector<NavItem>& left, const std::vector<NavItem>& right);

// One line of text in `box`; where it does not fit, cut before its last word
// (a title's year), which always shows whole.
void DrawKeepingLastWord(const PageCanvas& canvas, std::string_view text, const Box& box,
                         const TextDrawer::Style& style);

// A page's heading across the body from `top`; returns its bottom.
double Heading(const PageCanvas& canvas, std::string_view text, double top, double size);

// The week's label in the planner's language: "W31", "KW 31", "第31周".
std::string WeekText(const PageCanvas& canvas, const WeekRow& week);

// A month of the span by its name alone, for a navigation row whose first
// link already names the year: "August", not "2027 August" after "Diary 2027".
std::string MonthName(const PageCanvas& canvas, int month);

// A week page's heading: its number, its year and its days, "W53 2026  28 Dec 2026 – 3 Jan 2027".
std::string WeekHeading(const PageCanvas& canvas, const WeekRow& week);

}  // namespace mwv::pdf
