#pragma once

#include <cairo.h>

#include <string>

#include "clock_text.h"
#include "page_canvas.h"
#include "schedule_fit.h"
#include "schedule_plan.h"

namespace mwv::pdf {

// Where a day's hours go in a box: a column of hour labels, and the area the
// events' blocks fill, a minute at a time.
class ScheduleLayout {
 public:
  ScheduleLayout(const PageCanvas& canvas, const Box& box, const ClockText& clock);

  const Box& Area() const { return area_; }
  double Y(int minute) const { return area_.y + minute * minuteHeight_; }
  // The most events that stand side by side, and the fewest minutes a block
  // shows so that a line of its text fits.
  int Columns() const;
  int ShortestMinutes() const;
  double LabelSize() const { return labelSize_; }
  double EventSize() const { return eventSize_; }

  // The rules and the hour labels, the same on every day page: drawn once
  // into the day page's stamp.
  void DrawGrid(cairo_t* cr, TextDrawer& text) const;
  // The day's own blocks, each with its times and text.
  void DrawBlocks(const PageCanvas& canvas, const DayPlan& plan) const;
  // Where the schedule runs past midnight, the next day's date under it.
  void DrawMidnight(const PageCanvas& canvas, const std::string& nextDay) const;
  // The counts of timed dates outside the hours that the list above has no
  // room for: those before the start at the top, those after the end at the foot.
  void DrawOutside(const PageCanvas& canvas, long long before, long long after) const;

 private:
  const PdfHours& hours_;
  const ClockText& clock_;
  ScheduleFit fit_;  // its rules
  Box box_, area_;
  double labelWidth_ = 0, minuteHeight_ = 0, labelSize_ = 0, eventSize_ = 0;
};

// "14:00–15:30", with an ellipsis for a side that lies on another day.
std::string TimeRange(const ClockText& clock, int startMinute, int endMinute, bool openStart, bool openEnd);

}  // namespace mwv::pdf
