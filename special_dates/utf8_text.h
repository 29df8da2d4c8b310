#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mwv {

// Where text stops being well-formed UTF-8 (overlong forms, surrogates and
// code points above U+10FFFF count as malformed), or nothing when it is.
std::optional<std::size_t> FirstMalformedUtf8(std::string_view text);

// The first control character (U+0000..U+001F, U+007F..U+009F) of
// well-formed UTF-8 text, as its code point, or nothing.
std::optional<char32_t> FirstControlCharacter(std::string_view text);

// "U+0009".
std::string CodePointName(char32_t codePoint);

// Text from a file as it may be shown in a message: control characters and
// malformed bytes become '?', and it is cut to about 100 bytes.
std::string ShownSafely(std::string_view text);

// Text without leading and trailing blanks and tabs.
std::string_view TrimBlanks(std::string_view text);

}  // namespace mwv
