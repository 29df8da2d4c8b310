#include "outline_readers.h"

#include <cstdint>
#include <vector>

namespace mwv::fuzzing {
namespace {

// Bytes taken from the front of a file; running short sets the error.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : bytes_(bytes) {}
  bool AtEnd() const { return bytes_.empty(); }
  std::uint8_t Byte() {
    if (bytes_.empty()) return Short();
    const auto byte = static_cast<std::uint8_t>(bytes_.front());
    bytes_.remove_prefix(1);
    return byte;
  }
  std::string Text(std::size_t length) {
    if (bytes_.size() < length) {
      Short();
      return {};
    }
    std::string text(bytes_.substr(0, length));
    bytes_.remove_prefix(length);
    return text;
  }
  bool Failed() const { return failed_; }

 private:
  std::uint8_t Short() {
    failed_ = true;
    return 0;
  }
  std::string_view bytes_;
  bool failed_ = false;
};

constexpr std::string_view kZeroWidthSpace = "\xE2\x80\x8B";

void AppendUtf8(std::string& out, char32_t c) {
  const auto byte = [&](char32_t value) { out.push_back(static_cast<char>(value)); };
  if (c < 0x80) {
    byte(c);
  } else if (c < 0x800) {
    byte(0xC0 | (c >> 6));
    byte(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    byte(0xE0 | (c >> 12));
    byte(0x80 | ((c >> 6) & 0x3F));
    byte(0x80 | (c & 0x3F));
  } else {
    byte(0xF0 | (c >> 18));
    byte(0x80 | ((c >> 12) & 0x3F));
    byte(0x80 | ((c >> 6) & 0x3F));
    byte(0x80 | (c & 0x3F));
  }
}

// XML's named and numeric references replaced by their characters; nothing
// when a reference is not one of them.
std::optional<std::string> DecodeReferences(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] != '&') {
      out.push_back(text[at++]);
      continue;
    }
    const std::size_t end = text.find(';', at);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view name = text.substr(at + 1, end - at - 1);
    at = end + 1;
    if (name == "amp") {
      out.push_back('&');
    } else if (name == "lt") {
      out.push_back('<');
    } else if (name == "gt") {
      out.push_back('>');
    } else if (name == "quot") {
      out.push_back('"');
    } else if (name == "apos") {
      out.push_back('\'');
    } else if (name.size() > 1 && name.size() < 9 && name[0] == '#') {
      const bool hex = name[1] == 'x';
      const std::string_view digits = name.substr(hex ? 2 : 1);
      if (digits.empty()) return std::nullopt;
      char32_t code = 0;
      for (const char c : digits) {
        const int value = c >= '0' && c <= '9'          ? c - '0'
                          : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                        : -1;
        if (value < 0) return std::nullopt;
        code = code * (hex ? 16 : 10) + static_cast<char32_t>(value);
      }
      if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
      AppendUtf8(out, code);
    } else {
      return std::nullopt;
    }
  }
  return out;
}

std::optional<Rgb> ColourOf(std::string_view value) {
  if (value.size() != 7 || value[0] != '#') return std::nullopt;
  std::uint8_t parts[3];
  for (std::size_t i = 0; i < 3; ++i) {
    unsigned part = 0;
    for (const char c : value.substr(1 + 2 * i, 2)) {
      if (c >= '0' && c <= '9') {
        part = part * 16 + static_cast<unsigned>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        part = part * 16 + static_cast<unsigned>(c - 'a' + 10);
      } else {
        return std::nullopt;
      }
    }
    parts[i] = static_cast<std::uint8_t>(part);
  }
  return Rgb{parts[0], parts[1], parts[2]};
}

// Elements named `element` nested by their start and end tags, anywhere in
// the bytes; each node's text is its `textAttribute`, decoded `decodings`
// times, and its highlight the colour in `colourAttribute`.
ReadOutline ReadXmlOutline(std::string_view bytes, std::string_view element, std::string_view textAttribute,
                           int decodings, std::string_view colourAttribute) {
  ReadOutline outline;
  const std::string start = "<" + std::string(element) + " ";
  const std::string end = "</" + std::string(element) + ">";
  int open = 0;
  std::size_t at = 0;
  const auto fail = [&](std::string error) {
    outline.error = std::move(error);
    return outline;
  };
  for (;;) {
    const std::size_t startAt = bytes.find(start, at);
    const std::size_t endAt = bytes.find(end, at);
    if (startAt == std::string_view::npos && endAt == std::string_view::npos) break;
    if (endAt < startAt) {
      if (open == 0) return fail("an end tag with nothing open");
      --open;
      at = endAt + end.size();
      continue;
    }
    ReadNode node{open, {}, std::nullopt};
    bool hasText = false;
    at = startAt + start.size();
    for (;;) {
      while (at < bytes.size() && bytes[at] == ' ') ++at;
      const std::string_view rest = bytes.substr(at);
      if (rest.starts_with("/>")) {
        at += 2;
        break;
      }
      if (rest.starts_with(">")) {
        at += 1;
        ++open;
        break;
      }
      const std::size_t equals = bytes.find("=\"", at);
      if (equals == std::string_view::npos) return fail("an attribute without a value");
      const std::size_t quote = bytes.find('"', equals + 2);
      if (quote == std::string_view::npos) return fail("an attribute value without its end");
      const std::string_view name = bytes.substr(at, equals - at);
      const std::string_view value = bytes.substr(equals + 2, quote - equals - 2);
      at = quote + 1;
      if (value.find('<') != std::string_view::npos) return fail("a '<' in an attribute value");
      if (name == textAttribute) {
        std::optional<std::string> text(value);
        for (int i = 0; i < decodings && text; ++i) text = DecodeReferences(*text);
        if (!text) return fail("an unknown reference in " + std::string(value));
        node.text = std::move(*text);
        hasText = true;
      } else if (name == colourAttribute) {
        node.highlight = ColourOf(value);
        if (!node.highlight) return fail("a colour of " + std::string(value));
      }
    }
    if (!hasText) return fail("a node without its text");
    outline.nodes.push_back(std::move(node));
  }
  if (open != 0) return fail("nodes left open");
  return outline;
}

// The file's lines, without their LF; none may lack it.
std::optional<std::vector<std::string_view>> LinesOf(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    lines.push_back(bytes.substr(0, end));
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

// CommonMark's backslash escapes and the blank written as a reference
// undone; nothing when a character that may be markup stands unescaped.
std::optional<std::string> UnescapeMarkdown(std::string_view text) {
  constexpr std::string_view kBlank = "&#32;";
  constexpr std::string_view kMarkup = "\\`*_[]<>&#~$";
  std::string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\\') {
      if (++at == text.size()) return std::nullopt;
      out.push_back(text[at]);
    } else if (text.substr(at).starts_with(kBlank)) {
      out.push_back(' ');
      at += kBlank.size() - 1;
    } else if (kMarkup.find(text[at]) != std::string_view::npos) {
      return std::nullopt;  // the writer escapes every one of these
    } else if ((at == 0 || at + 1 == text.size()) && text[at] == ' ') {
      return std::nullopt;  // a blank at an edge, which CommonMark would drop
    } else {
      out.push_back(text[at]);
    }
  }
  return out;
}

}  // namespace

std::string WithoutZeroWidthSpaces(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    if (text.substr(at).starts_with(kZeroWidthSpace)) {
      at += kZeroWidthSpace.size();
    } else {
      out.push_back(text[at++]);
    }
  }
  return out;
}

ReadOutline ReadOpml(std::string_view bytes) { return ReadXmlOutline(bytes, "outline", "text", 2, {}); }

ReadOutline ReadMindMap(std::string_view bytes) { return ReadXmlOutline(bytes, "node", "TEXT", 1, "BACKGROUND_COLOR"); }

ReadOutline ReadOrgOutline(std::string_view bytes) {
  ReadOutline outline;
  const std::optional<std::vector<std::string_view>> lines = LinesOf(bytes);
  if (!lines) {
    outline.error = "a line without LF";
    return outline;
  }
  for (std::string_view line : *lines) {
    const std::size_t stars = line.find_first_not_of('*');
    if (stars == 0 || stars > 4 || stars == std::string_view::npos || line[stars] != ' ') {
      outline.error = "not a headline: " + std::string(line);
      return outline;
    }
    line.remove_prefix(stars + 1);
    constexpr std::string_view kTag = " :highlight:";
    if (stars == 3 && line.ends_with(kTag)) line.remove_suffix(kTag.size());
    outline.nodes.push_back({static_cast<int>(stars) - 1, std::string(line), std::nullopt});
  }
  return outline;
}

ReadOutline ReadMarkdown(std::string_view bytes) {
  ReadOutline outline;
  const std::optional<std::vector<std::string_view>> lines = LinesOf(bytes);
  if (!lines) {
    outline.error = "a line without LF";
    return outline;
  }
  constexpr std::pair<std::string_view, int> kStarts[] = {{"# ", 0}, {"## ", 1}, {"- ", 2}, {"  - ", 3}};
  for (std::string_view line : *lines) {
    if (line.empty()) continue;
    // An empty item is its mark alone.
    if (line == "-" || line == "  -") {
      outline.nodes.push_back({line == "-" ? 2 : 3, {}, std::nullopt});
      continue;
    }
    int depth = -1;
    for (const auto& [start, startDepth] : kStarts) {
      if (line.starts_with(start)) {
        depth = startDepth;
        line.remove_prefix(start.size());
        break;
      }
    }
    if (depth < 0) {
      outline.error = "not a heading or an item: " + std::string(line);
      return outline;
    }
    // Every '*' of a text is escaped, so only bold starts with two.
    if (depth == 2 && line.size() >= 4 && line.starts_with("**") && line.ends_with("**")) {
      line = line.substr(2, line.size() - 4);
    }
    const std::optional<std::string> text = UnescapeMarkdown(line);
    if (!text) {
      outline.error = "a stray escape in " + std::string(line);
      return outline;
    }
    outline.nodes.push_back({depth, *text, std::nullopt});
  }
  return outline;
}

ReadOutline ReadTextOutline(std::string_view bytes) {
  ReadOutline outline;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find("\r\n");
    if (end == std::string_view::npos) {
      outline.error = "a line without CR LF";
      return outline;
    }
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end + 2);
    int depth = 0;
    while (!line.empty() && line.front() == '\t') {
      ++depth;
      line.remove_prefix(1);
    }
    outline.nodes.push_back({depth, std::string(line), std::nullopt});
  }
  return outline;
}

ReadOutline ReadModelFile(std::string_view bytes, bool dayOnlyLayout) {
  ReadOutline outline;
  Cursor cursor(bytes);
  if (cursor.Text(3) != std::string("\x9F\x32\x00", 3)) {
    outline.error = "no signature";
    return outline;
  }
  const std::uint8_t titleLength = cursor.Byte();
  outline.nodes.push_back({0, cursor.Text(titleLength), std::nullopt});
  int depth = 0;
  for (;;) {
    const std::uint8_t step = cursor.Byte();
    if (cursor.Failed()) {
      outline.error = "no closing byte";
      return outline;
    }
    if (step == 0x02) break;
    // A signed step: one level deeper at most, any number of levels up.
    const int signedStep = step < 0x80 ? step : step - 0x100;
    if (signedStep > 1 || depth + signedStep < 1 || depth + signedStep > 3) {
      outline.error = "a level step of " + std::to_string(step) + " at depth " + std::to_string(depth);
      return outline;
    }
    depth += signedStep;
    ReadNode node{depth, {}, std::nullopt};
    std::uint8_t length = cursor.Byte();
    // Only days carry an attribute, so a month's length may be 0x81.
    if (depth == 2 && length == 0x81) {
      const std::string attribute = cursor.Text(8);
      if (attribute.size() == 8) {
        if (attribute.substr(0, 4) != std::string(4, '\0') || attribute[7] != '\0') {
          outline.error = "a highlight attribute with stray bytes";
          return outline;
        }
        node.highlight = Rgb{static_cast<std::uint8_t>(attribute[4]), static_cast<std::uint8_t>(attribute[5]),
                             static_cast<std::uint8_t>(attribute[6])};
      }
      length = cursor.Byte();
    }
    if (depth == 2 && dayOnlyLayout && cursor.Byte() != 0) {
      outline.error = "no zero byte after a day's length";
      return outline;
    }
    node.text = cursor.Text(length);
    if (cursor.Failed()) {
      outline.error = "a record cut short";
      return outline;
    }
    outline.nodes.push_back(std::move(node));
  }
  if (!cursor.AtEnd()) outline.error = "bytes after the closing byte";
  return outline;
}

}  // namespace mwv::fuzzing
