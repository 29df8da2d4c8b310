#pragma once

#include <vector>

#include "pdf_planner.h"

namespace mwv::pdf {

// A timed event's place on a day's schedule, in minutes after the schedule's
// start (0 .. its length), beside the events it overlaps.
struct ScheduleBlock {
  const PdfEvent* event = nullptr;
  int top = 0, bottom = 0;
  int column = 0, columns = 1;
  bool cutTop = false, cutBottom = false;  // it runs on before the schedule's start or past its end
  // Its times as shown, minutes after the midnight of the day it starts on;
  // open at a side that lies on another day.
  int startMinute = 0, endMinute = 0;
  bool openStart = false, openEnd = false;
};

// How many timed events a place on the schedule has that it does not show:
// those with no room beside the others, in the place of a column of their
// own (`column` of `columns`), and those the planner left out, across the
// schedule (one column of one).
struct ScheduleCount {
  int minute = 0;  // after the schedule's start: the quarter hour they start in
  int count = 0;
  int column = 0, columns = 1;
  friend bool operator==(const ScheduleCount&, const ScheduleCount&) = default;
};

// What a day page shows of its special dates: the timed ones placed on the
// schedule, with the counts of those it has no room for at their places, and
// the rest listed above it in the day's order.
struct DayPlan {
  std::vector<ScheduleBlock> blocks;
  std::vector<ScheduleCount> counts;
  std::vector<const PdfEvent*> listed;
  long long timedLeftOutShown = 0;  // of the day's dates left out, those counted on the schedule
};

// Plans a day's schedule of `hours`. A schedule that runs past midnight
// shows the start of the next day too (`next`, which may be null). At most
// `columns` events stand side by side (a group of more shows one fewer and
// counts the rest in the last column); a block is at least `shortest`
// minutes tall, so its text shows.
DayPlan PlanDay(const PdfDay& day, const PdfDay* next, const PdfHours& hours, int columns, int shortest);

}  // namespace mwv::pdf
