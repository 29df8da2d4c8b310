// Texts written into CommonMark so that a reader shows them as typed.
#pragma once

#include <string>
#include <string_view>

namespace mwv {

// Appends `text` as the content of a heading or list item that CommonMark
// reads back as exactly `text`, with no markup:
// - every character that is markup anywhere (\ ` * _ [ ] < > & # ~ $) gets a
//   backslash; ~ and $ open strike-through and formulas in common extensions;
// - a leading - or +, and the . or ) after leading digits followed by a blank,
//   would start a nested list, so they get one too;
// - a blank at either end, or after another blank, is written as "&#32;",
//   since readers trim the ends and pandoc joins runs of blanks.
void AppendMarkdownText(std::string& out, std::string_view text);

}  // namespace mwv
