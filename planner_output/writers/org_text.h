// Texts written into Org files so that Org reads them as plain text, using
// Org's own escape: a zero-width space (U+200B) where Org's parser would
// otherwise see the start of markup. Org treats that character as a blank,
// so one placed after an opening mark (or between the two characters that
// open an object) leaves the mark as an ordinary character.
#pragma once

#include <string>
#include <string_view>

namespace mwv {

inline constexpr std::string_view kZeroWidthSpace = "\xE2\x80\x8B";

// Appends `text` as a headline title (or a keyword's value) that Org reads as
// one plain string equal to `text` once its zero-width spaces are removed: no
// TODO keyword, priority, COMMENT, tags, emphasis, link, timestamp, entity,
// sub- or superscript, cookie, footnote, target, macro, snippet or inline
// code, and no blank lost at either end. Pairs of $ signs are the exception
// (see OrgReadsLatexBetweenDollars).
void AppendOrgText(std::string& out, std::string_view text);

// Whether Org would read part of `text` as a LaTeX formula between $ signs.
// Org decides that from the characters next to each $ as they are, so no
// zero-width space can prevent it; such a text cannot be written as plain
// text. Errs towards yes where the answer depends on Emacs' character tables.
bool OrgReadsLatexBetweenDollars(std::string_view text);

}  // namespace mwv
