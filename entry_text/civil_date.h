// The planner's date: one day of the proleptic Gregorian calendar, a checked
// year, month and day with its day number. Other calendars are views of it,
// converted to and from the day number.
#pragma once

#include <array>
#include <chrono>
#include <compare>
#include <cstdint>
#include <limits>
#include <optional>

namespace mwv {

// February without its leap day.
inline constexpr std::array<int, 13> DaysInMonth{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr bool IsLeapYear(long long year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// 28..31, for month 1..12 of any year.
constexpr int DaysInMonthOfYear(long long year, int month) {
  return DaysInMonth[static_cast<std::size_t>(month)] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

// Days since 1970-01-01, negative before it.
using DayNumber = std::chrono::sys_days;

namespace civil_detail {

// Howard Hinnant's days_from_civil: eras of 400 years keep the divisions
// exact. Any int year, month 1..12, day 1..31.
constexpr std::int64_t DayCountOf(std::int64_t year, int month, int day) noexcept {
  year -= month <= 2 ? 1 : 0;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;                                              // 0..399
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;      // 0..365
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;  // 0..146096
  return era * 146097 + dayOfEra - 719468;
}

// The first day of the first year an int holds, and the last of the last.
inline constexpr std::int64_t kFirstDayCount = DayCountOf(std::numeric_limits<int>::min(), 1, 1);
inline constexpr std::int64_t kLastDayCount = DayCountOf(std::numeric_limits<int>::max(), 12, 31);

}  // namespace civil_detail

// ISO weekday (1 = Monday .. 7 = Sunday) of any day number; 1970-01-01 was a Thursday.
constexpr int WeekdayOfDayCount(std::int64_t days) noexcept {
  const std::int64_t fromMonday = (days % 7 + 10) % 7;  // days % 7 is -6..6
  return static_cast<int>(fromMonday) + 1;
}

class CivilDate {
 public:
  // 1970-01-01, day number 0.
  constexpr CivilDate() = default;

  // A date written in the code: one that does not exist does not compile.
  consteval CivilDate(int year, int month, int day)
      : year_(year), month_(static_cast<std::uint8_t>(month)), day_(static_cast<std::uint8_t>(day)) {
    if (!Exists(year, month, day)) throw "no such date";
  }

  // Whether the three name a day: a year that fits an int, month 1..12, day 1..the month's length.
  static constexpr bool Exists(long long year, long long month, long long day) noexcept {
    return year >= std::numeric_limits<int>::min() && year <= std::numeric_limits<int>::max() && month >= 1 &&
           month <= 12 && day >= 1 && day <= DaysInMonthOfYear(year, static_cast<int>(month));
  }

  // The date, or nothing when there is no such day (2027-02-29, month 13, day 0).
  static constexpr std::optional<CivilDate> Make(long long year, long long month, long long day) noexcept {
    if (!Exists(year, month, day)) return std::nullopt;
    return CivilDate(Checked{}, static_cast<int>(year), static_cast<std::uint8_t>(month), static_cast<std::uint8_t>(day));
  }

  // The date of any day number; a number beyond the years an int holds gives
  // the first or the last day of them.
  static constexpr CivilDate FromDayCount(std::int64_t days) noexcept {
    using civil_detail::kFirstDayCount, civil_detail::kLastDayCount;
    days = days < kFirstDayCount ? kFirstDayCount : days > kLastDayCount ? kLastDayCount : days;
    // Howard Hinnant's civil_from_days, on years that start in March.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;  // 0..146096
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;                // 0..399
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);  // 0..365
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;  // 0..11, March first
    const auto day = static_cast<std::uint8_t>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const auto month = static_cast<std::uint8_t>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    return CivilDate(Checked{}, static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), month, day);
  }
  static constexpr CivilDate FromDays(DayNumber days) noexcept { return FromDayCount(days.time_since_epoch().count()); }

  constexpr int Year() const noexcept { return year_; }
  constexpr int Month() const noexcept { return month_; }  // 1..12
  constexpr int Day() const noexcept { return day_; }      // 1..31

  // Days since 1970-01-01: -784'353'015'833 (the first day of the first year
  // an int holds) .. 784'351'576'776 (the last day of the last).
  constexpr std::int64_t DayCount() const noexcept { return civil_detail::DayCountOf(year_, month_, day_); }
  constexpr DayNumber Days() const noexcept { return DayNumber{std::chrono::days{DayCount()}}; }

  // 1 = Monday .. 7 = Sunday.
  constexpr int Weekday() const noexcept { return WeekdayOfDayCount(DayCount()); }

  // The next day, cheaper than PlusDays(1) for a walk; the last day of the
  // years an int holds is its own next.
  constexpr CivilDate NextDay() const noexcept {
    if (day_ < DaysInMonthOfYear(year_, month_)) return CivilDate(Checked{}, year_, month_, static_cast<std::uint8_t>(day_ + 1));
    if (month_ < 12) return CivilDate(Checked{}, year_, static_cast<std::uint8_t>(month_ + 1), 1);
    if (year_ == std::numeric_limits<int>::max()) return *this;
    return CivilDate(Checked{}, year_ + 1, 1, 1);
  }

  // The date that many days later (earlier when negative).
  constexpr CivilDate PlusDays(std::int64_t days) const noexcept {
    // Any step longer than the whole range lands on its end all the same, and cannot overflow.
    constexpr std::int64_t kRange = civil_detail::kLastDayCount - civil_detail::kFirstDayCount;
    return FromDayCount(DayCount() + (days < -kRange ? -kRange : days > kRange ? kRange : days));
  }

  constexpr auto operator<=>(const CivilDate&) const = default;

 private:
  // For fields already checked; the tag keeps it apart from the literal constructor.
  struct Checked {};
  constexpr CivilDate(Checked, int year, std::uint8_t month, std::uint8_t day) noexcept
      : year_(year), month_(month), day_(day) {}

  // Ordered as the comparison needs: year, month, day.
  int year_ = 1970;
  std::uint8_t month_ = 1;
  std::uint8_t day_ = 1;
};

}  // namespace mwv
