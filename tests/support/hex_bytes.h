#pragma once

#include <string>
#include <string_view>

namespace mwv::testing_support {

// Bytes as upper-case hex pairs with a blank between: "9F 32 00".
inline std::string Hex(std::string_view bytes) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string text;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (!text.empty()) text += ' ';
    text += digits[byte >> 4];
    text += digits[byte & 0xF];
  }
  return text;
}

}  // namespace mwv::testing_support
