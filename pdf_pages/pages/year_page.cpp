#include <algorithm>
#include <string>
#include <vector>

#include "page_header.h"
#include "page_kinds.h"
#include "week_rows.h"

namespace mwv::pdf {
namespace {

constexpr double kNumberShare = 0.62;   // of a day cell's height, for its number
constexpr double kInitialsShare = 0.4;  // of a tap: the weekday initials under a month's name
constexpr double kHolidayBar = 0.08;    // of a day cell's height: the bar under a holiday's number

// Twelve months in columns and rows, and what their cells come to on a body.
struct Arrangement {
  int columns = 3, rows = 4;
  double headingSize = 0, blockW = 0, blockH = 0, numberSize = 0;

  void Lay(const Box& body, double size, double gapX, double gapY) {
    // The heading gives way first so the day cells keep their size on small screens.
    headingSize = std::clamp((body.h - rows * (kTap + 6 * 13.0) - (rows - 1) * gapY) / kHeadingHeight, 7.0, size * 2);
    const double top = body.y + headingSize * kHeadingHeight;
    blockW = (body.w - (columns - 1) * gapX) / columns;
    blockH = (body.Bottom() - top - (rows - 1) * gapY) / rows;
    numberSize = std::min({size, (blockH - kTap) / 6 * kNumberShare, blockW / 7 * 0.5});
  }
};

bool HasHoliday(const PdfDay& day) {
  return std::any_of(day.events.begin(), day.events.end(), [](const PdfEvent& event) {
    return event.kind == DayEventKind::Holiday && event.holiday.StandsOut();
  });
}

// A month's name over its grid; with its year when the planner spans two,
// shortened to fit.
std::string MonthTitle(const PageCanvas& canvas, const PdfMonth& month, double width, bool withYear) {
  const auto m = static_cast<std::size_t>(month.month);
  if (!withYear) return std::string(canvas.planner.names.get().monthAlone[m]);
  // Appended: GCC 12 warns falsely of overlapping copies in " " + std::string(...).
  const std::string year = std::string(" ").append(canvas.Number(month.year));
  std::string title = std::string(canvas.planner.names.get().monthAlone[m]).append(year);
  if (canvas.text.Width(title, {canvas.Size(), true}) > width) {
    title = std::string(canvas.planner.names.get().shortMonthAlone[m]).append(year);
  }
  return title;
}

}  // namespace

void DrawYearPage(const PageCanvas& canvas) {
  const Box& body = canvas.Body();
  const PdfPlanner& planner = canvas.planner;
  const PageIndex& index = canvas.index;
  const double size = canvas.Size();
  const double gapX = size, gapY = size * 0.4;
  // The months in the rows and columns that give the day numbers the most
  // room: three or four a row as the page is tall or wide, two or six on a
  // narrow page.
  const bool portrait = canvas.geometry.height >= canvas.geometry.width;
  Arrangement best = portrait ? Arrangement{3, 4} : Arrangement{4, 3};
  Arrangement narrow = portrait ? Arrangement{2, 6} : Arrangement{6, 2};
  best.Lay(body, size, gapX, gapY);
  narrow.Lay(body, size, gapX, gapY);
  if (narrow.numberSize > best.numberSize + 0.25) best = narrow;
  const int columns = best.columns;
  // A title too long for the page is cut before its year, which always shows.
  const Box heading{body.x, body.y, body.w, best.headingSize * kHeadingHeight};
  canvas.Ink();
  DrawKeepingLastWord(canvas, planner.rootText, heading, {best.headingSize, true});
  const double top = heading.Bottom();
  const double blockW = best.blockW, blockH = best.blockH;
  const double cellW = blockW / 7, cellH = (blockH - kTap) / 6;
  const double numberSize = best.numberSize;
  const int weekStart = planner.choices.weekStart;
  const bool twoYears = planner.months.front().year != planner.months.back().year;
  for (int m = 0; m < 12; ++m) {
    const PdfMonth& month = canvas.Month(m);
    const Box block{body.x + (m % columns) * (blockW + gapX), top + (m / columns) * (blockH + gapY), blockW, blockH};
    // The month's name and the weekday initials under it make one link a tap high.
    const double initialsH = std::min(cellH, kTap * kInitialsShare);
    const Box title{block.x, block.y, block.w, kTap - initialsH};
    canvas.Ink();
    canvas.text.Draw(canvas.cr, MonthTitle(canvas, month, title.w, twoYears), title, {size, true});
    canvas.AddLink(Box{block.x, block.y, block.w, kTap}, index.PageShowingMonth(m));
    for (int column = 0; column < 7; ++column) {
      const int weekday = (weekStart - 1 + column) % 7 + 1;
      canvas.text.Draw(canvas.cr, planner.names.get().narrowWeekday[static_cast<std::size_t>(weekday)],
                       Box{block.x + column * cellW, title.Bottom(), cellW, initialsH},
                       {std::min(numberSize, initialsH * 0.8), false, PANGO_ALIGN_CENTER});
    }
    const std::vector<WeekRow> weeks = MonthWeekRows(month.year, month.month, index.Numbering());
    for (std::size_t row = 0; row < weeks.size(); ++row) {
      for (int column = 0; column < 7; ++column) {
        const int day = index.DayAt(weeks[row].firstDay + column);
        if (day < 0 || index.MonthOfDay(day) != m) continue;
        const Box cell{block.x + column * cellW, block.y + kTap + static_cast<double>(row) * cellH, cellW, cellH};
        const PdfDay& pdfDay = index.Day(day);
        if (pdfDay.shade) Fill(canvas.cr, cell, *pdfDay.shade);
        canvas.InkOn(pdfDay.shade);
        const bool holiday = HasHoliday(pdfDay);
        canvas.text.Draw(canvas.cr, canvas.DayNumber(pdfDay.date.Day()), cell,
                         {numberSize, holiday, PANGO_ALIGN_CENTER});
        if (holiday) {
          // Bold alone is faint at this size: a dark bar under the number too.
          const double bar = std::max(1.0, cellH * kHolidayBar);
          cairo_rectangle(canvas.cr, cell.x + cellW * 0.25, cell.Bottom() - bar * 1.5, cellW * 0.5, bar);
          cairo_fill(canvas.cr);
        }
        canvas.AddLink(cell, index.PageShowingDay(day));
      }
    }
  }
}

}  // namespace mwv::pdf
