#include "date_separator.h"

#include <langinfo.h>

#include "utf8_text.h"

namespace mwv {
namespace {

// Skips one conversion ("%d", "%-m", "%Ey", "%02d") starting at a '%'; returns
// the conversion letter's index, or npos when the format ends inside it.
std::size_t ConversionLetter(std::string_view format, std::size_t percent) {
  std::size_t i = percent + 1;
  while (i < format.size() && std::string_view("-_0^#").find(format[i]) != std::string_view::npos) ++i;
  while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;
  if (i < format.size() && (format[i] == 'E' || format[i] == 'O')) ++i;
  return i < format.size() ? i : std::string_view::npos;
}

}  // namespace

std::string SeparatorOrSlash(std::string_view candidate) {
  return IsSingleSeparatorCharacter(candidate) ? std::string(candidate) : "/";
}

std::string SeparatorOfDateFormat(std::string_view format) {
  const std::size_t first = format.find('%');
  if (first == std::string_view::npos) return {};
  const std::size_t letter = ConversionLetter(format, first);
  if (letter == std::string_view::npos) return {};
  // Shorthands that stand for a whole date.
  if (format[letter] == 'D') return "/";
  if (format[letter] == 'F') return "-";
  const std::size_t next = format.find('%', letter + 1);
  if (next == std::string_view::npos) return {};
  return std::string(format.substr(letter + 1, next - letter - 1));
}

std::string LocaleDateSeparator::DateSeparator() const {
  const char* format = nl_langinfo(D_FMT);
  return SeparatorOrSlash(SeparatorOfDateFormat(format != nullptr ? format : ""));
}

}  // namespace mwv
