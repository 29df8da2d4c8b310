#include "page_geometry.h"

#include <algorithm>
#include <cmath>

namespace mwv::pdf {

PageGeometry::PageGeometry(const PdfChoices& choices, bool rightToLeftPages)
    : width(choices.page.width), height(choices.page.height), rightToLeft(rightToLeftPages) {
  const double toolbar = std::max(0.0, choices.page.toolbarMargin);
  screen = toolbar > 0;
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
  const auto fewest = [this](double room) {
    int lines = 1;
    while (room / std::ceil(static_cast<double>(tabCount) / lines) < tabSide && lines < tabCount) ++lines;
    return lines;
  };
  if (content.h / tabCount >= tabSide || width > height) {
    // Side by side, where a landscape page has the width to spare.
    tabColumns = fewest(content.h);
    const double columnsW = tabColumns * tabSide;
    tabs = {tabsOnLeft ? content.x : content.Right() - columnsW, content.y, columnsW, content.h};
    body.w = content.w - columnsW - kTabGap;
    if (tabsOnLeft) body.x = content.x + columnsW + kTabGap;
    return;
  }
  tabRows = fewest(content.w);
  const double rowsH = tabRows * tabSide;
  tabs = {content.x, content.Bottom() - rowsH, content.w, rowsH};
  body.h = content.h - rowsH - kTabGap;
}

Box PageGeometry::TabIn(int t) const {
  if (TabsOnSide()) {
    // Column after column in the page's reading order.
    const int perColumn = (tabCount + tabColumns - 1) / tabColumns;
    const double h = tabs.h / perColumn;
    const int column = t / perColumn;
    return {(rightToLeft ? tabColumns - 1 - column : column) * tabSide, (t % perColumn) * h, tabSide, h};
  }
  const int perRow = (tabCount + tabRows - 1) / tabRows;
  const double w = tabs.w / perRow;
  const int column = t % perRow;
  return {(rightToLeft ? perRow - 1 - column : column) * w, (t / perRow) * tabSide, w, tabSide};
}

DayPageBoxes PageGeometry::DayPage(bool hours) const {
  DayPageBoxes boxes;
  double top = body.y + kTap + text * 0.3;  // below the navigation row
  boxes.heading = {body.x, top, body.w, text * kDayHeadingShare * kHeadingHeight};
  top = boxes.heading.Bottom();
  boxes.list = {body.x, top, body.w, kDayListRows * text * kLineHeight};
  top = boxes.list.Bottom() + text * 0.5;
  boxes.area = {body.x, top, body.w, body.Bottom() - top};
  if (!hours) return boxes;
  const Box area{boxes.area.x, boxes.area.y + text * 0.4, boxes.area.w, boxes.area.h - text * 0.4};
  const double gap = text * kDayGap;
  if (WideDayPage()) {
    // Side by side: the hours on the left, the to-do list over the notes on the right.
    const double scheduleW = area.w * kScheduleWideShare;
    boxes.schedule = {area.x, area.y, scheduleW, area.h};
    const Box side{area.x + scheduleW + gap, area.y, area.w - scheduleW - gap, area.h};
    const double toDoH = side.h * kToDoShare;
    boxes.toDo = {side.x, side.y, side.w, toDoH};
    boxes.notes = {side.x, side.y + toDoH + gap, side.w, side.h - toDoH - gap};
  } else {
    // Stacked: the hours, then the to-do list beside the notes.
    const double scheduleH = area.h * kScheduleNarrowShare;
    boxes.schedule = {area.x, area.y, area.w, scheduleH};
    const Box below{area.x, area.y + scheduleH + gap, area.w, area.h - scheduleH - gap};
    const double toDoW = below.w * kToDoShare;
    boxes.toDo = {below.x, below.y, toDoW, below.h};
    boxes.notes = {below.x + toDoW + gap, below.y, below.w - toDoW - gap, below.h};
  }
  return boxes;
}

int PageGeometry::NotesIndexLinesPerPage() const {
  const double rows = std::floor((body.Bottom() - BelowHeading()) / kTap);
  return std::max(1, static_cast<int>(rows)) * NotesIndexColumns();
}

}  // namespace mwv::pdf
