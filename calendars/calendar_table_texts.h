// The tables in data/, built into the module (calendar_table_texts.cpp is
// written by CMake from them).
#pragma once

#include <string_view>

namespace mwv {

extern const std::string_view kHebrewTable;
extern const std::string_view kUmmAlQuraTable;
extern const std::string_view kChineseTable;
extern const std::string_view kDangiTable;

}  // namespace mwv
