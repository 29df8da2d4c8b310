#include "calendar_tables.h"

#include <algorithm>
#include <charconv>

#include "calendar.h"

namespace mwv {
namespace {

bool ReadInt(std::string_view text, int& value) {
  if (text.empty() || text.size() > 6) return false;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && last == end;
}

std::optional<std::int64_t> ReadIsoDay(std::string_view text) {
  int year = 0, month = 0, day = 0;
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  if (!ReadInt(text.substr(0, 4), year) || !ReadInt(text.substr(5, 2), month) || !ReadInt(text.substr(8, 2), day))
    return std::nullopt;
  const std::optional<CivilDate> date = CivilDate::Make(year, month, day);
  if (year < 1 || !date) return std::nullopt;
  return date->DayCount();
}

std::optional<TableMonth> ReadMonth(std::string_view text) {
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  std::string_view number = text.substr(0, equals);
  TableMonth month;
  if (!number.empty() && number.back() == 'L') {
    month.leap = true;
    number.remove_suffix(1);
  }
  if (!ReadInt(number, month.number) || !ReadInt(text.substr(equals + 1), month.length)) return std::nullopt;
  if (month.number < 1 || month.number > 13 || month.length < 1 || month.length > 31) return std::nullopt;
  return month;
}

std::optional<TableYear> ReadYear(std::string_view line) {
  const std::size_t tab1 = line.find('\t');
  const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
  if (tab2 == std::string_view::npos) return std::nullopt;
  TableYear year;
  if (!ReadInt(line.substr(0, tab1), year.year)) return std::nullopt;
  const std::optional<std::int64_t> first = ReadIsoDay(line.substr(tab1 + 1, tab2 - tab1 - 1));
  if (!first) return std::nullopt;
  year.firstDay = *first;
  std::string_view months = line.substr(tab2 + 1);
  while (!months.empty()) {
    const std::size_t blank = months.find(' ');
    const std::optional<TableMonth> month = ReadMonth(months.substr(0, blank));
    if (!month || year.months.size() == 13) return std::nullopt;
    year.months.push_back(*month);
    if (blank == std::string_view::npos) break;
    months.remove_prefix(blank + 1);
    if (months.empty()) return std::nullopt;  // a blank at the end
  }
  if (year.months.empty()) return std::nullopt;
  return year;
}

std::int64_t DaysIn(const TableYear& year) {
  std::int64_t days = 0;
  for (const TableMonth& month : year.months) days += month.length;
  return days;
}

}  // namespace

CalendarTableRead ReadCalendarTable(std::string_view text) {
  CalendarTable table;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    const std::optional<TableYear> year = ReadYear(line);
    const auto failure = [lineNumber](std::string_view what) {
      return CalendarTableRead{std::nullopt, "line " + std::to_string(lineNumber) + ": " + std::string(what)};
    };
    if (!year) return failure("not YEAR, FIRST-DAY and MONTHS");
    if (!table.years.empty()) {
      const TableYear& before = table.years.back();
      if (year->year != before.year + 1) return failure("the year does not follow the one before");
      if (year->firstDay != before.firstDay + DaysIn(before)) return failure("the year does not begin where the one before ends");
    }
    table.years.push_back(*year);
  }
  return {std::move(table), {}};
}

const TableYear* CalendarTable::YearOfDay(std::int64_t day) const {
  const auto after = std::upper_bound(years.begin(), years.end(), day,
                                      [](std::int64_t d, const TableYear& year) { return d < year.firstDay; });
  if (after == years.begin()) return nullptr;
  const TableYear& year = *(after - 1);
  return day < year.firstDay + DaysIn(year) ? &year : nullptr;
}

const TableYear* CalendarTable::Year(int year) const {
  if (years.empty() || year < years.front().year || year > years.back().year) return nullptr;
  return &years[static_cast<std::size_t>(year - years.front().year)];
}

}  // namespace mwv
