#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "special_dates.h"

namespace mwv {

inline constexpr std::string_view kPlainListForm = "expected MM-DD text or YYYY-MM-DD text";
// After the text of a yearly 02-29 shown on 28 February of a common year.
inline constexpr std::string_view kLeapDayMark = " (02-29)";

// Reads a plain list, one date a line: "MM-DD text" every year, "YYYY-MM-DD
// text" once (a yearly 02-29 on 28 February in common years, its text
// ending in kLeapDayMark); blank lines and lines starting with '#' are skipped; a UTF-8
// byte order mark and CR LF line ends are allowed. Adds its events to dates
// under the file `file` (from dates.AddFile). Returns the message for the
// first bad line, naming the file and the line, or nothing.
std::optional<std::string> ReadPlainList(std::string_view text, std::uint32_t file, SpecialDatesBuilder& dates);

}  // namespace mwv
