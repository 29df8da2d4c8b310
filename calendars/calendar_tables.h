// The authorities' tables of the calendars whose dates ICU does not always
// get right, as made by generator/make-calendar-data.mjs into data/.
//
// A table is text, one calendar year a line:
//   YEAR <TAB> FIRST-DAY <TAB> MONTHS
// YEAR is the year as --year names it (-99999..99999), FIRST-DAY its first
// day as YYYY-MM-DD, MONTHS each month in order as NUMBER[L]=LENGTH (NUMBER
// 1..13, L for a leap month, LENGTH 1..31) separated by single blanks, 1 to
// 13 of them. Lines starting with # and empty lines are skipped. Each year
// must begin on the day after the one before it ends, so that the table
// covers one unbroken stretch of days.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mwv {

struct TableMonth {
  int number = 0;  // 1..13
  bool leap = false;
  int length = 0;  // 1..31
};

struct TableYear {
  int year = 0;
  std::int64_t firstDay = 0;  // days since 1970-01-01
  std::vector<TableMonth> months;
};

struct CalendarTable {
  std::vector<TableYear> years;  // in order, each starting the day after the one before ends
  // The year in the table whose days hold `day`; nullptr outside the table.
  const TableYear* YearOfDay(std::int64_t day) const;
  const TableYear* Year(int year) const;
};

struct CalendarTableRead {
  std::optional<CalendarTable> table;
  std::string error;  // otherwise: the line and what is wrong with it
};

// Any bytes.
CalendarTableRead ReadCalendarTable(std::string_view text);

}  // namespace mwv
