#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "date_separator.h"
#include "utf8_text.h"

namespace mwv {
namespace {

// One rule for titles, separators given on the command line and the locale's
// separator: each row is one character, or a sequence that is not one.
struct CharacterCase {
  const char* name;
  std::string text;
  bool plain;
};

const std::vector<CharacterCase>& CharacterCases() {
  static const std::vector<CharacterCase> cases{
      {"ascii", "/", true},
      {"blank", " ", true},
      {"two-byte letter", "\xC3\xA9", true},
      {"first after the C1 controls", "\xC2\xA0", true},
      {"three-byte sign", "\xE2\x82\xAC", true},
      {"right-to-left mark", "\xE2\x80\x8F", true},
      {"last before the surrogates", "\xED\x9F\xBF", true},
      {"four-byte symbol", "\xF0\x9F\x98\x80", true},
      {"last code point", "\xF4\x8F\xBF\xBF", true},
      {"tab", "\t", false},
      {"line feed", "\n", false},
      {"nul", std::string(1, '\0'), false},
      {"delete", "\x7F", false},
      {"C1 next line", "\xC2\x85", false},
      {"last C1 control", "\xC2\x9F", false},
      {"cut-off sequence", "\xC3", false},
      {"cut-off four-byte", "\xF0\x9F\x98", false},
      {"lone continuation byte", "\x80", false},
      {"latin-1 middle dot", "\xB7", false},
      {"overlong slash", "\xC0\xAF", false},
      {"overlong three-byte", "\xE0\x80\xAF", false},
      {"overlong four-byte", "\xF0\x80\x80\xAF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"past U+10FFFF", "\xF4\x90\x80\x80", false},
      {"lead byte F5", "\xF5\x80\x80\x80", false},
      {"continuation missing", "\xE2\x28\xA1", false},
  };
  return cases;
}

TEST(Utf8Text, OneCharacterIsASeparatorExactlyWhenItIsPlainText) {
  for (const CharacterCase& c : CharacterCases()) {
    EXPECT_EQ(IsSingleSeparatorCharacter(c.text), c.plain) << c.name;
    EXPECT_EQ(IsPlainText(c.text), c.plain) << c.name;
    EXPECT_EQ(IsPlainText("Diary " + c.text + " 2027"), c.plain) << c.name << ", inside a title";
    // The locale's separator falls back to "/" by the same rule.
    EXPECT_EQ(SeparatorOrSlash(c.text), c.plain ? c.text : "/") << c.name;
  }
}

TEST(Utf8Text, ASeparatorIsExactlyOneCharacter) {
  for (const char* text : {"", "ab", "\xC3\xA9/", "//", ". "}) {
    EXPECT_FALSE(IsSingleSeparatorCharacter(text)) << text;
    EXPECT_EQ(SeparatorOrSlash(text), "/") << text;
  }
  EXPECT_TRUE(IsPlainText(""));
  EXPECT_TRUE(IsPlainText("Year planner \xE2\x80\x93 \xC3\xA9t\xC3\xA9 2027"));
}

// Messages name what was typed; nothing typed may reach a terminal as a
// control sequence, and what is shown says which byte was wrong.
TEST(Utf8Text, QuotedShowsTextAsTypedButForControlsAndMalformedBytes) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"A5x", "'A5x'"},
      {"", "''"},
      {"Zo\xC3\xAB's", "'Zo\xC3\xAB's'"},
      {"\t", "'\\x09'"},
      {"de\x1B[2J", "'de\\x1B[2J'"},
      {std::string("de\0AT", 5), "'de\\x00AT'"},
      {"\xC2\x85", "'\\xC2\\x85'"},  // a C1 control: both its bytes
      {"\xFF\xFE"
       "de",
       "'\\xFF\\xFEde'"},
      {"\xE2\x82", "'\\xE2\\x82'"},  // cut short
      {std::string(150, 'a'), "'" + std::string(100, 'a') + "'..."},
      {std::string(99, 'a') + "\xC3\xA9", "'" + std::string(99, 'a') + "\xC3\xA9'"},  // a whole last character
  };
  for (const auto& [text, quoted] : cases) EXPECT_EQ(Quoted(text), quoted) << text;
}

}  // namespace
}  // namespace mwv
