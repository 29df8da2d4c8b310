#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mwv::pdf {

// cairo gives a glyph the Unicode text its font maps to it when it first
// meets the glyph, so a ligature of Arabic (lam with alef) or Latin (fi)
// reads back as its presentation form, U+FEF7 or U+FB01; the letters are
// only in /ActualText, which many readers ignore. This is a ToUnicode CMap
// with every presentation form replaced by the letters it stands for (NFKC),
// or nothing when the CMap maps no glyph to one.
std::optional<std::string> WithLettersForPresentationForms(std::string_view cmap);

}  // namespace mwv::pdf
