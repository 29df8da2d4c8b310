#include "org_text.h"

#include <algorithm>

#include "ascii_text.h"
#include "byte_scan.h"

namespace mwv {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The bytes of `characters`, and every byte beyond ASCII when asked.
constexpr StopBytes ByteSet(std::string_view characters, bool beyondAscii) {
  StopBytes set{};
  for (const char c : characters) set[static_cast<unsigned char>(c)] = true;
  for (std::size_t byte = 0x80; byte < 256; ++byte) set[byte] = beyondAscii;
  return set;
}

// Characters before which an emphasis mark may open: a blank, - ( ' " { or
// the start. Anything beyond ASCII counts too, since Emacs reads some of
// those characters (the zero-width space among them) as blanks.
constexpr StopBytes kMayPrecedeEmphasis = ByteSet(" \t-('\"{", true);

// The characters at which markup may start: the emphasis marks and the
// first characters of objects.
constexpr StopBytes kEmphasisMarks = ByteSet("*/=~+", false);
constexpr StopBytes kMayStartMarkup = ByteSet("*/_=~+^\\[<{@:", false);

// A headline reads its first word as a TODO keyword (TODO, DONE, or any a
// user has set up, written in capitals by convention), "[#A]" as a priority
// and a leading COMMENT as a mark; a zero-width space in front hides all
// three. So does it a blank, which Org would otherwise trim.
// Inlined, like NextMarkupStart: AppendOrgText asks both about every text,
// and a call would cost about as much as the answer.
[[gnu::always_inline]] inline bool NeedsGuardInFront(std::string_view text) {
  if (IsBlank(text.front())) return true;
  // A small second letter ends the first word, as in most texts ("Saturday"):
  // no keyword.
  if (text.size() > 1 && text[1] >= 'a' && text[1] <= 'z') return false;
  if (text.front() == 'C' && text.starts_with("COMMENT")) return true;
  // Otherwise one pass over the first word.
  bool hasCapital = false;
  for (const char c : text) {
    if (IsBlank(c) || (c >= 'a' && c <= 'z')) return hasCapital && !(c >= 'a' && c <= 'z');
    hasCapital = hasCapital || (c >= 'A' && c <= 'Z');
  }
  return hasCapital;
}

// Org reads a title ending in ":word:" as tags and trims blanks at the end.
bool NeedsGuardBehind(std::string_view text) { return text.back() == ':' || IsBlank(text.back()); }

// Org reads "call_" and "src_" as the start of inline code.
bool EndsInlineCodeName(std::string_view before) {
  return EndsWithIgnoringAsciiCase(before, "call") || EndsWithIgnoringAsciiCase(before, "src");
}

// Where a character at which markup may start needs a zero-width space:
// before it, so that what comes before no longer joins it into markup, and
// after it, so that what follows no longer continues markup.
struct Guards {
  bool before = false;
  bool after = false;
};

// `afterGuard`: a guard follows the character before, which is then a blank to Org.
Guards GuardsAt(std::string_view text, std::size_t at, bool afterGuard) {
  const char c = text[at];
  const bool hasNext = at + 1 < text.size();
  const char next = hasNext ? text[at + 1] : '\0';
  const bool nonBlankNext = hasNext && !IsBlank(next);
  switch (c) {
    case ':':  // "type:" starts a plain link ("https:", "mailto:" and any type a user adds)
      return {at > 0 && IsAsciiLetter(text[at - 1]) && nonBlankNext, false};
    case '_':  // "call_"/"src_" start inline code; subscript a_b, underline _a_
      return {EndsInlineCodeName(text.substr(0, at)), nonBlankNext};
    case '^':   // superscript a^b
    case '\\':  // entity \alpha, LaTeX \frac{}, \(..\), line break \\ .
    case '[':   // link [[..]], footnote [fn:], cookie [1/3], timestamp [2027-..], citation, priority [#A]
    case '<':   // timestamp <2027-..>, target <<..>>, angle link <https:..>
      return {false, nonBlankNext};
    case '{':  // macro {{{..}}}
      return {false, next == '{'};
    case '@':  // export snippet @@..@@
      return {false, next == '@'};
    default: {  // bold *a*, italic /a/, verbatim =a=, code ~a~, strike-through +a+
      // Most marks in dates follow a digit or a letter, and open nothing.
      const bool mayOpen = at == 0 || afterGuard || kMayPrecedeEmphasis[static_cast<unsigned char>(text[at - 1])];
      return {false, mayOpen && nonBlankNext};
    }
  }
}

// The next character at or after `at` that may start markup. An emphasis
// mark after a character that cannot precede one opens nothing and is
// passed over: most marks in dates, such as the slashes of 6/8/2027. One
// right after a guard is not, as Org reads the guard as a blank.
[[gnu::always_inline]] inline std::size_t NextMarkupStart(std::string_view text, std::size_t at,
                                                          std::size_t guardedAfter) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  for (at = NextStop(text, at, kMayStartMarkup); at < text.size(); ++at) {
    if (!kMayStartMarkup[byte(at)]) continue;
    const bool closedMark =
        kEmphasisMarks[byte(at)] && at > 0 && guardedAfter != at - 1 && !kMayPrecedeEmphasis[byte(at - 1)];
    if (!closedMark) break;
  }
  return at;
}

// The text with its guards, from the first character that may need one.
[[gnu::noinline]] void AppendGuardedOrgText(std::string& out, std::string_view text, std::size_t first) {
  if (NeedsGuardInFront(text)) out.append(kZeroWidthSpace);
  std::size_t copied = 0;                             // text before it is in `out`
  std::size_t guardedAfter = std::string_view::npos;  // the last character a guard follows
  for (std::size_t at = first; at < text.size(); at = NextMarkupStart(text, at + 1, guardedAfter)) {
    const Guards guards = GuardsAt(text, at, at > 0 && guardedAfter == at - 1);
    if (!guards.before && !guards.after) continue;
    out.append(text.data() + copied, at - copied);
    if (guards.before) out.append(kZeroWidthSpace);
    out.push_back(text[at]);
    if (guards.after) {
      out.append(kZeroWidthSpace);
      guardedAfter = at;
    }
    copied = at + 1;
  }
  out.append(text.data() + copied, text.size() - copied);
  if (NeedsGuardBehind(text)) out.append(kZeroWidthSpace);
}

}  // namespace

void AppendOrgText(std::string& out, std::string_view text) {
  // An empty title is a zero-width space, so the headline keeps a character
  // after its stars even where an editor trims the blank at the line's end.
  if (text.empty()) {
    out.append(kZeroWidthSpace);
    return;
  }
  // Most texts need no guard: one scan, one copy.
  const std::size_t first = NextMarkupStart(text, 0, std::string_view::npos);
  if (first == text.size() && !NeedsGuardInFront(text) && !NeedsGuardBehind(text)) {
    out.append(text);
    return;
  }
  AppendGuardedOrgText(out, text, first);
}

bool OrgReadsLatexBetweenDollars(std::string_view text) {
  const auto charAt = [&](std::size_t at) { return at < text.size() ? text[at] : '\0'; };
  for (std::size_t open = text.find('$'); open != std::string_view::npos; open = text.find('$', open + 1)) {
    if (charAt(open + 1) == '$') {
      // "$$..$$": a display formula when another "$$" follows.
      if (text.find("$$", open + 2) != std::string_view::npos) return true;
      continue;
    }
    if (open > 0 && text[open - 1] == '$') continue;
    const char first = charAt(open + 1);
    if (first == ' ' || first == '\t' || first == ',' || first == '.' || first == ';') continue;
    const std::size_t close = text.find('$', open + 1);
    if (close == std::string_view::npos) return false;
    const char last = text[close - 1];
    if (last == ' ' || last == '\t' || last == ',' || last == '.') continue;
    // The closing $ must be followed by the end, a blank or punctuation;
    // a letter or digit keeps it open. Beyond ASCII counts as closing.
    const char after = charAt(close + 1);
    const bool alphanumeric = IsAsciiLetter(after) || (after >= '0' && after <= '9');
    if (!alphanumeric) return true;
  }
  return false;
}

}  // namespace mwv
