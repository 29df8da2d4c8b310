// Any bytes as a language tag: names with every entry filled, or a message.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "icu_calendar_names.h"

namespace {

std::size_t TotalLength(const mwv::CalendarNames& names) {
  std::size_t total = 0;
  for (const auto* months : {&names.monthInDate, &names.shortMonthInDate, &names.monthAlone, &names.shortMonthAlone}) {
    for (std::size_t month = 1; month <= 12; ++month) {
      if ((*months)[month].empty()) __builtin_trap();
      total += (*months)[month].size();
    }
  }
  for (const auto* weekdays : {&names.weekday, &names.shortWeekday}) {
    for (std::size_t weekday = 1; weekday <= 7; ++weekday) {
      if ((*weekdays)[weekday].empty()) __builtin_trap();
      total += (*weekdays)[weekday].size();
    }
  }
  return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view tag(reinterpret_cast<const char*>(data), size);
  mwv::IcuNamesResult result = mwv::LoadIcuCalendarNames(tag);
  if (!result.names) {
    if (result.error.empty()) __builtin_trap();
    return 0;
  }
  if (!result.error.empty()) __builtin_trap();
  const std::size_t before = TotalLength(result.names->Names());
  // The views must survive a move of their owner (read through ASan).
  const mwv::IcuCalendarNames moved = std::move(*result.names);
  result.names.reset();
  if (TotalLength(moved.Names()) != before) __builtin_trap();
  return 0;
}
