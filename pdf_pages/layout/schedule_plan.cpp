#include "schedule_plan.h"

#include <algorithm>
#include <optional>

namespace mwv::pdf {
namespace {

bool IsTimed(const PdfEvent& event) {
  return event.kind == DayEventKind::Timed && event.startMinute >= 0 && event.startMinute <= event.endMinute &&
         event.endMinute <= kMinutesPerDay;
}

// Side by side: each block in the first column free at its top; a group of
// blocks that overlap one another shares one column count. A group that needs
// more columns than there are keeps the last for the count of the rest, from
// the quarter hour the first of them starts in.
void PlaceColumns(std::vector<ScheduleBlock>& blocks, int columns, int shortest, std::vector<ScheduleCount>& counts) {
  std::stable_sort(blocks.begin(), blocks.end(), [](const ScheduleBlock& a, const ScheduleBlock& b) {
    return a.top != b.top ? a.top < b.top : a.bottom > b.bottom;
  });
  const auto shownBottom = [shortest](const ScheduleBlock& block) {
    return std::max(block.bottom, block.top + shortest);
  };
  std::vector<ScheduleBlock> placed, group;
  std::vector<int> columnEnds;
  const auto closeGroup = [&] {
    const int used = static_cast<int>(columnEnds.size());
    const int shown = used > columns ? std::max(1, columns - 1) : used;
    ScheduleCount hidden{0, 0, columns - 1, columns};
    for (ScheduleBlock& block : group) {
      if (block.column >= shown) {
        // One count for the group, where the first it hides starts.
        if (hidden.count++ == 0) hidden.minute = block.top / 15 * 15;
        continue;
      }
      block.columns = std::min(used, columns);
      placed.push_back(block);
    }
    if (hidden.count > 0) counts.push_back(hidden);
    group.clear();
    columnEnds.clear();
  };
  int groupEnd = 0;
  for (ScheduleBlock& block : blocks) {
    if (!columnEnds.empty() && block.top >= groupEnd) closeGroup();
    if (columnEnds.empty()) groupEnd = 0;
    int column = 0;
    while (column < static_cast<int>(columnEnds.size()) && columnEnds[static_cast<std::size_t>(column)] > block.top) {
      ++column;
    }
    if (column == static_cast<int>(columnEnds.size())) columnEnds.push_back(0);
    columnEnds[static_cast<std::size_t>(column)] = shownBottom(block);
    groupEnd = std::max(groupEnd, shownBottom(block));
    block.column = column;
    group.push_back(block);
  }
  closeGroup();
  blocks = std::move(placed);
}

// The timed dates the planner left out of `day`, at the quarter hours of the
// schedule they start in, `offset` minutes after its start at the day's midnight.
void CountLeftOut(const PdfDay& day, int offset, int length, std::vector<ScheduleCount>& counts, long long& shown) {
  for (std::size_t quarter = 0; quarter < day.timedLeftOut.size(); ++quarter) {
    const int count = day.timedLeftOut[quarter];
    const int minute = static_cast<int>(quarter) * 15 + offset;
    if (count == 0 || minute < 0 || minute >= length) continue;
    // Beside those of the same place with no room, where there are some.
    const auto same = std::find_if(counts.begin(), counts.end(),
                                   [minute](const ScheduleCount& c) { return c.minute == minute; });
    if (same != counts.end()) {
      same->count += count;
    } else {
      counts.push_back({minute, count, 0, 1});
    }
    shown += count;
  }
}

}  // namespace

DayPlan PlanDay(const PdfDay& day, const PdfDay* next, const PdfHours& hours, int columns, int shortest) {
  DayPlan plan;
  if (!hours.shown || hours.Count() == 0) {
    for (const PdfEvent& event : day.events) plan.listed.push_back(&event);
    return plan;
  }
  const int start = hours.StartMinute(), length = hours.Count() * 60;
  // A block from minutes `from` to `to` of the schedule; nothing when it
  // misses the schedule altogether.
  const auto block = [&](const PdfEvent& event, int from, int to) -> std::optional<ScheduleBlock> {
    // An event that ends as the schedule starts, or starts as it ends, lies
    // outside it; one of no length at either edge still shows there.
    if (to < 0 || from > length || (to == 0 && from < 0) || (from == length && to > from)) return std::nullopt;
    ScheduleBlock placed;
    placed.event = &event;
    placed.top = std::clamp(from, 0, length);
    placed.bottom = std::clamp(to, 0, length);
    placed.cutTop = from < 0 || (from == 0 && event.beganEarlier);
    placed.cutBottom = to > length || (to == length && event.endsLater);
    placed.startMinute = event.startMinute;
    placed.endMinute = event.endMinute;
    placed.openStart = event.beganEarlier;
    placed.openEnd = event.endsLater;
    return placed;
  };
  for (const PdfEvent& event : day.events) {
    if (!IsTimed(event)) {
      plan.listed.push_back(&event);
      continue;
    }
    if (auto placed = block(event, event.startMinute - start, event.endMinute - start)) {
      plan.blocks.push_back(*placed);
    } else {
      plan.listed.push_back(&event);
    }
  }
  // Past midnight the schedule goes on into the next day's first hours.
  if (next != nullptr && start + length > kMinutesPerDay) {
    const int offset = kMinutesPerDay - start;
    for (const PdfEvent& event : next->events) {
      if (!IsTimed(event) || event.startMinute + offset >= length) continue;
      // The rest of an event that ran on past midnight: one block with its first part.
      if (event.beganEarlier && event.startMinute == 0) {
        const auto first = std::find_if(plan.blocks.begin(), plan.blocks.end(), [&](const ScheduleBlock& b) {
          return b.openEnd && b.endMinute == kMinutesPerDay && b.bottom == offset && b.event->text == event.text;
        });
        if (first != plan.blocks.end()) {
          first->bottom = std::min(event.endMinute + offset, length);
          first->cutBottom =
              event.endMinute + offset > length || (event.endMinute + offset == length && event.endsLater);
          first->endMinute = event.endMinute;
          first->openEnd = event.endsLater;
          continue;
        }
      }
      if (auto placed = block(event, event.startMinute + offset, event.endMinute + offset)) {
        plan.blocks.push_back(*placed);
      }
    }
  }
  PlaceColumns(plan.blocks, std::max(1, columns), std::max(0, shortest), plan.counts);
  CountLeftOut(day, -start, length, plan.counts, plan.timedLeftOutShown);
  if (next != nullptr && start + length > kMinutesPerDay) {
    long long ofTheNextDay = 0;  // its own page counts them against its own dates
    CountLeftOut(*next, kMinutesPerDay - start, length, plan.counts, ofTheNextDay);
  }
  std::stable_sort(plan.counts.begin(), plan.counts.end(),
                   [](const ScheduleCount& a, const ScheduleCount& b) { return a.minute < b.minute; });
  return plan;
}

}  // namespace mwv::pdf
