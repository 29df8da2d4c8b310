#pragma once

#include <span>
#include <string_view>

namespace mwv {

// Where the year walk finds the special dates of each day; it parses nothing
// itself. Texts are single lines that fit the format being written.
class DayEvents {
 public:
  virtual ~DayEvents() = default;
  // The texts of a day's special dates, in the order they are shown.
  virtual std::span<const std::string_view> On(int year, int month, int day) const = 0;
};

}  // namespace mwv
