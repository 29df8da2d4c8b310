// The year box's text (UTF-16, two bytes a character): read only as an ASCII
// signed whole number, exactly as std::from_chars reads it.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz_input.h"
#include "year_text.h"

namespace {

std::optional<int> Expected(const std::u16string& text) {
  std::string ascii;
  for (const char16_t c : text) {
    if (c > 0x7F) return std::nullopt;
    ascii += static_cast<char>(c);
  }
  std::string_view digits = ascii;
  // from_chars takes a '-' but not a '+'; neither may be followed by another sign.
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
    if (!digits.empty() && digits.front() == '-') return std::nullopt;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::u16string text;
  for (std::size_t i = 0; i + 1 < size; i += 2) text += static_cast<char16_t>(data[i] | data[i + 1] << 8);
  const std::optional<int> year = mwv::ParseYearText(text);
  MWV_FUZZ_CHECK(year == Expected(text), std::to_string(year.value_or(0)));
  if (year) {
    for (const char16_t c : text) MWV_FUZZ_CHECK(mwv::IsYearDigitOrSign(c), "a character the box refuses");
  }
  return 0;
}
