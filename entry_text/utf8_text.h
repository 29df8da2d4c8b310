#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mwv {

// Plain text as every file format can hold it: well-formed UTF-8 (no cut-off,
// overlong or surrogate sequence, nothing past U+10FFFF) with no control
// character, neither C0 (U+0000..U+001F), DEL (U+007F) nor C1 (U+0080..U+009F).
// A control character would break a text outline's lines, or show as nothing.
bool IsPlainText(std::string_view text);

// Exactly one character of plain text, as a date separator must be.
bool IsSingleSeparatorCharacter(std::string_view text);

// The character at the front of UTF-8 text: its code point and its length
// in bytes. Length 0 when the text is empty or does not start with a
// well-formed sequence (cut off, overlong, a surrogate, past U+10FFFF); the
// program's writers then put U+FFFD for that one byte and go on.
struct Utf8Character {
  char32_t codePoint = 0;
  std::size_t length = 0;
};
Utf8Character DecodeUtf8(std::string_view text);

// Where text stops being well-formed UTF-8 (overlong forms, surrogates and
// code points above U+10FFFF count as malformed), or nothing when it is.
std::optional<std::size_t> FirstMalformedUtf8(std::string_view text);

// The first control character (U+0000..U+001F, U+007F..U+009F) of
// well-formed UTF-8 text, as its code point, or nothing.
std::optional<char32_t> FirstControlCharacter(std::string_view text);

// "U+0009".
std::string CodePointName(char32_t codePoint);

// Text from a file as it may be shown in a message: control characters and
// malformed bytes become '?', and it is cut to about 100 bytes, so a hostile
// file cannot send escape sequences to a terminal.
std::string ShownSafely(std::string_view text);

// Text from outside in single quotes, as a message names it ('A5x'):
// well-formed UTF-8 as it is but for control characters, which could move a
// terminal's cursor, and malformed bytes, each byte of them as \xNN; more
// than about 100 bytes are cut short, "..." after the quote.
std::string Quoted(std::string_view text);

// Text without leading and trailing blanks and tabs.
std::string_view TrimBlanks(std::string_view text);

// The longest start of well-formed UTF-8 `text` of at most `limit` bytes that
// ends on a character boundary.
std::string_view CutAtCharacterBoundary(std::string_view text, std::size_t limit);

}  // namespace mwv
