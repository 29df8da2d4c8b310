#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "dates_checks.h"
#include "plain_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte picks the span's first month, so spans across a year end are covered too.
  if (size == 0) return 0;
  const mwv::PlannerSpan span{2027, 1 + data[0] % 12};
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  mwv::SpecialDatesBuilder builder(span);
  const std::uint32_t file = builder.AddFile("dates.txt");
  if (mwv::ReadPlainList(text, file, builder)) return 0;
  mwv::CheckDates(std::move(builder).Build());
  return 0;
}
