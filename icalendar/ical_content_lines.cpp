#include "ical_content_lines.h"

#include <algorithm>

#include "ascii_text.h"
#include "text_lines.h"

namespace mwv::ical {

LineParts SplitLine(std::string_view line) {
  LineParts parts;
  const std::size_t nameEnd = std::min(line.find_first_of(";:"), line.size());
  parts.name = line.substr(0, nameEnd);
  bool quoted = false;
  for (std::size_t i = nameEnd; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == ':' && !quoted) {
      parts.parameters = line.substr(nameEnd, i - nameEnd);
      parts.value = line.substr(i + 1);
      parts.hasColon = true;
      return parts;
    }
  }
  parts.parameters = line.substr(nameEnd);
  return parts;
}

bool IsName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
  });
}

std::string AsciiUppercase(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), AsciiUpper);
  return upper;
}

std::optional<std::uint32_t> ContentLines::Unfold(std::string_view text) {
  text = WithoutByteOrderMark(text);
  unfolded_.reserve(text.size());
  std::uint32_t lineNumber = 0;
  while (!text.empty()) {
    const std::string_view line = TakeLine(text);
    ++lineNumber;
    if (line.find('\0') != std::string_view::npos) return lineNumber;
    // A line that starts with a blank or tab continues the one before it.
    if ((line.starts_with(' ') || line.starts_with('\t')) && !lines_.empty()) {
      unfolded_.append(line.substr(1));
      lines_.back().length += line.size() - 1;
    } else {
      lines_.push_back(LineRef{unfolded_.size(), line.size(), lineNumber});
      unfolded_.append(line);
    }
  }
  return std::nullopt;
}

}  // namespace mwv::ical
