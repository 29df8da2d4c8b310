#include "utf8_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace mwv {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

bool IsControl(char32_t codePoint) { return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F); }

// The length of the well-formed character at the front of `text` that is not
// a control character, or 0.
std::size_t PlainCharacterLength(std::string_view text) {
  const Utf8Character character = DecodeUtf8(text);
  return character.length != 0 && !IsControl(character.codePoint) ? character.length : 0;
}

}  // namespace

Utf8Character DecodeUtf8(std::string_view text) {
  if (text.empty()) return {};
  const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  // The lead byte gives the length, its payload bits and the least code
  // point that needs that length.
  std::size_t length = 0;
  char32_t codePoint = 0;
  char32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1Fu;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0Fu;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07u;
    least = 0x10000;
  } else {
    return {};
  }
  if (text.size() < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuation(byte(i))) return {};
    codePoint = (codePoint << 6) | (byte(i) & 0x3Fu);
  }
  if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return {};
  return {codePoint, length};
}

bool IsPlainText(std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = PlainCharacterLength(text);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

bool IsSingleSeparatorCharacter(std::string_view text) {
  return !text.empty() && PlainCharacterLength(text) == text.size();
}

std::optional<std::size_t> FirstMalformedUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = DecodeUtf8(text.substr(i)).length;
    if (length == 0) return i;
    i += length;
  }
  return std::nullopt;
}

std::optional<char32_t> FirstControlCharacter(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Character character = DecodeUtf8(text.substr(i));
    if (character.length == 0) return std::nullopt;  // callers check the encoding first
    if (IsControl(character.codePoint)) return character.codePoint;
    i += character.length;
  }
  return std::nullopt;
}

std::string CodePointName(char32_t codePoint) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
  return name;
}

std::string ShownSafely(std::string_view text) {
  constexpr std::size_t kLongest = 100;
  std::string shown;
  for (std::size_t i = 0; i < text.size();) {
    if (shown.size() >= kLongest) return shown + "...";
    const Utf8Character character = DecodeUtf8(text.substr(i));
    if (character.length == 0 || IsControl(character.codePoint)) {
      shown += '?';
      i += character.length == 0 ? 1 : character.length;
    } else {
      shown.append(text.substr(i, character.length));
      i += character.length;
    }
  }
  return shown;
}

std::string Quoted(std::string_view text) {
  constexpr std::size_t kLongest = 100;
  std::string quoted = "'";
  std::size_t i = 0;
  while (i < text.size() && i < kLongest) {
    const Utf8Character character = DecodeUtf8(text.substr(i));
    if (character.length == 0 || IsControl(character.codePoint)) {
      const std::size_t length = character.length == 0 ? 1 : character.length;
      for (const char byte : text.substr(i, length)) {
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(byte)));
        quoted += escaped;
      }
      i += length;
    } else {
      quoted.append(text.substr(i, character.length));
      i += character.length;
    }
  }
  quoted += i < text.size() ? "'..." : "'";
  return quoted;
}

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string_view CutAtCharacterBoundary(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t end = limit;
  while (end > 0 && IsContinuation(static_cast<unsigned char>(text[end]))) --end;
  return text.substr(0, end);
}

}  // namespace mwv
