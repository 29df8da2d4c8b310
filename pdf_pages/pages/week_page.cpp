#include <algorithm>
#include <cstdint>
#include <string>

#include "calendar.h"
#include "clock_text.h"
#include "event_lines.h"
#include "page_header.h"
#include "page_kinds.h"
#include "paper_pattern.h"
#include "word_text.h"

namespace mwv::pdf {
namespace {

constexpr double kDatesShare = 0.85;  // of the text size: the special dates
constexpr double kBoxPad = 0.4;       // text sizes

constexpr double kOutsideGrey = 0.93;      // a day of the row outside the planner
constexpr double kOutsideTextGrey = 0.35;  // its date: 6:1 on that grey

// A day of the week row that the planner does not hold: its box greyed, its
// date in `label`, and no room to write, which another year's pages give it.
void DrawDayOutside(const PageCanvas& canvas, std::int64_t dayNumber, int weekday, const Box& box, const Box& label) {
  SetGrey(canvas.cr, kOutsideGrey);
  cairo_rectangle(canvas.cr, box.x, box.y, box.w, box.h);
  cairo_fill(canvas.cr);
  const CivilDate date = CivilDate::FromDayCount(dayNumber);
  const std::string text = OutsideDayText(canvas.planner.names.get(), weekday, date.Day(), date.Month(), date.Year());
  SetGrey(canvas.cr, kOutsideTextGrey);
  canvas.text.Draw(canvas.cr, text, label, {canvas.Size()});
}

}  // namespace

void DrawWeekPage(const PageCanvas& canvas, int w) {
  const PageIndex& index = canvas.index;
  const WeekRow& week = index.Week(w);
  const int month = index.MonthOfWeek(w);
  const double size = canvas.Size();
  const std::string previous = w > 0 ? "\u2039 " + WeekText(canvas, index.Week(w - 1)) : std::string();
  const std::string next = w + 1 < index.WeekCount() ? WeekText(canvas, index.Week(w + 1)) + " \u203A" : std::string();
  const double navBottom = NavigationRow(
      canvas, {{canvas.planner.rootText, index.YearPage()}, {MonthName(canvas, month), index.MonthPage(month)}},
      {{previous, w > 0 ? index.WeekPage(w - 1) : -1}, {next, w + 1 < index.WeekCount() ? index.WeekPage(w + 1) : -1}});
  const double top = Heading(canvas, WeekHeading(canvas, week), navBottom + size * 0.3, canvas.geometry.HeadingSize());
  const Box& body = canvas.Body();
  const double boxH = (body.Bottom() - top) / 7;
  const double headerH = std::min(kTap, boxH / 2);
  const double pad = size * kBoxPad;
  // Each day: its entry over the writing area on the left, its special dates
  // one a line on the right. The places stay whatever the dates.
  const ClockText clock(canvas.planner.names.get(), canvas.planner.choices.clock);
  const double datesW = body.w * kWeekDatesShare;
  const double writingW = body.w - datesW;
  for (int column = 0; column < 7; ++column) {
    const Box box{body.x, top + column * boxH, body.w, boxH};
    const int day = index.DayAt(week.firstDay + column);
    if (day < 0) {
      DrawDayOutside(canvas, week.firstDay + column, (canvas.planner.choices.weekStart - 1 + column) % 7 + 1, box,
                     Box{box.x + pad, box.y, writingW - 2 * pad, headerH});
      continue;
    }
    const PdfDay& pdfDay = index.Day(day);
    if (pdfDay.shade) Fill(canvas.cr, Box{box.x, box.y, writingW, headerH}, *pdfDay.shade);
    canvas.InkOn(pdfDay.shade);
    const TextDrawer::Style entryStyle{size, true};
    const Box entry{box.x + pad, box.y, std::min(canvas.text.Width(pdfDay.entry, entryStyle) + pad, writingW - 2 * pad),
                    headerH};
    canvas.text.Draw(canvas.cr, pdfDay.entry, entry, entryStyle);
    const Box dates{box.x + writingW + pad, box.y + pad * 0.5, datesW - 2 * pad, boxH - pad};
    DrawDayDates(canvas, pdfDay, dates, size * kDatesShare, &clock);
    canvas.AddLink(Box{box.x, box.y, std::max(kTap, writingW), std::max(kTap, headerH)}, index.DayPage(day));
    if (canvas.planner.choices.paper != PdfPaper::Blank) {
      const double paperH = boxH - headerH;
      canvas.stamps.Paint(canvas.cr, SizeKey("weekpaper", writingW, paperH),
                          Box{box.x, box.y + headerH, writingW, paperH},
                          [&](cairo_t* cr) { DrawPaper(cr, canvas.planner.choices.paper, writingW, paperH); });
    }
  }
  const double framesH = body.Bottom() - top;
  canvas.stamps.Paint(canvas.cr, SizeKey("weekframe", body.w, framesH), Box{body.x, top, body.w + 1, framesH + 1},
                      [&](cairo_t* cr) {
                        const double half = kFrameWidth / 2;
                        for (int column = 0; column <= 7; ++column) {
                          HorizontalLine(cr, 0, body.w, std::min(column * boxH, framesH - half));
                        }
                        for (int column = 0; column < 7; ++column) {
                          HorizontalLine(cr, 0, writingW, column * boxH + headerH);
                        }
                        Stroke(cr, kFrameWidth, kFrameGrey);
                        for (int column = 0; column < 7; ++column) {
                          VerticalLine(cr, writingW, column * boxH + boxH * 0.12, (column + 1) * boxH - boxH * 0.12);
                        }
                        Stroke(cr, kRuleWidth, kRuleGrey);
                      });
}

}  // namespace mwv::pdf
