#include "page_header.h"

#include <algorithm>
#include <cstdio>

#include "word_text.h"

namespace mwv::pdf {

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
    canvas.text.Draw(canvas.cr, item.text, box, style);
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
  return WordWithNumber(canvas.planner.names->words.week, week.week % 100, *canvas.planner.names);
}

}  // namespace mwv::pdf
