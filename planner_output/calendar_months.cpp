#include "calendar_months.h"

namespace mwv {

std::vector<PlannerMonth> PlannerCalendarMonths(const PlannerChoices& choices) {
  if (!InOtherCalendar(choices)) return {};
  std::optional<CalendarYear> year = choices.calendar->Year(choices.year);
  if (!year || choices.startMonth < 1 || static_cast<std::size_t>(choices.startMonth) > year->months.size()) return {};
  const auto start = static_cast<std::size_t>(choices.startMonth - 1);
  std::vector<PlannerMonth> months;
  for (std::size_t i = start; i < year->months.size(); ++i) months.push_back({year->year, std::move(year->months[i])});
  if (start > 0) {
    std::optional<CalendarYear> next = choices.calendar->Year(choices.year + 1);
    if (!next || next->months.size() < start) return {};
    for (std::size_t i = 0; i < start; ++i) months.push_back({next->year, std::move(next->months[i])});
  }
  return months;
}

PlannerSpan PlannerSpanOf(const PlannerChoices& choices) {
  const std::vector<PlannerMonth> months = PlannerCalendarMonths(choices);
  if (months.empty()) return {choices.year, choices.startMonth};
  const CalendarMonth& lastMonth = months.back().month;
  const CivilDate first = CivilDate::FromDayCount(months.front().month.firstDay);
  const CivilDate last = CivilDate::FromDayCount(lastMonth.firstDay + lastMonth.length - 1);
  const int count = (last.Year() - first.Year()) * 12 + last.Month() - first.Month() + 1;
  return {first.Year(), first.Month(), count < 12 ? 12 : count};
}

int FirstGregorianYearOf(const PlannerChoices& choices) { return PlannerSpanOf(choices).year; }

int LastGregorianYearOf(const PlannerChoices& choices) {
  const PlannerSpan span = PlannerSpanOf(choices);
  return span.year + (span.startMonth - 1 + span.months - 1) / 12;
}

}  // namespace mwv
