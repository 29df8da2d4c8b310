#include "page_geometry.h"

#include <algorithm>
#include <cmath>

namespace mwv::pdf {

PageGeometry::PageGeometry(const PdfChoices& choices, bool rightToLeft)
    : width(choices.page.width), height(choices.page.height) {
  const double toolbar = std::max(0.0, choices.page.toolbarMargin);
  const bool screen = toolbar > 0;
  // Screens have no unprintable edge; paper keeps a printer's margin.
  const double margin = screen ? 8 : std::clamp(0.045 * std::min(width, height), 12.0, 36.0);
  const double left = margin + (choices.leftHanded ? 0 : toolbar);
  const double right = margin + (choices.leftHanded ? toolbar : 0);
  content = {left, margin, std::max(1.0, width - left - right), std::max(1.0, height - 2 * margin)};
  // By the shorter side, so a wide page's rows keep room for their text.
  text = std::clamp(std::min(content.w, content.h) / 48, 7.0, 11.0);

  // The year, every month, and the notes when there are some.
  tabCount = (choices.pages.Contains(PdfPageKind::Year) ? 1 : 0) + 12 + (choices.notesPages > 0 ? 1 : 0);
  tabSide = screen && width < kSmallScreenWidth ? kSmallScreenTap : kTap;
  // A right-to-left planner opens like a book bound on the right: its tabs
  // stand along the left edge, as a left-handed one's do, away from its toolbar.
  tabsOnLeft = choices.leftHanded || rightToLeft;
  body = content;
  // Tabs too small to hit are no tabs: the page keeps its whole width then.
  if (content.h / tabCount >= tabSide && content.w >= 4 * tabSide) {
    tabs = {tabsOnLeft ? content.x : content.Right() - tabSide, content.y, tabSide, content.h};
    body.w = content.w - tabSide - kTabGap;
    if (tabsOnLeft) body.x = content.x + tabSide + kTabGap;
  }
}

int PageGeometry::NotesIndexLinesPerPage() const {
  const double rows = std::floor((body.Bottom() - BelowHeading()) / kTap);
  return std::max(1, static_cast<int>(rows)) * NotesIndexColumns();
}

}  // namespace mwv::pdf
