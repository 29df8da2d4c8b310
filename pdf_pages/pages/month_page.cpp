#include <algorithm>
#include <vector>

#include "event_lines.h"
#include "page_header.h"
#include "page_kinds.h"
#include "week_rows.h"

namespace mwv::pdf {
namespace {

constexpr double kWeekColumn = 3.2;  // text sizes: the week numbers' column
constexpr double kCellPad = 0.35;    // text sizes inside a day cell
constexpr double kCellDates = 0.78;  // of the text size: a cell's special dates

}  // namespace

void DrawMonthPage(const PageCanvas& canvas, int m) {
  const PdfMonth& month = canvas.Month(m);
  const PageIndex& index = canvas.index;
  const double size = canvas.Size();
  const double navBottom = NavigationRow(canvas, {{canvas.planner.rootText, index.YearPage()}}, {});
  const double top = Heading(canvas, month.heading, navBottom + size * 0.3, canvas.geometry.HeadingSize());
  const Box& body = canvas.Body();
  const int weekStart = canvas.planner.choices.weekStart;
  const std::vector<WeekRow> weeks = MonthWeekRows(month.year, month.month, index.Numbering());
  const double weekW = std::max(kTap, size * kWeekColumn);
  const double cellW = (body.w - weekW) / 7;
  const double headerH = size * 2;
  const Box grid{body.x, top + size * 0.3, body.w, body.Bottom() - top - size * 0.3};
  const double rowH = (grid.h - headerH) / static_cast<double>(weeks.size());
  canvas.Ink();
  for (int column = 0; column < 7; ++column) {
    const int weekday = (weekStart - 1 + column) % 7 + 1;
    canvas.text.Draw(canvas.cr, canvas.planner.names.get().shortWeekday[static_cast<std::size_t>(weekday)],
                     Box{grid.x + weekW + column * cellW, grid.y, cellW, headerH}, {size, true, PANGO_ALIGN_CENTER});
  }
  const double pad = size * kCellPad;
  for (std::size_t row = 0; row < weeks.size(); ++row) {
    const double y = grid.y + headerH + static_cast<double>(row) * rowH;
    int dayInRow = -1;
    for (int column = 0; column < 7; ++column) {
      const int day = index.DayAt(weeks[row].firstDay + column);
      if (day < 0 || index.MonthOfDay(day) != m) continue;
      if (dayInRow < 0) dayInRow = day;
      const Box cell{grid.x + weekW + column * cellW, y, cellW, rowH};
      const PdfDay& pdfDay = index.Day(day);
      if (pdfDay.shade) Fill(canvas.cr, cell, *pdfDay.shade);
      const double ink = InkGreyOn(pdfDay.shade);
      SetGrey(canvas.cr, ink);
      const Box number{cell.x + pad, cell.y + pad * 0.5, cell.w - 2 * pad, size * 1.5};
      canvas.text.Draw(canvas.cr, canvas.DayNumber(pdfDay.date.Day()), number, {size, true});
      const Box dates{number.x, number.Bottom(), number.w + pad, cell.Bottom() - number.Bottom() - pad * 0.5};
      DrawDayDates(canvas, pdfDay, dates, size * kCellDates, nullptr, ink);
      canvas.AddLink(cell, index.PageShowingDay(day));
    }
    if (dayInRow >= 0) {
      const int week = index.WeekOfDay(dayInRow);
      const Box weekBox{grid.x, y, weekW, rowH};
      canvas.Ink();
      canvas.text.Draw(canvas.cr, WeekText(canvas, index.Week(week)), weekBox, {size * 0.9, false, PANGO_ALIGN_CENTER});
      canvas.AddLink(weekBox, index.WeekPage(week));
    }
  }
  const std::size_t rowCount = weeks.size();
  const char* gridName = rowCount == 4 ? "grid4" : rowCount == 5 ? "grid5" : "grid6";
  canvas.stamps.Paint(canvas.cr, SizeKey(gridName, grid.w, grid.h), Box{grid.x, grid.y, grid.w + 1, grid.h + 1},
                      [&](cairo_t* cr) {
                        const double half = kFrameWidth / 2;
                        for (std::size_t row = 0; row <= rowCount; ++row) {
                          HorizontalLine(cr, half, grid.w - half, headerH + static_cast<double>(row) * rowH);
                        }
                        VerticalLine(cr, half, headerH, grid.h - half);
                        for (int column = 0; column <= 7; ++column) {
                          VerticalLine(cr, std::min(weekW + column * cellW, grid.w - half), headerH, grid.h - half);
                        }
                        Stroke(cr, kFrameWidth, kFrameGrey);
                      });
}

}  // namespace mwv::pdf
