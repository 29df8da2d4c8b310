#include "calendar.h"

#include <algorithm>
#include <optional>

namespace mwv {
namespace {

std::string Characters(const std::string& text, std::size_t first, std::size_t count) {
  return first < text.size() ? text.substr(first, count) : std::string();
}

}  // namespace

CivilDate PlannerSpan::First() const {
  // Every int year has the first of each month.
  return CivilDate::Make(year, std::clamp(startMonth, 1, 12), 1).value_or(CivilDate{});
}

int SpanDayCount(PlannerSpan span) {
  const CivilDate first = span.First();
  if (span.months != 12) {
    const int end = first.Month() - 1 + std::clamp(span.months, 1, 14);  // months from January of its year
    const std::optional<CivilDate> after = CivilDate::Make(first.Year() + end / 12LL, end % 12 + 1, 1);
    return after ? static_cast<int>(after->DayCount() - first.DayCount()) : 0;
  }
  // The one February the span holds: its own year's, or the next year's.
  return IsLeapYear(first.Month() <= 2 ? first.Year() : first.Year() + 1LL) ? 366 : 365;
}

int DayOfSpan(PlannerSpan span, CivilDate date) {
  const std::int64_t offset = date.DayCount() - span.First().DayCount();
  // Far-away dates map to -1 rather than wrapping into the span.
  if (offset < 0 || offset >= SpanDayCount(span)) return -1;
  return static_cast<int>(offset);
}

std::string YearPlus10000(long long year) { return std::to_string(year + 10000); }

std::string TwoDigitYearText(long long year) { return Characters(YearPlus10000(year), 3, 2); }

std::string FourDigitYearText(long long year) { return Characters(YearPlus10000(year), 1, 4); }

}  // namespace mwv
