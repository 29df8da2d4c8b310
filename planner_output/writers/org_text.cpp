#include "org_text.h"

#include <algorithm>

#include "byte_scan.h"

namespace mwv {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsBeyondAscii(char c) { return static_cast<unsigned char>(c) >= 0x80; }

// Characters before which an emphasis mark may open: a blank, - ( ' " { or
// the start. Anything beyond ASCII counts too, since Emacs reads some of
// those characters (the zero-width space among them) as blanks.
bool MayPrecedeEmphasis(char c) {
  return IsBlank(c) || IsBeyondAscii(c) || c == '-' || c == '(' || c == '\'' || c == '"' || c == '{';
}

// The characters at which markup may start: the emphasis marks and the
// first characters of objects.
constexpr StopBytes MarkupStarts() {
  StopBytes stops{};
  for (const char c : std::string_view("*/_=~+^\\[<{@:")) stops[static_cast<unsigned char>(c)] = true;
  return stops;
}

constexpr StopBytes kMayStartMarkup = MarkupStarts();

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
  if (text.size() < ending.size()) return false;
  return std::equal(ending.begin(), ending.end(), text.end() - static_cast<std::ptrdiff_t>(ending.size()),
                    [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b); });
}

// A headline reads its first word as a TODO keyword (TODO, DONE, or any a
// user has set up, written in capitals by convention), "[#A]" as a priority
// and a leading COMMENT as a mark; a zero-width space in front hides all
// three. So does it a blank, which Org would otherwise trim.
bool NeedsGuardInFront(std::string_view text) {
  if (IsBlank(text.front()) || (text.front() == 'C' && text.starts_with("COMMENT"))) return true;
  // One pass over the first word; most stop at its second letter.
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
  return EndsWithIgnoringCase(before, "call") || EndsWithIgnoringCase(before, "src");
}

}  // namespace

void AppendOrgText(std::string& out, std::string_view text) {
  // An empty title is a zero-width space, so the headline keeps a character
  // after its stars even where an editor trims the blank at the line's end.
  if (text.empty()) {
    out.append(kZeroWidthSpace);
    return;
  }
  if (NeedsGuardInFront(text)) out.append(kZeroWidthSpace);
  std::size_t copied = 0;                               // text before it is in `out`
  std::size_t guardedAfter = std::string_view::npos;  // the last character a guard follows
  for (std::size_t at = 0; (at = NextStop(text, at, kMayStartMarkup)) < text.size(); ++at) {
    const char c = text[at];
    const bool hasNext = at + 1 < text.size();
    const char next = hasNext ? text[at + 1] : '\0';
    const bool nonBlankNext = hasNext && !IsBlank(next);

    // Before the character: "type:" starts a plain link ("https:", "mailto:"
    // and any type a user adds), "call_"/"src_" inline code.
    const bool guardBefore = (c == ':' && at > 0 && IsAsciiLetter(text[at - 1]) && nonBlankNext) ||
                             (c == '_' && EndsInlineCodeName(text.substr(0, at)));

    // After the character, so that what follows no longer continues markup.
    bool guardAfter = false;
    switch (c) {
      case '_':   // subscript a_b, underline _a_
      case '^':   // superscript a^b
      case '\\':  // entity \alpha, LaTeX \frac{}, \(..\), line break \\ .
      case '[':   // link [[..]], footnote [fn:], cookie [1/3], timestamp [2027-..], citation, priority [#A]
      case '<':   // timestamp <2027-..>, target <<..>>, angle link <https:..>
        guardAfter = nonBlankNext;
        break;
      case '{':  // macro {{{..}}}
        guardAfter = next == '{';
        break;
      case '@':  // export snippet @@..@@
        guardAfter = next == '@';
        break;
      case ':':
        break;
      default: {  // bold *a*, italic /a/, verbatim =a=, code ~a~, strike-through +a+
        const bool mayOpen = at == 0 || guardedAfter == at - 1 || MayPrecedeEmphasis(text[at - 1]);
        guardAfter = mayOpen && nonBlankNext;
        break;
      }
    }
    if (!guardBefore && !guardAfter) continue;
    out.append(text.data() + copied, at - copied);
    if (guardBefore) out.append(kZeroWidthSpace);
    out.push_back(c);
    if (guardAfter) {
      out.append(kZeroWidthSpace);
      guardedAfter = at;
    }
    copied = at + 1;
  }
  out.append(text.data() + copied, text.size() - copied);
  if (NeedsGuardBehind(text)) out.append(kZeroWidthSpace);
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
    const bool alphanumeric =
        IsAsciiLetter(after) || (after >= '0' && after <= '9');
    if (!alphanumeric) return true;
  }
  return false;
}

}  // namespace mwv
