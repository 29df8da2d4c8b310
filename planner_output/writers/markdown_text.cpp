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

// What a character at which the scan stopped needs.
enum class Fix { kNone, kBackslash, kBlankReference };

// Inlined, like NextFix: AppendMarkdownText asks about every text, and a
// call would cost about as much as the answer.
[[gnu::always_inline]] inline Fix FixAt(std::string_view text, std::size_t at, std::size_t leadingDigits) {
  const char c = text[at];
  if (kMarkup[static_cast<unsigned char>(c)]) return Fix::kBackslash;
  if (c == ' ') {
    const bool kept = at > 0 && at + 1 < text.size() && text[at - 1] != ' ';
    return kept ? Fix::kNone : Fix::kBlankReference;
  }
  if (at == 0 && (c == '-' || c == '+')) return Fix::kBackslash;
  if ((c == '.' || c == ')') && at > 0 && at == leadingDigits && (at + 1 == text.size() || text[at + 1] == ' ')) {
    return Fix::kBackslash;
  }
  return Fix::kNone;
}

// The next character at or after `at` that needs a fix, or the size. Most
// stops need none where they stand (the blank between words): the scan goes
// on past them.
[[gnu::always_inline]] inline std::size_t NextFix(std::string_view text, std::size_t at, std::size_t leadingDigits) {
  at = NextStop(text, at, kMayNeedWork);
  while (at < text.size() && FixAt(text, at, leadingDigits) == Fix::kNone) at = NextStop(text, at + 1, kMayNeedWork);
  return at;
}

// The text with its fixes, from the first character that needs one.
[[gnu::noinline]] void AppendFixedMarkdownText(std::string& out, std::string_view text, std::size_t first,
                                               std::size_t leadingDigits) {
  std::size_t copied = 0;  // text before it is in `out`
  for (std::size_t at = first; at < text.size(); at = NextFix(text, at + 1, leadingDigits)) {
    out.append(text.data() + copied, at - copied);
    if (FixAt(text, at, leadingDigits) == Fix::kBlankReference) {
      out.append("&#32;");
      copied = at + 1;
    } else {
      out.push_back('\\');
      copied = at;
    }
  }
  out.append(text.data() + copied, text.size() - copied);
}

}  // namespace

void AppendMarkdownText(std::string& out, std::string_view text) {
  std::size_t leadingDigits = 0;
  while (leadingDigits < text.size() && IsDigit(text[leadingDigits])) ++leadingDigits;
  // Most texts need no fix: one scan, one copy.
  const std::size_t first = NextFix(text, 0, leadingDigits);
  if (first == text.size()) {
    out.append(text);
    return;
  }
  AppendFixedMarkdownText(out, text, first, leadingDigits);
}

}  // namespace mwv
