// Text as a PDF holds it outside content streams: text strings, and the
// UTF-16BE hex of a ToUnicode CMap.
#pragma once

#include <string>
#include <string_view>

namespace mwv::pdf {

// A text string: ASCII as a literal, anything else as UTF-16BE with its byte
// order mark (each byte that starts no well-formed UTF-8 becomes U+FFFD).
std::string TextString(std::string_view utf8);

// Which hex digits to write: text strings have upper case, cairo's CMaps
// lower case, and each is kept as it has always been written.
enum class HexDigits { Upper, Lower };

// One code point as UTF-16BE in hex: four digits, or eight for a surrogate
// pair beyond the basic plane.
void AppendUtf16BeHex(std::string& out, char32_t codePoint, HexDigits digits);

}  // namespace mwv::pdf
