#pragma once

#include <deque>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "day_events.h"

namespace mwv::testing_support {

// Special dates held in memory, as a dates file would give them.
class FakeDayEvents final : public DayEvents {
 public:
  FakeDayEvents& Add(int year, int month, int day, std::string text) {
    // A deque never moves its elements, so the views stay valid.
    days_[{year, month, day}].push_back(texts_.emplace_back(std::move(text)));
    return *this;
  }
  std::span<const std::string_view> On(int year, int month, int day) const override {
    const auto found = days_.find({year, month, day});
    return found == days_.end() ? std::span<const std::string_view>() : std::span(found->second);
  }

 private:
  std::deque<std::string> texts_;
  std::map<std::tuple<int, int, int>, std::vector<std::string_view>> days_;
};

}  // namespace mwv::testing_support
