// The calendars' tables, as bytes: a damaged or crafted table must give a
// message, and a table that is read covers one unbroken stretch of days that
// every day of it finds its year in.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "calendar_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const mwv::CalendarTableRead read = mwv::ReadCalendarTable(text);
  if (!read.table) {
    if (read.error.empty()) std::abort();
    return 0;
  }
  for (const mwv::TableYear& year : read.table->years) {
    std::int64_t day = year.firstDay;
    for (const mwv::TableMonth& month : year.months) {
      if (month.length < 1 || month.length > 31 || month.number < 1 || month.number > 13) std::abort();
      for (int i = 0; i < month.length; ++i, ++day) {
        const mwv::TableYear* found = read.table->YearOfDay(day);
        if (found == nullptr || found->year != year.year) std::abort();
      }
    }
    if (read.table->Year(year.year) != &year) std::abort();
  }
  return 0;
}
