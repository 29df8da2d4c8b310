#include "utf8_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace mwv {
namespace {

constexpr std::size_t kMalformed = 0;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed character at the front of `text` that is not
// a control character, or kMalformed.
std::size_t PlainCharacterLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80) return lead >= 0x20 && lead != 0x7F ? 1 : kMalformed;
  std::size_t length = 0;
  // The bounds of the second byte exclude overlong forms, surrogates and
  // values past U+10FFFF.
  unsigned char secondLow = 0x80;
  unsigned char secondHigh = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    if (lead == 0xC2) secondLow = 0xA0;  // U+0080..U+009F are the C1 controls
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) secondLow = 0xA0;
    if (lead == 0xED) secondHigh = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) secondLow = 0x90;
    if (lead == 0xF4) secondHigh = 0x8F;
  } else {
    return kMalformed;
  }
  if (text.size() < length) return kMalformed;
  const auto second = static_cast<unsigned char>(text[1]);
  if (second < secondLow || second > secondHigh) return kMalformed;
  for (std::size_t i = 2; i < length; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(text[i]))) return kMalformed;
  }
  return length;
}

// Length of the sequence starting at text[i] and its code point; 0 when malformed.
std::size_t DecodeOne(std::string_view text, std::size_t i, char32_t& codePoint) {
  const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  }
  std::size_t length = 0;
  char32_t minimum = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    minimum = 0x80;
    codePoint = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    minimum = 0x800;
    codePoint = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    minimum = 0x10000;
    codePoint = lead & 0x07u;
  } else {
    return 0;
  }
  if (text.size() - i < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char next = byte(i + k);
    if ((next & 0xC0u) != 0x80u) return 0;
    codePoint = (codePoint << 6) | (next & 0x3Fu);
  }
  if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
  return length;
}

bool IsControl(char32_t codePoint) { return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F); }

}  // namespace

bool IsPlainText(std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = PlainCharacterLength(text);
    if (length == kMalformed) return false;
    text.remove_prefix(length);
  }
  return true;
}

bool IsSingleSeparatorCharacter(std::string_view text) {
  return !text.empty() && PlainCharacterLength(text) == text.size();
}

std::optional<std::size_t> FirstMalformedUtf8(std::string_view text) {
  char32_t codePoint = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = DecodeOne(text, i, codePoint);
    if (length == 0) return i;
    i += length;
  }
  return std::nullopt;
}

std::optional<char32_t> FirstControlCharacter(std::string_view text) {
  char32_t codePoint = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = DecodeOne(text, i, codePoint);
    if (length == 0) return std::nullopt;  // callers check the encoding first
    if (IsControl(codePoint)) return codePoint;
    i += length;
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
  char32_t codePoint = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (shown.size() >= kLongest) return shown + "...";
    const std::size_t length = DecodeOne(text, i, codePoint);
    if (length == 0 || IsControl(codePoint)) {
      shown += '?';
      i += length == 0 ? 1 : length;
    } else {
      shown.append(text.substr(i, length));
      i += length;
    }
  }
  return shown;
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
