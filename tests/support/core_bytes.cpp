#include "core_bytes.h"

#include <stdexcept>

#include "day_entry.h"
#include "memory_sink.h"
#include "year_walk.h"

namespace mwv::testing_support {

std::string CoreBytes(const PlannerChoices& choices, const DateSeparatorSource& separator) {
  DayEntryFormatter formatter(separator);
  MemorySink sink;
  if (const std::optional<std::string> failure = WritePlanner(choices, formatter, sink)) {
    throw std::runtime_error(*failure);
  }
  return sink.Bytes();
}

std::string CoreBytes(const PlannerChoices& choices, const std::string& separator) {
  return CoreBytes(choices, FixedDateSeparator(separator));
}

}  // namespace mwv::testing_support
