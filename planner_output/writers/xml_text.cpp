#include "xml_text.h"

#include <array>
#include <cstdint>

#include "byte_scan.h"
#include "utf8_text.h"

namespace mwv {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

// What each ASCII byte becomes; an empty view keeps the byte.
using AsciiEscapes = std::array<std::string_view, 128>;

constexpr AsciiEscapes XmlEscapes() {
  AsciiEscapes escapes{};
  escapes['&'] = "&amp;";
  escapes['<'] = "&lt;";
  escapes['>'] = "&gt;";
  escapes['"'] = "&quot;";
  escapes['\t'] = "&#9;";
  escapes['\n'] = "&#10;";
  escapes['\r'] = "&#13;";
  return escapes;
}

// HTML first (& < >), then XML on the result (& again, and ").
constexpr AsciiEscapes HtmlInXmlEscapes() {
  AsciiEscapes escapes = XmlEscapes();
  escapes['&'] = "&amp;amp;";
  escapes['<'] = "&amp;lt;";
  escapes['>'] = "&amp;gt;";
  return escapes;
}

constexpr AsciiEscapes kXmlEscapes = XmlEscapes();
constexpr AsciiEscapes kHtmlInXmlEscapes = HtmlInXmlEscapes();

// The copying loop stops at anything escaped, any control character and any
// byte beyond ASCII.
constexpr StopBytes StopsFor(const AsciiEscapes& escapes) {
  StopBytes stops{};
  for (std::size_t byte = 0; byte < 256; ++byte) {
    stops[byte] = byte < 0x20 || byte >= 0x80 || !escapes[byte].empty();
  }
  return stops;
}

constexpr StopBytes kXmlStops = StopsFor(kXmlEscapes);
constexpr StopBytes kHtmlInXmlStops = StopsFor(kHtmlInXmlEscapes);

// Characters XML 1.0 allows beyond ASCII.
bool IsXmlCharacter(char32_t codePoint) { return codePoint != 0xFFFE && codePoint != 0xFFFF; }

void AppendReference(std::string& out, char32_t codePoint) {
  constexpr std::string_view digits = "0123456789abcdef";
  char text[12];
  std::size_t length = 0;
  for (char32_t rest = codePoint; rest != 0; rest >>= 4) text[length++] = digits[rest & 0xF];
  out.append("&#x");
  while (length > 0) out.push_back(text[--length]);
  out.push_back(';');
}

void AppendCharacter(std::string& out, std::string_view sequence, char32_t codePoint, NonAscii nonAscii) {
  if (nonAscii == NonAscii::AsReferences) {
    AppendReference(out, codePoint);
  } else {
    out.append(sequence);
  }
}

// The text from its first stop on, which `at` is; what comes before it is plain.
[[gnu::noinline]] void AppendEscapedFrom(std::string& out, std::string_view text, std::size_t at,
                                         const AsciiEscapes& escapes, const StopBytes& stops, NonAscii nonAscii) {
  std::size_t copied = 0;  // text before it is in `out`
  for (; at < text.size(); at = NextStop(text, at, stops)) {
    const auto byte = static_cast<unsigned char>(text[at]);
    out.append(text.data() + copied, at - copied);
    if (byte < 0x80) {
      if (!escapes[byte].empty()) {
        out.append(escapes[byte]);
      } else {
        AppendCharacter(out, kReplacementCharacter, 0xFFFD, nonAscii);
      }
      ++at;
    } else {
      const Utf8Character decoded = DecodeUtf8(text.substr(at));
      if (decoded.length == 0 || !IsXmlCharacter(decoded.codePoint)) {
        AppendCharacter(out, kReplacementCharacter, 0xFFFD, nonAscii);
        at += decoded.length == 0 ? 1 : decoded.length;
      } else {
        AppendCharacter(out, text.substr(at, decoded.length), decoded.codePoint, nonAscii);
        at += decoded.length;
      }
    }
    copied = at;
  }
  out.append(text.data() + copied, text.size() - copied);
}

void AppendEscaped(std::string& out, std::string_view text, const AsciiEscapes& escapes, const StopBytes& stops,
                   NonAscii nonAscii) {
  // Most texts hold nothing to escape: one scan, one copy.
  const std::size_t first = NextStop(text, 0, stops);
  if (first == text.size()) {
    out.append(text);
    return;
  }
  AppendEscapedFrom(out, text, first, escapes, stops, nonAscii);
}

}  // namespace

void AppendXmlAttributeText(std::string& out, std::string_view text, NonAscii nonAscii) {
  AppendEscaped(out, text, kXmlEscapes, kXmlStops, nonAscii);
}

void AppendHtmlInXmlAttribute(std::string& out, std::string_view text) {
  AppendEscaped(out, text, kHtmlInXmlEscapes, kHtmlInXmlStops, NonAscii::AsUtf8);
}

bool IsXmlText(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
      if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') return false;
      ++at;
      continue;
    }
    const Utf8Character decoded = DecodeUtf8(text.substr(at));
    if (decoded.length == 0 || !IsXmlCharacter(decoded.codePoint)) return false;
    at += decoded.length;
  }
  return true;
}

}  // namespace mwv
