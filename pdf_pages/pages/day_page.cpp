#include <algorithm>
#include <string>
#include <vector>

#include "calendar.h"
#include "clock_text.h"
#include "day_schedule.h"
#include "event_lines.h"
#include "page_header.h"
#include "page_kinds.h"
#include "paper_pattern.h"
#include "schedule_plan.h"

namespace mwv::pdf {
namespace {

constexpr double kShadeStrip = 0.5;      // text sizes: the day's colour beside its entry
constexpr double kCheckBoxShare = 0.42;  // of a to-do line
constexpr double kTitleShare = 0.85;     // of the text size: the to-do list's and the notes' titles

// A titled frame; returns what lies under its title.
Box TitledFrame(cairo_t* cr, TextDrawer& text, const Box& box, std::string_view title, double size) {
  const double titleH = size * kTitleShare * kLineHeight * 1.3;
  cairo_rectangle(cr, box.x, box.y, box.w, box.h);
  Stroke(cr, kFrameWidth, kFrameGrey);
  SetGrey(cr, 0);
  text.Draw(cr, title, Box{box.x + size * 0.5, box.y, box.w - size, titleH}, {size * kTitleShare, true});
  return {box.x, box.y + titleH, box.w, box.h - titleH};
}

void DrawToDo(cairo_t* cr, TextDrawer& text, const Box& box, double size, std::string_view title) {
  const Box lines = TitledFrame(cr, text, box, title, size);
  const double side = kLineSpacing * kCheckBoxShare;
  const double pad = size * 0.5;
  for (double y = lines.y; y + kLineSpacing <= lines.Bottom() + 0.01; y += kLineSpacing) {
    cairo_rectangle(cr, lines.x + pad, y + (kLineSpacing - side) / 2, side, side);
    HorizontalLine(cr, lines.x + 2 * pad + side, lines.Right() - pad, y + kLineSpacing - 0.5);
  }
  Stroke(cr, kRuleWidth, kRuleGrey);
}

void DrawNotes(cairo_t* cr, TextDrawer& text, const Box& box, double size, PdfPaper paper, std::string_view title) {
  const Box area = TitledFrame(cr, text, box, title, size);
  const SavedState saved(cr);
  cairo_translate(cr, area.x, area.y);
  DrawPaper(cr, paper, area.w, area.h);
}

// The lines of the first `most` listed dates: a timed one outside the hours
// with its times.
std::vector<EventLine> ListedLines(const std::vector<const PdfEvent*>& listed, std::size_t most,
                                   const ClockText& clock) {
  std::vector<EventLine> lines;
  for (const PdfEvent* event : listed) {
    if (lines.size() == most) break;
    if (event->kind == DayEventKind::Timed) {
      lines.push_back({TimeRange(clock, event->startMinute, event->endMinute, event->beganEarlier, event->endsLater) +
                           " " + Isolated(event->text),
                       false});
    } else {
      lines.push_back(DateLine(*event, &clock));
    }
  }
  return lines;
}

// The dates listed above the schedule in `columns`, and "+N" for those with
// no room there, or left out of the planner and not counted on the schedule.
// Timed ones with no room in the list are counted where they belong instead,
// at the schedule's start or end, when there is one.
void DrawListed(const PageCanvas& canvas, const PdfDay& day, const DayPlan& plan, const ClockText& clock,
                const Box& list, int columns, const ScheduleLayout* schedule = nullptr) {
  const double size = canvas.Size();
  const auto places = static_cast<std::size_t>(LinesIn(list.h, size) * columns);
  const long long leftOut = day.datesLeftOut - plan.timedLeftOutShown;
  long long before = 0, after = 0, rest = leftOut;
  const int start = canvas.planner.choices.hours.StartMinute();
  const auto count = [&](std::size_t shown) {
    before = after = 0;
    rest = leftOut;
    for (std::size_t i = shown; i < plan.listed.size(); ++i) {
      const PdfEvent& event = *plan.listed[i];
      if (schedule == nullptr || event.kind != DayEventKind::Timed) {
        ++rest;
      } else if (!event.beganEarlier && event.startMinute >= start) {
        ++after;
      } else {
        ++before;
      }
    }
  };
  // Every place holds a date unless one is left for "+N" of the rest.
  std::size_t shown = std::min(plan.listed.size(), places);
  count(shown);
  if (rest > 0 && shown == places && shown > 0) count(--shown);
  DrawEventLines(canvas, ListedLines(plan.listed, shown, clock), list, size, columns, rest);
  if (before + after > 0) schedule->DrawOutside(canvas, before, after);
}

// The next day's weekday and date, for the mark of midnight on a schedule
// that runs past it: "Sat 7 Aug".
std::string NextDayText(const PageCanvas& canvas, int d) {
  const PdfDay& day = canvas.index.Day(d);
  const CivilDate next = day.date.NextDay();
  const CalendarNames& names = canvas.planner.names.get();
  return std::string(names.shortWeekday[static_cast<std::size_t>(day.weekday % 7 + 1)]) + " " +
         canvas.DayNumber(next.Day()) + " " + std::string(names.shortMonthInDate[static_cast<std::size_t>(next.Month())]);
}

}  // namespace

void DrawDayPage(const PageCanvas& canvas, int d) {
  const PageIndex& index = canvas.index;
  const PdfPlanner& planner = canvas.planner;
  const PdfDay& day = index.Day(d);
  const int month = index.MonthOfDay(d);
  const int week = index.WeekOfDay(d);
  const double size = canvas.Size();
  const std::string previous =
      d > 0 ? "\u2039 " + canvas.DayNumber(index.Day(d - 1).date.Day()) : "";
  const std::string next = d + 1 < index.DayCount()
                               ? canvas.DayNumber(index.Day(d + 1).date.Day()) + " \u203A"
                               : "";
  NavigationRow(
      canvas,
      {{planner.rootText, index.YearPage()},
       {MonthName(canvas, month), index.MonthPage(month)},
       {WeekText(canvas, index.Week(week)), index.WeekPage(week)}},
      {{previous, d > 0 ? index.DayPage(d - 1) : -1}, {next, d + 1 < index.DayCount() ? index.DayPage(d + 1) : -1}});
  const Box& body = canvas.Body();
  const PdfHours& hours = planner.choices.hours;
  const DayPageBoxes boxes = canvas.geometry.DayPage(hours.shown);
  const Box& headingRow = boxes.heading;
  if (day.shade) Fill(canvas.cr, Box{body.x, headingRow.y, size * kShadeStrip, headingRow.h}, *day.shade);
  const Box heading{body.x + size, headingRow.y, body.w - size, headingRow.h};
  canvas.Ink();
  canvas.text.Draw(canvas.cr, day.entry, heading, {size * kDayHeadingShare, true});
  const int listColumns = hours.shown && canvas.geometry.WideDayPage() ? 2 : 1;
  const Box& list = boxes.list;
  const Box& area = boxes.area;
  const double top = area.y;
  const PdfPaper paper = planner.choices.paper;

  if (!hours.shown) {
    HorizontalLine(canvas.cr, body.x, body.Right(), top);
    Stroke(canvas.cr, kFrameWidth, kFrameGrey);
    const ClockText clock(planner.names.get(), planner.choices.clock);
    DrawListed(canvas, day, PlanDay(day, nullptr, hours, 1, 0), clock, list, 1);
    if (paper != PdfPaper::Blank) {
      canvas.stamps.Paint(canvas.cr, SizeKey("daypaper", area.w, area.h), area,
                          [&](cairo_t* cr) { DrawPaper(cr, paper, area.w, area.h); });
    }
    return;
  }

  const ClockText clock(planner.names.get(), planner.choices.clock);
  const ScheduleLayout schedule(canvas, boxes.schedule, clock);
  canvas.stamps.Paint(canvas.cr, SizeKey("daybody", area.w, area.h), area, [&](cairo_t* cr) {
    // Recorded in the page's own coordinates. The schedule's first rule
    // closes the list above it, the to-do list's frame beside it.
    cairo_translate(cr, -area.x, -area.y);
    schedule.DrawGrid(cr, canvas.text);
    DrawToDo(cr, canvas.text, boxes.toDo, size, canvas.planner.names.get().words.toDo);
    DrawNotes(cr, canvas.text, boxes.notes, size, paper, canvas.planner.names.get().words.notes);
  });
  const PdfDay* following = d + 1 < index.DayCount() ? &index.Day(d + 1) : nullptr;
  const DayPlan plan = PlanDay(day, following, hours, schedule.Columns(), schedule.ShortestMinutes());
  schedule.DrawBlocks(canvas, plan);
  if (hours.StartMinute() + hours.Count() * 60 > kMinutesPerDay) schedule.DrawMidnight(canvas, NextDayText(canvas, d));
  DrawListed(canvas, day, plan, clock, list, listColumns, &schedule);
}

}  // namespace mwv::pdf
