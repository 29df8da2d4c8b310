#pragma once

#include <string>

namespace mwv::testing_support {

// Names each row of a parameterised test after its `name`, so test listings
// say what the row shows:
//   INSTANTIATE_TEST_SUITE_P(Years, ListTest, ::testing::ValuesIn(kRows), RowName());
struct RowName {
  template <typename ParamInfo>
  std::string operator()(const ParamInfo& info) const {
    return info.param.name;
  }
};

}  // namespace mwv::testing_support
