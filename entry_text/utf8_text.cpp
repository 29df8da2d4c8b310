#include "utf8_text.h"

#include <cstddef>
#include <cstdint>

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

}  // namespace mwv
