#include "markdown_text.h"

#include <array>

#include "byte_scan.h"

namespace mwv {
namespace {

constexpr StopBytes Characters(std::string_view characters) {
  StopBytes set{};
  for (const char c : characters) set[static_cast<unsigned char>(c)] = true;
  return set;
}

constexpr StopBytes kMarkup = Characters("\\`*_[]<>&#~$");
// Markup, and what needs a look at its place: blanks, list marks.
constexpr StopBytes kMayNeedWork = Characters("\\`*_[]<>&#~$ -+.)");

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void AppendMarkdownText(std::string& out, std::string_view text) {
  std::size_t leadingDigits = 0;
  while (leadingDigits < text.size() && IsDigit(text[leadingDigits])) ++leadingDigits;

  std::size_t copied = 0;  // text before it is in `out`
  for (std::size_t at = 0; (at = NextStop(text, at, kMayNeedWork)) < text.size(); ++at) {
    const char c = text[at];
    std::string_view prefix;
    bool replace = false;
    if (kMarkup[static_cast<unsigned char>(c)]) {
      prefix = "\\";
    } else if (c == ' ') {
      replace = at == 0 || at + 1 == text.size() || text[at - 1] == ' ';
    } else if (at == 0 && (c == '-' || c == '+')) {
      prefix = "\\";
    } else if ((c == '.' || c == ')') && at > 0 && at == leadingDigits &&
               (at + 1 == text.size() || text[at + 1] == ' ')) {
      prefix = "\\";
    }
    if (prefix.empty() && !replace) continue;
    out.append(text.data() + copied, at - copied);
    if (replace) {
      out.append("&#32;");
      copied = at + 1;
    } else {
      out.append(prefix);
      copied = at;
    }
  }
  out.append(text.data() + copied, text.size() - copied);
}

}  // namespace mwv
