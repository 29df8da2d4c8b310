// iCalendar content lines: unfolding, and a line's name, parameters and value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mwv::ical {

// NAME;PARAM=VALUE:VALUE split at the first colon outside quotes.
struct LineParts {
  std::string_view name;
  std::string_view parameters;  // from the first ';', empty when none
  std::string_view value;
  bool hasColon = false;
};

LineParts SplitLine(std::string_view line);

// A component or property name: letters, digits and hyphens.
bool IsName(std::string_view name);

std::string AsciiUppercase(std::string_view text);

// A file's content lines, unfolded, each with the line of the file it starts on.
class ContentLines {
 public:
  // Unfolds text; returns the number of the first line holding a zero byte, if any.
  std::optional<std::uint32_t> Unfold(std::string_view text);

  std::size_t Size() const { return lines_.size(); }
  std::string_view operator[](std::size_t i) const {
    return std::string_view(unfolded_).substr(lines_[i].offset, lines_[i].length);
  }
  std::uint32_t LineNumber(std::size_t i) const { return lines_[i].line; }

 private:
  struct LineRef {
    std::size_t offset;
    std::size_t length;
    std::uint32_t line;
  };
  std::string unfolded_;
  std::vector<LineRef> lines_;
};

}  // namespace mwv::ical
