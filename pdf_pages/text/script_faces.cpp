#include "script_faces.h"

#include <pango/pango.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>

namespace mwv::pdf {
namespace {

constexpr const char* kCore = "fonts-noto-core";
constexpr const char* kCjk = "fonts-noto-cjk";

struct ScriptFaces {
  PangoScript script;
  const char* name;    // in a warning
  const char* family;  // nullptr: Han, whose face depends on the region
  const char* package;
};

// The common scripts, each with the face that draws it and its package.
constexpr ScriptFaces kScriptFaces[] = {
    {PANGO_SCRIPT_LATIN, "Latin", "Noto Sans", kCore},
    {PANGO_SCRIPT_GREEK, "Greek", "Noto Sans", kCore},
    {PANGO_SCRIPT_CYRILLIC, "Cyrillic", "Noto Sans", kCore},
    {PANGO_SCRIPT_ARMENIAN, "Armenian", "Noto Sans Armenian", kCore},
    {PANGO_SCRIPT_HEBREW, "Hebrew", "Noto Sans Hebrew", kCore},
    {PANGO_SCRIPT_ARABIC, "Arabic", "Noto Sans Arabic", kCore},
    {PANGO_SCRIPT_SYRIAC, "Syriac", "Noto Sans Syriac", kCore},
    {PANGO_SCRIPT_THAANA, "Thaana", "Noto Sans Thaana", kCore},
    {PANGO_SCRIPT_DEVANAGARI, "Devanagari", "Noto Sans Devanagari", kCore},
    {PANGO_SCRIPT_BENGALI, "Bengali", "Noto Sans Bengali", kCore},
    {PANGO_SCRIPT_GURMUKHI, "Gurmukhi", "Noto Sans Gurmukhi", kCore},
    {PANGO_SCRIPT_GUJARATI, "Gujarati", "Noto Sans Gujarati", kCore},
    {PANGO_SCRIPT_ORIYA, "Oriya", "Noto Sans Oriya", kCore},
    {PANGO_SCRIPT_TAMIL, "Tamil", "Noto Sans Tamil", kCore},
    {PANGO_SCRIPT_TELUGU, "Telugu", "Noto Sans Telugu", kCore},
    {PANGO_SCRIPT_KANNADA, "Kannada", "Noto Sans Kannada", kCore},
    {PANGO_SCRIPT_MALAYALAM, "Malayalam", "Noto Sans Malayalam", kCore},
    {PANGO_SCRIPT_SINHALA, "Sinhala", "Noto Sans Sinhala", kCore},
    {PANGO_SCRIPT_THAI, "Thai", "Noto Sans Thai", kCore},
    {PANGO_SCRIPT_LAO, "Lao", "Noto Sans Lao", kCore},
    {PANGO_SCRIPT_TIBETAN, "Tibetan", "Noto Serif Tibetan", kCore},
    {PANGO_SCRIPT_MYANMAR, "Myanmar", "Noto Sans Myanmar", kCore},
    {PANGO_SCRIPT_GEORGIAN, "Georgian", "Noto Sans Georgian", kCore},
    {PANGO_SCRIPT_ETHIOPIC, "Ethiopic", "Noto Sans Ethiopic", kCore},
    {PANGO_SCRIPT_CHEROKEE, "Cherokee", "Noto Sans Cherokee", kCore},
    {PANGO_SCRIPT_KHMER, "Khmer", "Noto Sans Khmer", kCore},
    {PANGO_SCRIPT_MONGOLIAN, "Mongolian", "Noto Sans Mongolian", kCore},
    {PANGO_SCRIPT_HAN, "Han", nullptr, kCjk},
    {PANGO_SCRIPT_HIRAGANA, "Hiragana", "Noto Sans CJK JP", kCjk},
    {PANGO_SCRIPT_KATAKANA, "Katakana", "Noto Sans CJK JP", kCjk},
    {PANGO_SCRIPT_HANGUL, "Hangul", "Noto Sans CJK KR", kCjk},
    {PANGO_SCRIPT_BOPOMOFO, "Bopomofo", "Noto Sans CJK TC", kCjk},
};

const ScriptFaces* FacesOf(PangoScript script) {
  const auto found = std::find_if(std::begin(kScriptFaces), std::end(kScriptFaces),
                                  [script](const ScriptFaces& faces) { return faces.script == script; });
  return found == std::end(kScriptFaces) ? nullptr : found;
}

// Han characters are drawn differently in each region that writes them.
std::string HanFamily(std::string language) {
  std::transform(language.begin(), language.end(), language.begin(),
                 [](unsigned char c) { return static_cast<char>(c == '_' ? '-' : std::tolower(c)); });
  if (language.rfind("ja", 0) == 0) return "Noto Sans CJK JP";
  if (language.rfind("ko", 0) == 0) return "Noto Sans CJK KR";
  if (language == "zh-hk" || language == "zh-mo") return "Noto Sans CJK HK";
  if (language == "zh-tw") return "Noto Sans CJK TC";
  return "Noto Sans CJK SC";
}

std::string CodePoint(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

}  // namespace

std::string FamiliesFor(std::string_view textLanguage) {
  const std::string language(textLanguage);
  std::vector<std::string> families{"Noto Sans"};
  int count = 0;
  const PangoScript* scripts = pango_language_get_scripts(pango_language_from_string(language.c_str()), &count);
  for (int i = 0; scripts != nullptr && i < count; ++i) {
    const ScriptFaces* faces = FacesOf(scripts[i]);
    if (faces == nullptr) continue;
    const std::string family = faces->family != nullptr ? faces->family : HanFamily(language);
    if (std::find(families.begin(), families.end(), family) == families.end()) families.push_back(family);
  }
  std::string joined;
  for (const std::string& family : families) joined += (joined.empty() ? "" : ",") + family;
  return joined;
}

std::vector<std::string> MissingCharacterWarnings(const std::set<char32_t>& missing) {
  constexpr std::size_t kShown = 4;
  std::map<const ScriptFaces*, std::vector<char32_t>> byScript;
  for (const char32_t c : missing) {
    byScript[FacesOf(static_cast<PangoScript>(g_unichar_get_script(static_cast<gunichar>(c))))].push_back(c);
  }
  std::vector<std::string> warnings;
  for (const auto& [faces, characters] : byScript) {
    std::string listed;
    for (std::size_t i = 0; i < characters.size() && i < kShown; ++i)
      listed += (i > 0 ? ", " : "") + CodePoint(characters[i]);
    if (characters.size() > kShown) listed += ", ...";
    std::string warning;
    if (characters.size() == 1) {
      warning = "no installed font draws " + listed + (faces ? std::string(" (") + faces->name + ")" : "") +
                ", so the PDF shows it as a box";
    } else {
      warning = "no installed font draws " + std::to_string(characters.size()) + " " +
                (faces ? std::string(faces->name) + " " : "") + "characters (" + listed +
                "), so the PDF shows them as boxes";
    }
    if (faces != nullptr) warning += std::string("; Debian's ") + faces->package + " has fonts for " + faces->name;
    warnings.push_back(std::move(warning));
  }
  return warnings;
}

}  // namespace mwv::pdf
