#include "day_schedule.h"

#include <algorithm>
#include <cmath>

#include "event_lines.h"
#include "word_text.h"

namespace mwv::pdf {
namespace {

constexpr double kLabelShare = 0.8;      // of the body text size
constexpr double kEventShare = 0.78;     // of the body text size
constexpr double kNarrowestBlock = 4.8;  // event text sizes: a word of seven letters beside others
constexpr double kBlockBar = 2;          // the dark bar down a block's left side
constexpr double kHalfHourGrey = 0.55;   // the slot rules between the hours, lighter
constexpr double kCutMarkShare = 0.8;    // of the event text size: the arrow at a cut edge
constexpr double kMidnightRule = 1.6;    // points
constexpr double kDash = 1.5;            // the slot rules' dashes, and the gaps between them

// A count of what has no room, framed on white at its place; `inset` keeps
// the right-aligned text off the frame.
void DrawCount(const PageCanvas& canvas, const std::string& text, const Box& box, const TextDrawer::Style& style,
               double inset) {
  cairo_t* cr = canvas.cr;
  cairo_rectangle(cr, box.x, box.y, box.w, box.h);
  SetGrey(cr, 1);
  cairo_fill_preserve(cr);
  Stroke(cr, kFrameWidth, kFrameGrey);
  canvas.Ink();
  canvas.text.Draw(cr, text, Box{box.x, box.y, box.w - inset, box.h}, style);
}

}  // namespace

ScheduleLayout::ScheduleLayout(const PageCanvas& canvas, const Box& box, const ClockText& clock)
    : hours_(canvas.planner.choices.hours), clock_(clock), fit_(FitSchedule(canvas.planner.choices)), box_(box) {
  // Every hour has its label, a line high at most: the ruling that fits
  // leaves an hour at least half a writing line.
  const double hourH = box.h / std::max(1, hours_.Count());
  labelSize_ = std::min(canvas.Size() * kLabelShare, hourH / kLineHeight);
  eventSize_ = canvas.Size() * kEventShare;
  const TextDrawer::Style style{labelSize_};
  double widest = 0;
  for (int hour = 0; hour < 24; ++hour) widest = std::max(widest, canvas.text.Width(clock.Hour(hour), style));
  labelWidth_ = widest + labelSize_ * 0.8;
  area_ = {box.x + labelWidth_, box.y, std::max(1.0, box.w - labelWidth_), box.h};
  minuteHeight_ = box.h / (hours_.Count() * 60);
}

int ScheduleLayout::Columns() const {
  return std::max(1, static_cast<int>(std::floor(area_.w / (eventSize_ * kNarrowestBlock))));
}

int ScheduleLayout::ShortestMinutes() const {
  return static_cast<int>(std::ceil(eventSize_ * kLineHeight / minuteHeight_));
}

void ScheduleLayout::DrawGrid(cairo_t* cr, TextDrawer& text) const {
  const int count = hours_.Count();
  const double hourH = 60 * minuteHeight_;
  const int slotsPerHour = 60 / fit_.slotMinutes;
  if (slotsPerHour > 1) {
    // The slot rules between the hours, lighter and dashed: each a plain
    // line painted with one dash and its gap repeated along it, which costs
    // the same on any page, where a dashed line's dashes are worked out again
    // on every page the schedule's stamp is painted on.
    const cairo_rectangle_t tileExtents{0, 0, 2 * kDash, 2 * kRuleWidth};
    const CairoSurface tile(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &tileExtents));
    {
      const CairoContext tileCr(cairo_create(tile.get()));
      SetGrey(tileCr.get(), kHalfHourGrey);
      cairo_rectangle(tileCr.get(), 0, 0, kDash, tileExtents.height);
      cairo_fill(tileCr.get());
    }
    const CairoPattern dashes(cairo_pattern_create_for_surface(tile.get()));
    cairo_pattern_set_extend(dashes.get(), CAIRO_EXTEND_REPEAT);
    cairo_matrix_t start;
    cairo_matrix_init_translate(&start, -area_.x, 0);
    cairo_pattern_set_matrix(dashes.get(), &start);
    const double slotH = hourH / slotsPerHour;
    for (int slot = 0; slot < count * slotsPerHour; ++slot) {
      if (slot % slotsPerHour != 0) HorizontalLine(cr, area_.x, area_.Right(), box_.y + slot * slotH);
    }
    cairo_set_line_width(cr, kRuleWidth);
    cairo_set_source(cr, dashes.get());
    cairo_stroke(cr);
  }
  // The hours' own rules, darker: each hour's, or every other hour's where
  // an hour is lower than a writing line, the last three hours of an odd
  // count then sharing one space.
  for (int hour = 0; hour <= count; ++hour) {
    const bool ruled = fit_.hoursPerRule == 1 || hour == count || (hour % 2 == 0 && hour != count - 1);
    if (ruled) HorizontalLine(cr, box_.x, area_.Right(), box_.y + hour * hourH);
  }
  VerticalLine(cr, area_.x, box_.y, box_.Bottom());
  Stroke(cr, kRuleWidth, kRuleGrey);
  // Midnight, on a schedule that runs past it: a heavy rule across.
  const int midnight = kMinutesPerDay - hours_.StartMinute();
  if (midnight < count * 60) {
    HorizontalLine(cr, box_.x, area_.Right(), Y(midnight));
    Stroke(cr, kMidnightRule, 0);
  }
  SetGrey(cr, 0);
  for (int hour = 0; hour < count; ++hour) {
    const Box label{box_.x, box_.y + hour * hourH + 1, labelWidth_ - labelSize_ * 0.4,
                    std::min(hourH - 1, labelSize_ * kLineHeight)};
    text.Draw(cr, clock_.Hour(hours_.from + hour), label, {labelSize_, false, PANGO_ALIGN_RIGHT, false, false});
  }
}

void ScheduleLayout::DrawBlocks(const PageCanvas& canvas, const DayPlan& plan) const {
  cairo_t* cr = canvas.cr;
  const double shortest = eventSize_ * kLineHeight;
  for (const ScheduleBlock& block : plan.blocks) {
    const double columnW = area_.w / block.columns;
    const double top = Y(block.top);
    const double bottom = std::min(area_.Bottom(), std::max(Y(block.bottom), top + shortest));
    const Box box{area_.x + block.column * columnW + 1, std::min(top, bottom - shortest), columnW - 2,
                  std::max(shortest, bottom - top)};
    // White under the text hides the rules; a dark bar and frame read on e-ink.
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    SetGrey(cr, 1);
    cairo_fill_preserve(cr);
    Stroke(cr, kFrameWidth, kFrameGrey);
    SetGrey(cr, kFrameGrey);
    cairo_rectangle(cr, box.x, box.y, kBlockBar, box.h);
    cairo_fill(cr);
    const double mark = eventSize_ * kCutMarkShare;
    const double middle = box.x + box.w / 2;
    if (block.cutTop) {
      cairo_move_to(cr, middle - mark, box.y + mark * 0.9);
      cairo_line_to(cr, middle + mark, box.y + mark * 0.9);
      cairo_line_to(cr, middle, box.y);
      cairo_close_path(cr);
      cairo_fill(cr);
    }
    if (block.cutBottom) {
      cairo_move_to(cr, middle - mark, box.Bottom() - mark * 0.9);
      cairo_line_to(cr, middle + mark, box.Bottom() - mark * 0.9);
      cairo_line_to(cr, middle, box.Bottom());
      cairo_close_path(cr);
      cairo_fill(cr);
    }
    canvas.Ink();
    const double pad = eventSize_ * 0.3;
    // The times before the name where they leave it room on the line; in a
    // narrow block the name first, on as many lines as it has, and the start
    // time after it.
    const std::string range = TimeRange(clock_, block.startMinute, block.endMinute, block.openStart, block.openEnd);
    const TextDrawer::Style eventStyle{eventSize_};
    const bool roomy =
        canvas.text.Width(range, eventStyle) + eventSize_ * kNarrowestBlock <= box.w - kBlockBar - 2 * pad;
    const std::string text =
        roomy ? range + " " + Isolated(block.event->text)
              : Isolated(block.event->text) + "\n" +
                    (block.openStart ? std::string("\u2026") : clock_.Time(block.startMinute));
    // As far down as the hour's label, so the text stands beside it.
    const double above = block.cutTop ? mark : 1;
    canvas.text.Draw(cr, text,
                     Box{box.x + kBlockBar + pad, box.y + above, box.w - kBlockBar - 2 * pad,
                         box.h - above - (block.cutBottom ? mark : 0)},
                     {eventSize_, false, PANGO_ALIGN_LEFT, true, false});
  }
  // What has no room, counted at its place: in the column a crowded group
  // leaves for it, or at the schedule's right for what the planner left out.
  const TextDrawer::Style countStyle{eventSize_, true, PANGO_ALIGN_RIGHT};
  for (const ScheduleCount& count : plan.counts) {
    const std::string text = MoreText(count.count, canvas.planner.names.get());
    const double columnW = area_.w / count.columns;
    const double w = std::min(columnW - 2, canvas.text.Width(text, countStyle) + eventSize_);
    const double lineH = eventSize_ * kLineHeight;
    const Box box{area_.x + (count.column + 1) * columnW - 1 - w, std::min(Y(count.minute), area_.Bottom() - lineH), w,
                  lineH};
    DrawCount(canvas, text, box, countStyle, eventSize_ * 0.4);
  }
}

void ScheduleLayout::DrawMidnight(const PageCanvas& canvas, const std::string& nextDay) const {
  const int midnight = kMinutesPerDay - hours_.StartMinute();
  if (midnight >= hours_.Count() * 60) return;
  cairo_t* cr = canvas.cr;
  const TextDrawer::Style style{eventSize_, true, PANGO_ALIGN_RIGHT};
  const double w = std::min(area_.w - 2, canvas.text.Width(nextDay, style) + eventSize_);
  const Box box{area_.Right() - 1 - w, Y(midnight) + kMidnightRule / 2, w, eventSize_ * kLineHeight};
  cairo_rectangle(cr, box.x, box.y, box.w, box.h);
  SetGrey(cr, 0);
  cairo_fill(cr);
  SetGrey(cr, 1);
  canvas.text.Draw(cr, nextDay, Box{box.x, box.y, box.w - eventSize_ * 0.4, box.h}, style);
}

void ScheduleLayout::DrawOutside(const PageCanvas& canvas, long long before, long long after) const {
  const TextDrawer::Style style{eventSize_, true, PANGO_ALIGN_RIGHT};
  const double lineH = eventSize_ * kLineHeight;
  for (const bool first : {true, false}) {
    const long long count = first ? before : after;
    if (count == 0) continue;
    const std::string text = std::string(first ? "\u2191 +" : "\u2193 +") + std::to_string(count);
    const double w = std::min(area_.w - 2, canvas.text.Width(text, style) + eventSize_);
    const Box box{area_.Right() - 1 - w, first ? area_.y + 1 : area_.Bottom() - 1 - lineH, w, lineH};
    DrawCount(canvas, text, box, style, eventSize_ * 0.4);
  }
}

std::string TimeRange(const ClockText& clock, int startMinute, int endMinute, bool openStart, bool openEnd) {
  std::string range = openStart ? "\u2026" : clock.Time(startMinute);
  if (!openEnd && endMinute == startMinute) return range;
  range += "\u2013";
  range += openEnd ? "\u2026" : clock.Time(endMinute);
  return range;
}

}  // namespace mwv::pdf
