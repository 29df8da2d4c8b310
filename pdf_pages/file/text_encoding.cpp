#include "text_encoding.h"

#include <algorithm>

#include "utf8_text.h"

namespace mwv::pdf {
namespace {

void AppendUnit(std::string& out, unsigned unit, HexDigits digits) {
  static constexpr char kUpper[] = "0123456789ABCDEF";
  static constexpr char kLower[] = "0123456789abcdef";
  const char* const set = digits == HexDigits::Upper ? kUpper : kLower;
  for (int shift = 12; shift >= 0; shift -= 4) out += set[(unit >> shift) & 15];
}

}  // namespace

void AppendUtf16BeHex(std::string& out, char32_t codePoint, HexDigits digits) {
  if (codePoint >= 0x10000) {
    const char32_t rest = codePoint - 0x10000;
    AppendUnit(out, 0xD800 + static_cast<unsigned>(rest >> 10), digits);
    AppendUnit(out, 0xDC00 + static_cast<unsigned>(rest & 0x3FF), digits);
  } else {
    AppendUnit(out, static_cast<unsigned>(codePoint), digits);
  }
}

std::string TextString(std::string_view utf8) {
  const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
  std::string out;
  if (ascii) {
    out.reserve(utf8.size() + 2);
    out += '(';
    for (const char c : utf8) {
      if (c == '(' || c == ')' || c == '\\') out += '\\';
      out += c;
    }
    out += ')';
    return out;
  }
  out.reserve(4 * utf8.size() + 6);
  out += "<FEFF";
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Character character = DecodeUtf8(utf8.substr(at));
    AppendUtf16BeHex(out, character.length == 0 ? U'\uFFFD' : character.codePoint, HexDigits::Upper);
    at += character.length == 0 ? 1 : character.length;
  }
  out += '>';
  return out;
}

}  // namespace mwv::pdf
