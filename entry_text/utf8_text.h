#pragma once

#include <string_view>

namespace mwv {

// Plain text as every file format can hold it: well-formed UTF-8 (no cut-off,
// overlong or surrogate sequence, nothing past U+10FFFF) with no control
// character, neither C0 (U+0000..U+001F), DEL (U+007F) nor C1 (U+0080..U+009F).
// A control character would break a text outline's lines, or show as nothing.
bool IsPlainText(std::string_view text);

// Exactly one character of plain text, as a date separator must be.
bool IsSingleSeparatorCharacter(std::string_view text);

}  // namespace mwv
