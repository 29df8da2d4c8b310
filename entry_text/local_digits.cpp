#include "local_digits.h"

#include <algorithm>
#include <charconv>

namespace mwv {

bool HasLatinDigits(const CalendarNames& names) { return names.digits == kLatinDigits; }

void AppendLocalDigits(std::string& out, std::string_view text, const CalendarNames& names) {
  if (HasLatinDigits(names)) {
    out.append(text);
    return;
  }
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      out.append(names.digits[static_cast<std::size_t>(c - '0')]);
    } else {
      out.push_back(c);
    }
  }
}

std::string LocalDigits(std::string_view text, const CalendarNames& names) {
  std::string out;
  AppendLocalDigits(out, text, names);
  return out;
}

std::string NumberText(long long value, const CalendarNames& names, int minimumDigits) {
  // A sign, twenty zeros asked for and the 19 digits of a long long fit.
  std::array<char, 48> ascii{};
  char* first = ascii.data() + 1;
  const std::to_chars_result written = std::to_chars(first, ascii.data() + ascii.size(), value);
  std::string_view text(first, static_cast<std::size_t>(written.ptr - first));
  const bool negative = value < 0;
  const std::size_t digits = text.size() - (negative ? 1 : 0);
  const auto wanted = static_cast<std::size_t>(std::clamp(minimumDigits, 1, 20));
  std::string padded;
  if (negative) padded.push_back('-');
  if (digits < wanted) padded.append(wanted - digits, '0');
  padded.append(text.substr(negative ? 1 : 0));
  return LocalDigits(padded, names);
}

}  // namespace mwv
