#pragma once

#include <optional>
#include <string_view>

namespace mwv {

// The year box's text as the window holds it (UTF-16), without the toolkit.

// An ASCII digit or sign. Other scripts' digits are refused: the text is read
// with these alone.
constexpr bool IsYearDigitOrSign(char16_t character) {
  return (character >= u'0' && character <= u'9') || character == u'+' || character == u'-';
}

// The text read as a decimal whole number with an optional sign; nothing for
// any other text (empty, a lone sign, too large for an int).
std::optional<int> ParseYearText(std::u16string_view text);

}  // namespace mwv
