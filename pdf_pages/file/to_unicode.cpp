#include "to_unicode.h"

#include <glib.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "text_encoding.h"

namespace mwv::pdf {
namespace {

// Alphabetic presentation forms (Latin, Armenian and Hebrew ligatures) and
// Arabic presentation forms A and B.
bool IsPresentationForm(char32_t c) { return (c >= 0xFB00 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF); }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// UTF-16BE written in hex as a CMap's destination, or nothing if it is not.
std::optional<std::u32string> CodePoints(std::string_view hex) {
  if (hex.size() % 4 != 0 || hex.empty()) return std::nullopt;
  std::vector<unsigned> units;
  for (std::size_t i = 0; i < hex.size(); i += 4) {
    unsigned unit = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const int digit = HexDigit(hex[i + k]);
      if (digit < 0) return std::nullopt;
      unit = unit << 4 | static_cast<unsigned>(digit);
    }
    units.push_back(unit);
  }
  std::u32string points;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (units[i] >= 0xD800 && units[i] <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      points.push_back(static_cast<char32_t>(0x10000 + ((units[i] - 0xD800) << 10) + (units[i + 1] - 0xDC00)));
      ++i;
    } else {
      points.push_back(static_cast<char32_t>(units[i]));
    }
  }
  return points;
}

// The letters of a text with presentation forms, in UTF-16BE hex.
std::optional<std::string> LettersHex(const std::u32string& points) {
  std::string utf8;
  for (const char32_t c : points) {
    char bytes[6];
    utf8.append(bytes, static_cast<std::size_t>(g_unichar_to_utf8(static_cast<gunichar>(c), bytes)));
  }
  const std::unique_ptr<gchar, decltype(&g_free)> normal(
      g_utf8_normalize(utf8.data(), static_cast<gssize>(utf8.size()), G_NORMALIZE_NFKC), g_free);
  if (!normal) return std::nullopt;
  std::string hex;
  for (const gchar* at = normal.get(); *at != '\0'; at = g_utf8_next_char(at)) {
    AppendUtf16BeHex(hex, static_cast<char32_t>(g_utf8_get_char(at)), HexDigits::Lower);
  }
  if (hex.empty()) return std::nullopt;
  return hex;
}

}  // namespace

std::optional<std::string> WithLettersForPresentationForms(std::string_view cmap) {
  std::string out;
  bool changed = false;
  std::size_t copied = 0;
  // Each "<source> <destination>" pair of a bfchar section.
  for (std::size_t section = cmap.find("beginbfchar"); section != std::string_view::npos;
       section = cmap.find("beginbfchar", section)) {
    const std::size_t end = cmap.find("endbfchar", section);
    if (end == std::string_view::npos) break;
    std::size_t at = section + 11;
    for (;;) {
      const std::size_t source = cmap.find('<', at);
      if (source == std::string_view::npos || source > end) break;
      const std::size_t sourceEnd = cmap.find('>', source);
      const std::size_t destination = cmap.find('<', sourceEnd);
      const std::size_t destinationEnd =
          destination == std::string_view::npos ? destination : cmap.find('>', destination);
      if (destinationEnd == std::string_view::npos || destinationEnd > end) break;
      at = destinationEnd + 1;
      const std::string_view hex = cmap.substr(destination + 1, destinationEnd - destination - 1);
      const std::optional<std::u32string> points = CodePoints(hex);
      if (!points || std::none_of(points->begin(), points->end(), IsPresentationForm)) continue;
      const std::optional<std::string> letters = LettersHex(*points);
      if (!letters) continue;
      out.append(cmap.substr(copied, destination + 1 - copied));
      out += *letters;
      copied = destinationEnd;
      changed = true;
    }
    section = end;
  }
  if (!changed) return std::nullopt;
  out.append(cmap.substr(copied));
  return out;
}

}  // namespace mwv::pdf
