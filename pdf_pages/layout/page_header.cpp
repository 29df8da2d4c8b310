#include "page_header.h"

#include <algorithm>
#include <cstdio>

#include "calendar.h"
#include "word_text.h"

namespace mwv::pdf {

void DrawKeepingLastWord(const PageCanvas& canvas, std::string_view text, const Box& box,
                         const TextDrawer::Style& style) {
  const std::size_t space = text.rfind(' ');
  if (space == std::string_view::npos || canvas.text.Width(text, style) <= box.w) {
    canvas.text.Draw(canvas.cr, text, box, style);
    return;
  }
  const std::string_view first = text.substr(0, space), last = text.substr(space + 1);
  const double lastW = std::min(box.w, canvas.text.Width(last, style) + style.size * 0.4);
  TextDrawer::Style start = style, end = style;
  start.align = PANGO_ALIGN_LEFT;
  end.align = PANGO_ALIGN_RIGHT;
  canvas.text.Draw(canvas.cr, first, Box{box.x, box.y, box.w - lastW, box.h}, start);
  canvas.text.Draw(canvas.cr, last, Box{box.Right() - lastW, box.y, lastW, box.h}, end);
}

double NavigationRow(const PageCanvas& canvas, const std::vector<NavItem>& left, const std::vector<NavItem>& right) {
  const Box& body = canvas.Body();
  const TextDrawer::Style style{canvas.Size(), false, PANGO_ALIGN_CENTER};
  const double pad = canvas.Size();
  double rightEdge = body.Right();
  canvas.Ink();
  for (auto item = right.rbegin(); item != right.rend(); ++item) {
    if (item->target < 0) continue;
    const double w = std::max(kTap, canvas.text.Width(item->text, style) + pad);
    const Box box{rightEdge - w, body.y, w, kTap};
    canvas.text.Draw(canvas.cr, item->text, box, style);
    canvas.AddLink(box, item->target);
    rightEdge -= w;
  }
  double x = body.x;
  int remaining = 0;
  for (const NavItem& item : left) remaining += item.target >= 0 ? 1 : 0;
  for (const NavItem& item : left) {
    if (item.target < 0) continue;
    const double room = (rightEdge - x) / remaining--;
    const double w = std::clamp(canvas.text.Width(item.text, style) + pad, kTap, std::max(kTap, room));
    const Box box{x, body.y, w, kTap};
    if (canvas.text.Width(item.text, style) <= w) {
      canvas.text.Draw(canvas.cr, item.text, box, style);
    } else {
      DrawKeepingLastWord(canvas, item.text, Box{box.x + pad / 2, box.y, box.w - pad, box.h}, style);
    }
    canvas.AddLink(box, item.target);
    x += w;
  }
  HorizontalLine(canvas.cr, body.x, body.Right(), body.y + kTap);
  Stroke(canvas.cr, kFrameWidth, kFrameGrey);
  return body.y + kTap;
}

double Heading(const PageCanvas& canvas, std::string_view text, double top, double size) {
  const Box box{canvas.Body().x, top, canvas.Body().w, size * kHeadingHeight};
  canvas.Ink();
  canvas.text.Draw(canvas.cr, text, box, {size, true});
  return box.Bottom();
}

std::string WeekText(const PageCanvas& canvas, const WeekRow& week) {
  return WordWithNumber(canvas.planner.names.get().words.week, week.week % 100, canvas.planner.names.get());
}

std::string MonthName(const PageCanvas& canvas, int month) {
  return std::string(canvas.planner.names.get().monthAlone[static_cast<std::size_t>(canvas.Month(month).month)]);
}

std::string WeekHeading(const PageCanvas& canvas, const WeekRow& week) {
  const CalendarNames& names = canvas.planner.names.get();
  const CivilDate first = CivilDate::FromDayCount(week.firstDay), last = first.PlusDays(6);
  const auto date = [&](CivilDate day, bool withYear) {
    std::string text = canvas.DayNumber(day.Day()) + " " +
                       std::string(names.shortMonthInDate[static_cast<std::size_t>(day.Month())]);
    if (withYear) text.append(" ").append(canvas.Number(day.Year()));
    return text;
  };
  return WeekText(canvas, week) + " " + canvas.Number(week.weekYear) + "  " + date(first, first.Year() != last.Year()) +
         " \u2013 " + date(last, true);
}

}  // namespace mwv::pdf
