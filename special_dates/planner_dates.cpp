#include "planner_dates.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "utf8_text.h"

namespace mwv {
namespace {

// How a warning names an event: its file and line, and the start of its text.
std::string EventName(const SpecialDates& dates, const SpecialEvent& event) {
  constexpr std::size_t kShown = 40;
  const std::string_view start = CutAtCharacterBoundary(event.text, kShown);
  return dates.Where(event) + ": \"" + std::string(start) + (start.size() < event.text.size() ? "...\"" : "\"");
}

// A day's special date as the writers take it: a timed event's part of the
// day in the minutes it touches, so that a part of some seconds still shows;
// one that lasts no time stays so.
DayEvent Shown(const DayOccurrence& occurrence) {
  DayEvent shown;
  shown.text = occurrence.event->text;
  shown.kind = occurrence.event->kind;
  shown.holiday = occurrence.event->holiday;
  if (shown.kind != DayEventKind::Timed) return shown;
  const DayPart& part = occurrence.part;
  constexpr int kSecondsPerMinute = 60;
  const int start = part.startSecond / kSecondsPerMinute;
  const int end =
      part.endSecond == part.startSecond ? start : (part.endSecond + kSecondsPerMinute - 1) / kSecondsPerMinute;
  shown.startMinute = static_cast<std::int16_t>(start);
  shown.endMinute = static_cast<std::int16_t>(end);
  shown.beganEarlier = part.beganEarlier;
  shown.endsLater = part.endsLater;
  return shown;
}

}  // namespace

PlannerDates::PlannerDates(SpecialDates dates, const EventTextLimits& limits, std::vector<std::string>& warnings)
    : dates_(std::move(dates)) {
  const int days = SpanDayCount(dates_.Span());
  // Each event is looked at once, however many days it falls on.
  std::unordered_set<const SpecialEvent*> seen;
  std::unordered_map<const SpecialEvent*, std::size_t> cuts;  // into cutTexts_
  for (int day = 0; day < days; ++day) {
    for (const DayOccurrence& occurrence : dates_.On(day)) {
      const SpecialEvent* event = occurrence.event;
      if (!seen.insert(event).second) continue;
      if (limits.textProblem != nullptr) {
        if (const std::optional<std::string_view> problem = limits.textProblem(event->text)) {
          warnings.push_back(EventName(dates_, *event) + " " + std::string(*problem) + ", so " +
                             std::string(limits.kindOfFile) + " cannot show it exactly as typed");
        }
      }
      const std::size_t size = event->text.size();
      if (size > limits.maxBytes) {
        cuts.emplace(event, cutTexts_.size());
        cutTexts_.emplace_back(CutAtCharacterBoundary(event->text, limits.maxBytes));
        warnings.push_back(EventName(dates_, *event) + " is " + std::to_string(size) + " bytes long, and " +
                           std::string(limits.kindOfFile) + " holds at most " + std::to_string(limits.maxBytes) +
                           "; it is cut to fit");
      } else if (size == limits.lengthReadOtherwise) {
        cuts.emplace(event, cutTexts_.size());
        cutTexts_.emplace_back(CutAtCharacterBoundary(event->text, size - 1));
        warnings.push_back(EventName(dates_, *event) + " is " + std::to_string(size) + " bytes long, a length " +
                           std::string(limits.kindOfFile) + " would read as something else; it is cut to " +
                           std::to_string(cutTexts_.back().size()) + " bytes");
      }
    }
  }
  // Views are taken once cutTexts_ no longer grows.
  dayBegins_.reserve(static_cast<std::size_t>(days) + 1);
  // Reserved whole: growing by doubling would hold the old copy too, and this
  // is the load's largest table.
  std::size_t shownCount = 0;
  for (int day = 0; day < days; ++day) shownCount += dates_.On(day).size();
  texts_.reserve(shownCount);
  for (int day = 0; day < days; ++day) {
    dayBegins_.push_back(texts_.size());
    for (const DayOccurrence& occurrence : dates_.On(day)) {
      const auto cut = cuts.find(occurrence.event);
      DayEvent& shown = texts_.emplace_back(Shown(occurrence));
      if (cut != cuts.end()) shown.text = cutTexts_[cut->second];
    }
  }
  dayBegins_.push_back(texts_.size());
}

std::span<const DayEvent> PlannerDates::On(CivilDate date) const {
  const int index = DayOfSpan(dates_.Span(), date);
  if (index < 0) return {};
  const auto at = static_cast<std::size_t>(index);
  return std::span(texts_).subspan(dayBegins_[at], dayBegins_[at + 1] - dayBegins_[at]);
}

}  // namespace mwv
