#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace mwv::pdf {

// The font families a planner's texts ask for: Noto Sans, then the Noto faces
// of the language's own scripts ("Noto Sans,Noto Sans Hebrew"), the Han face
// of its region ("Noto Sans CJK SC" for zh-CN, "... TC" for zh-TW). Fontconfig
// would otherwise give Hebrew and Arabic to DejaVu Sans, the system's
// preferred sans-serif face, and Chinese to the Japanese CJK face.
std::string FamiliesFor(std::string_view textLanguage);

// What to tell the user of characters that no installed font draws, so that
// they show as boxes: one sentence per script, each naming some of the code
// points ("U+0E01") and, where the script's faces are known, the Debian
// package that has them.
std::vector<std::string> MissingCharacterWarnings(const std::set<char32_t>& missing);

}  // namespace mwv::pdf
