// The escaping functions on their own: what the readers cannot show (where a
// zero-width space goes, what becomes of bytes that are not UTF-8), and the
// refusals and records of the new formats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "date_separator.h"
#include "day_entry.h"
#include "generate_command.h"
#include "markdown_text.h"
#include "memory_sink.h"
#include "org_text.h"
#include "output_formats.h"
#include "planner_refusal.h"
#include "xml_text.h"
#include "year_walk.h"

namespace mwv {
namespace {

using testing_support::MemorySink;

template <class Append>
std::string Escaped(Append append, std::string_view text) {
  std::string out = "[";  // text already in the buffer stays
  append(out, text);
  return out;
}

const std::string kZw = "\xE2\x80\x8B";

TEST(XmlText, EscapesMarkupAndKeepsOrReferencesTheRest) {
  struct Case {
    const char* name;
    std::string text;
    std::string utf8;
    std::string ascii;
  };
  const std::vector<Case> cases{
      {"markup", "R&D <\"q\"> 'a'", "R&amp;D &lt;&quot;q&quot;&gt; 'a'", "R&amp;D &lt;&quot;q&quot;&gt; 'a'"},
      {"two, three and four bytes", "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80", "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80",
       "&#xe9;&#x65e5;&#x1f600;"},
      {"tab and line breaks", "a\tb\nc\rd", "a&#9;b&#10;c&#13;d", "a&#9;b&#10;c&#13;d"},
      {"other control character", "a\x01z", "a\xEF\xBF\xBDz", "a&#xfffd;z"},
      {"cut-off sequence", "a\xC3", "a\xEF\xBF\xBD", "a&#xfffd;"},
      {"overlong form", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD", "&#xfffd;&#xfffd;"},
      {"surrogate", "\xED\xA0\x80!", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD!", "&#xfffd;&#xfffd;&#xfffd;!"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", std::string(4, '?'), "&#xfffd;&#xfffd;&#xfffd;&#xfffd;"},
      {"not a character in XML", "\xEF\xBF\xBF", "\xEF\xBF\xBD", "&#xfffd;"},
  };
  for (const Case& c : cases) {
    std::string utf8 = c.utf8;
    if (utf8 == std::string(4, '?')) utf8 = "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD";
    EXPECT_EQ(
        Escaped([](std::string& o, std::string_view t) { AppendXmlAttributeText(o, t, NonAscii::AsUtf8); }, c.text),
        "[" + utf8)
        << c.name;
    EXPECT_EQ(Escaped([](std::string& o, std::string_view t) { AppendXmlAttributeText(o, t, NonAscii::AsReferences); },
                      c.text),
              "[" + c.ascii)
        << c.name;
    EXPECT_EQ(IsXmlText(c.text),
              c.text == c.utf8 || c.name == std::string("markup") || c.name == std::string("tab and line breaks"))
        << c.name;
  }
}

TEST(XmlText, OpmlTextIsEscapedAsHtmlThenAsXml) {
  EXPECT_EQ(Escaped(AppendHtmlInXmlAttribute, "R&D <plan> \"q\" \xC3\xA9"),
            "[R&amp;amp;D &amp;lt;plan&amp;gt; &quot;q&quot; \xC3\xA9");
  EXPECT_EQ(Escaped(AppendHtmlInXmlAttribute, "&amp;"), "[&amp;amp;amp;");
}

TEST(OrgText, OrdinaryEntriesAndHeadingsGetNoZeroWidthSpace) {
  for (const char* text : {"Friday 6/8/2027", "2027-08-06", "6.8.2027, Fri", "2027 August", "Aug-2027", "Diary 2027",
                           "6-Aug-2027", "Fri 6+8+2027", "6*8*2027", "6=8=2027", "Monday, 6~8~2027"}) {
    EXPECT_EQ(Escaped(AppendOrgText, text), std::string("[") + text);
  }
}

TEST(OrgText, PutsTheZeroWidthSpaceWhereMarkupWouldStart) {
  struct Case {
    std::string text;
    std::string written;
  };
  const std::vector<Case> cases{
      {"*bold*", "*" + kZw + "bold*"},
      {"a /i/", "a /" + kZw + "i/"},
      {"[[x]]", "[" + kZw + "[" + kZw + "x]]"},
      {"6_8_2027", "6_" + kZw + "8_" + kZw + "2027"},
      {"TODO list", kZw + "TODO list"},
      {"COMMENTARY", kZw + "COMMENTARY"},
      {"Plans :work:", "Plans :work:" + kZw},
      {" , Friday", kZw + " , Friday"},
      {"Friday ", "Friday " + kZw},
      {"", kZw},
      {"https://x", "https" + kZw + "://x"},
      {"src_sh{ls}", "src" + kZw + "_" + kZw + "sh{ls}"},
      {"{{{m}}}", "{" + kZw + "{" + kZw + "{m}}}"},
      {"@@b:v@@", "@" + kZw + "@b" + kZw + ":v@" + kZw + "@"},
      {"\\alpha", "\\" + kZw + "alpha"},
      {"<2027-08-06>", "<" + kZw + "2027-08-06>"},
  };
  for (const Case& c : cases) EXPECT_EQ(Escaped(AppendOrgText, c.text), "[" + c.written) << c.text;
}

TEST(MarkdownText, EscapesMarkupAndKeepsBlanks) {
  struct Case {
    std::string text;
    std::string written;
  };
  const std::vector<Case> cases{
      {"Friday 6/8/2027", "Friday 6/8/2027"},
      {"6.8.2027", "6.8.2027"},
      {"R&D <plan> *x* _y_ [z] `c` #1 ~s~ $5 \\",
       "R\\&D \\<plan\\> \\*x\\* \\_y\\_ \\[z\\] \\`c\\` \\#1 \\~s\\~ \\$5 \\\\"},
      {"- item", "\\- item"},
      {"+ item", "\\+ item"},
      {"a - b", "a - b"},
      {"1. First", "1\\. First"},
      {"2027) x", "2027\\) x"},
      {"1.5 days", "1.5 days"},
      {"12.", "12\\."},
      {" , Friday", "&#32;, Friday"},
      {"Friday ", "Friday&#32;"},
      {"My  Diary", "My &#32;Diary"},
      {" ", "&#32;"},
  };
  for (const Case& c : cases) EXPECT_EQ(Escaped(AppendMarkdownText, c.text), "[" + c.written) << c.text;
}

TEST(NewFormats, RefuseTitlesTheyCannotHoldAsTyped) {
  struct Case {
    std::string title;
    OutputFormat format;
    std::optional<RefusalReason> refused;
    const char* says;
  };
  const std::vector<Case> cases{
      {"Budget $x$", OutputFormat::OrgOutline, RefusalReason::TitleUnfitForFormat, "an Org outline cannot hold it"},
      {"Budget $x$", OutputFormat::OrgDateTree, RefusalReason::TitleUnfitForFormat, "an Org date tree cannot hold it"},
      {"Budget $x$", OutputFormat::Markdown, std::nullopt, ""},
      {"Budget $5", OutputFormat::OrgOutline, std::nullopt, ""},
      // Bytes that are not UTF-8 are refused for every format alike.
      {"Caf\xE9", OutputFormat::Opml, RefusalReason::TitleHasControlCharacter, "not UTF-8 text"},
      {"Caf\xE9", OutputFormat::MindMap, RefusalReason::TitleHasControlCharacter, "not UTF-8 text"},
      {"Caf\xE9", OutputFormat::Markdown, RefusalReason::TitleHasControlCharacter, "not UTF-8 text"},
      {"Caf\xC3\xA9", OutputFormat::MindMap, std::nullopt, ""},
      {"A\xEF\xBF\xBF", OutputFormat::Opml, RefusalReason::TitleUnfitForFormat, "U+FFFF, which XML cannot hold"},
      {"A\xEF\xBF\xBF", OutputFormat::Markdown, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    PlannerChoices choices;
    choices.titleText = c.title;
    choices.format = c.format;
    const std::optional<Refusal> refusal = RefusalOf(choices);
    ASSERT_EQ(refusal.has_value(), c.refused.has_value()) << c.title << " " << FactsOf(c.format).name;
    if (refusal) {
      EXPECT_EQ(refusal->reason, *c.refused);
      EXPECT_NE(refusal->message.find(c.says), std::string::npos) << refusal->message;
    }
  }
}

TEST(NewFormats, TheLongestTitleGoesOutInOneRecordHoweverMuchEscapingGrowsIt) {
  for (const OutputFormat format :
       {OutputFormat::Opml, OutputFormat::OrgOutline, OutputFormat::Markdown, OutputFormat::MindMap}) {
    PlannerChoices choices;
    choices.format = format;
    choices.titleText = std::string(FactsOf(format).maxRootTextBytes - 5, '&');  // with " 2004"
    ASSERT_EQ(RefusalOf(choices), std::nullopt);
    choices.titleText += "&";
    ASSERT_NE(RefusalOf(choices), std::nullopt);
    choices.titleText.pop_back();

    const FixedDateSeparator separator("/");
    DayEntryFormatter formatter(separator);
    MemorySink sink;
    EXPECT_EQ(WritePlanner(choices, formatter, sink), std::nullopt);
    // One write for the root, one per month and day, and the end where the
    // format has one.
    EXPECT_GE(sink.records.size(), 1u + 12u + 366u);
    EXPECT_LE(sink.records.size(), 1u + 12u + 366u + 1u);
    EXPECT_GT(sink.records[0].size(), 1024u) << FactsOf(format).name;
    EXPECT_EQ(sink.commits, 1);
  }
}

TEST(FormatTable, EveryFormatHasItsRowAndOrgNamesPickTheOutline) {
  for (std::size_t i = 0; i < kOutputFormatCount; ++i) {
    const auto format = static_cast<OutputFormat>(i);
    EXPECT_EQ(FactsOf(format).format, format);
    EXPECT_EQ(FormatNamed(FactsOf(format).name), format);
  }
  EXPECT_EQ(FormatOfPath("plan.org"), OutputFormat::OrgOutline);
  EXPECT_EQ(FormatOfPath("Plan.ORG"), OutputFormat::OrgOutline);
  EXPECT_EQ(FormatOfPath("plan.opml"), OutputFormat::Opml);
  EXPECT_EQ(FormatOfPath("plan.md"), OutputFormat::Markdown);
  EXPECT_EQ(FormatOfPath("plan.mm"), OutputFormat::MindMap);
  EXPECT_EQ(WindowFileTypes()[1].pattern, "*.mwv");  // the window's two come first
}

}  // namespace
}  // namespace mwv
