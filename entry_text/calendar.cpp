#include "calendar.h"

namespace mwv {
namespace {

// Index: year div 100, 17..22. The entries repeat, modulo 7, every four centuries.
constexpr std::array<int, 6> CenturyCode{5, 3, 1, 0, -2, -4};
constexpr int kFirstCentury = 17;
constexpr std::array<int, 13> MonthCode{0, 6, 2, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};

constexpr long long FloorDiv(long long a, long long b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}
constexpr long long FloorMod(long long a, long long b) { return a - FloorDiv(a, b) * b; }

// Any century maps onto one of the first four table entries with the same
// value modulo 7, so no read ever leaves the table.
constexpr int CenturyCodeOf(long long century) {
  return CenturyCode[static_cast<std::size_t>(FloorMod(century - kFirstCentury, 4))];
}

std::string Characters(const std::string& text, std::size_t first, std::size_t count) {
  return first < text.size() ? text.substr(first, count) : std::string();
}

}  // namespace

int WeekdayOf(long long year, int month, int day) {
  const long long yy = FloorMod(year, 100);  // 0..99
  const long long c = FloorDiv(year, 100);
  long long v = CenturyCodeOf(c) + yy / 4 + yy + MonthCode[static_cast<std::size_t>(month)] + day;
  if (IsLeapYear(year) && month <= 2) --v;
  return static_cast<int>(FloorMod(v - 1, 7)) + 1;
}

namespace {

// Days from 1 January to the date (0..365).
int DayOfYear(long long year, int month, int day) {
  int days = day - 1;
  for (int m = 1; m < month; ++m) days += DaysInMonthOfYear(year, m);
  return days;
}

// Weeks in an ISO year: 53 when it starts on a Thursday, or on a Wednesday in a leap year.
int IsoWeeksIn(long long year) {
  const int january1 = WeekdayOf(year, 1, 1);
  return january1 == 4 || (january1 == 3 && IsLeapYear(year)) ? 53 : 52;
}

}  // namespace

int IsoWeekNumber(int year, int month, int day) {
  const int week = (DayOfYear(year, month, day) + 1 - WeekdayOf(year, month, day) + 10) / 7;
  if (week < 1) return IsoWeeksIn(static_cast<long long>(year) - 1);
  if (week > IsoWeeksIn(year)) return 1;
  return week;
}

std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  return civil_detail::DayCountOf(year, month, day);
}

DayNumberDate CivilFromDays(std::int64_t days) {
  const CivilDate date = CivilDate::FromDayCount(days);
  return DayNumberDate{date.Year(), date.Month(), date.Day()};
}

int SpanDayCount(PlannerSpan span) {
  const int end = span.startMonth - 1 + span.months;  // months from January of span.year
  return static_cast<int>(DaysFromCivil(span.year + end / 12, end % 12 + 1, 1) -
                          DaysFromCivil(span.year, span.startMonth, 1));
}

int DayOfSpan(PlannerSpan span, int year, int month, int day) {
  const std::int64_t offset = DaysFromCivil(year, month, day) - DaysFromCivil(span.year, span.startMonth, 1);
  // Far-away dates map to -1 rather than wrapping into the span.
  if (offset < 0 || offset >= SpanDayCount(span)) return -1;
  return static_cast<int>(offset);
}

std::string YearPlus10000(long long year) { return std::to_string(year + 10000); }

std::string TwoDigitYearText(long long year) { return Characters(YearPlus10000(year), 3, 2); }

std::string FourDigitYearText(long long year) { return Characters(YearPlus10000(year), 1, 4); }

}  // namespace mwv
