#include "special_dates.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace mwv {
namespace {

// Holidays, then all-day events, then timed ones.
constexpr int KindRank(DayEventKind kind) {
  switch (kind) {
    case DayEventKind::Holiday:
      return 0;
    case DayEventKind::AllDay:
      return 1;
    case DayEventKind::Timed:
      return 2;
  }
  return 2;
}

}  // namespace

std::span<const DayOccurrence> SpecialDates::On(int dayOfSpan) const {
  if (dayOfSpan < 0 || static_cast<std::size_t>(dayOfSpan) + 1 >= dayBegins_.size()) return {};
  const auto day = static_cast<std::size_t>(dayOfSpan);
  return std::span<const DayOccurrence>(byDay_.data() + dayBegins_[day], dayBegins_[day + 1] - dayBegins_[day]);
}

std::string SpecialDates::Where(const SpecialEvent& event) const {
  if (event.line == 0) return files_[event.file];
  return files_[event.file] + ", line " + std::to_string(event.line);
}

SpecialDatesBuilder::SpecialDatesBuilder(PlannerSpan span) : span_(span), dayCount_(SpanDayCount(span)) {}

std::uint32_t SpecialDatesBuilder::AddFile(std::string name) {
  files_.push_back(std::move(name));
  return static_cast<std::uint32_t>(files_.size() - 1);
}

std::uint32_t SpecialDatesBuilder::AddEvent(std::string text, DayEventKind kind, std::uint32_t file,
                                            std::uint32_t line) {
  events_.push_back(SpecialEvent{std::move(text), kind, file, line});
  return static_cast<std::uint32_t>(events_.size() - 1);
}

bool SpecialDatesBuilder::AddOccurrence(std::uint32_t event, int dayOfSpan, DayPart part) {
  assert(event < events_.size() && dayOfSpan >= 0 && dayOfSpan < dayCount_);
  assert(0 <= part.startSecond && part.startSecond <= part.endSecond && part.endSecond <= kSecondsPerDay);
  assert((!part.beganEarlier || part.startSecond == 0) && (!part.endsLater || part.endSecond == kSecondsPerDay));
  if (occurrences_.size() >= kMaxOccurrences) return false;
  occurrences_.push_back(Occurrence{event, part.startSecond, part.endSecond, static_cast<std::uint16_t>(dayOfSpan),
                                    part.beganEarlier, part.endsLater});
  return true;
}

SpecialDates SpecialDatesBuilder::Build() && {
  SpecialDates dates;
  dates.span_ = span_;
  dates.files_ = std::move(files_);
  dates.events_ = std::move(events_);

  // Bucket by day (a counting sort keeps the order of adding), then order each day.
  const auto days = static_cast<std::size_t>(dayCount_);
  std::vector<std::uint32_t> begins(days + 1, 0);
  for (const Occurrence& o : occurrences_) ++begins[static_cast<std::size_t>(o.day) + 1];
  for (std::size_t d = 0; d < days; ++d) begins[d + 1] += begins[d];
  std::vector<Occurrence> sorted(occurrences_.size());
  {
    std::vector<std::uint32_t> next(begins.begin(), begins.end() - 1);
    for (const Occurrence& o : occurrences_) sorted[next[static_cast<std::size_t>(o.day)]++] = o;
  }
  occurrences_.clear();
  occurrences_.shrink_to_fit();

  const std::vector<SpecialEvent>& events = dates.events_;
  // Timed events by start; the others all start with their day. Of one
  // event's parts of a day, the one KeptOver the others comes first.
  const auto showingOrder = [&events](const Occurrence& a, const Occurrence& b) {
    const DayEventKind aKind = events[a.event].kind;
    const DayEventKind bKind = events[b.event].kind;
    if (aKind != bKind) return KindRank(aKind) < KindRank(bKind);
    if (aKind == DayEventKind::Timed && a.startSecond != b.startSecond) return a.startSecond < b.startSecond;
    if (a.event != b.event) return a.event < b.event;  // events were added in file and line order
    return KeptOver(a.Part(), b.Part());
  };

  // lastDay[event] marks the day the event was last kept, to keep it once a day.
  std::vector<std::int32_t> lastDay(events.size(), -1);
  dates.byDay_.reserve(sorted.size());
  dates.dayBegins_.assign(days + 1, 0);
  for (std::size_t d = 0; d < days; ++d) {
    const auto first = sorted.begin() + begins[d];
    const auto last = sorted.begin() + begins[d + 1];
    std::sort(first, last, showingOrder);
    for (auto o = first; o != last; ++o) {
      if (lastDay[o->event] == o->day) continue;  // a part not kept of the same event
      lastDay[o->event] = o->day;
      dates.byDay_.push_back(DayOccurrence{&events[o->event], o->Part()});
    }
    dates.dayBegins_[d + 1] = static_cast<std::uint32_t>(dates.byDay_.size());
  }
  return dates;
}

}  // namespace mwv
