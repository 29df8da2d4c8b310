// Every new format read back by the program people read it with: Emacs' Org
// for both Org formats, pandoc for OPML and Markdown, libxml2 for OPML and
// mind maps. A case is skipped only when its reader is not installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "date_separator.h"
#include "day_entry.h"
#include "external_program.h"
#include "fake_day_events.h"
#include "memory_sink.h"
#include "org_outline_writer.h"
#include "org_text.h"
#include "outline_writer.h"
#include "planner_refusal.h"
#include "read_back.h"
#include "year_walk.h"

namespace mwv {
namespace {

using namespace testing_support;

// What the year walk hands the writers: the texts every format must show.
struct WalkedNode {
  int depth;
  std::string text;
  bool highlighted;
};

class RecordingWriter final : public OutlineWriter {
 public:
  void WriteTitleNode(std::string_view rootText) override { nodes.push_back({0, std::string(rootText), false}); }
  void WriteMonthNode(const MonthNode& month) override { nodes.push_back({1, std::string(month.heading), false}); }
  void WriteDayNode(const DayNode& day) override {
    nodes.push_back({2, std::string(day.entry), day.highlight.has_value()});
  }
  void WriteEventNode(const EventNode& event) override { nodes.push_back({3, std::string(event.text), false}); }
  void WriteOutlineEnd() override {}
  std::vector<WalkedNode> nodes;
};

// Tricky titles and date separators, with the wordings that put blanks at
// an entry's ends or leave it empty.
struct TrickyCase {
  const char* name;
  std::string title;
  std::string separator = "/";
  std::function<void(PlannerChoices&)> wording = [](PlannerChoices&) {};
  bool withDates = false;  // special dates under some days, with tricky texts of their own
};

// Special dates on the first and last days, two on one day, and one on a
// month's last day, so the next month follows a special date.
const FakeDayEvents& TrickyDates() {
  static const FakeDayEvents dates = [] {
    FakeDayEvents events;
    events.Add(CivilDate{2027, 1, 1}, "New Year's Day")
        .Add(CivilDate{2027, 3, 14}, "*Pi* day: 3.14 <b>&amp;</b>")
        .Add(CivilDate{2027, 3, 14}, "TODO [#A] call_x(1) :tag:")
        .Add(CivilDate{2027, 4, 30}, "- end of April #1")
        .Add(CivilDate{2027, 12, 31}, "\\\\ $5 and \\alpha `x` \xC3\x89t\xC3\xA9");
    return events;
  }();
  return dates;
}

const DayEvents* DatesOf(const TrickyCase& c) { return c.withDates ? &TrickyDates() : nullptr; }

void WeekdayAlone(PlannerChoices& c, WeekdayPlacement placement) {
  c.dateLayout = DateLayout::Day;
  c.dayFormat = DayFormat::None;
  c.weekdayPlacement = placement;
}

const std::vector<TrickyCase>& TrickyCases() {
  static const std::vector<TrickyCase> cases{
      {"ampersand and angle brackets", "R&D <plan>", "&"},
      {"quotes", "\"Q\" and 'q'", "\""},
      {"apostrophe", "Tom's", "'"},
      {"stars", "*bold* **both** a*b", "*"},
      {"underscores", "_under_ snake_case", "_"},
      {"hashes", "# C# #1 Plan #", "#"},
      {"brackets", "[[link]] [x](y) [fn:1] [1/3] [50%] [cite:@k]", "["},
      {"backticks", "`code` ```fence", "`"},
      {"backslashes", "\\alpha \\\\ \\(x\\) \\_ end\\\\", "\\"},
      {"tag ending", "Plans :work:", ":"},
      {"non-ASCII", "\xC3\x89t\xC3\xA9 \xE6\x97\xA5\xE8\xA8\x98 \xF0\x9F\x98\x80", "\xC2\xB7"},
      {"TODO keyword", "TODO list", "-"},
      {"DONE alone", "DONE", "."},
      {"priority cookie", "[#B] Goals", "/"},
      {"COMMENT", "COMMENT notes", "/"},
      {"COMMENT glued", "COMMENTARY", "/"},
      {"timestamps", "Trip <2027-08-06 Fri> [2027-08-07 Sat]", "<"},
      {"entities and LaTeX", "\\beta{} \\[b\\] \\frac{1}{2}", "/"},
      {"sub and superscripts", "a_b a^b x_{1} y^{2} H^+", "^"},
      {"targets and radio targets", "<<target>> <<<radio>>>", "<"},
      {"macro", "{{{macro(x)}}}", "{"},
      {"export snippet", "@@html:<b>@@", "@"},
      {"inline code", "src_sh{ls} call_f(1) SRC_sh[:x]{y}", "_"},
      {"emphasis marks", "/i/ =v= ~c~ +s+ (/i/) -*x*-", "="},
      {"plain and angle links", "https://example.org mailto:a@b.c <file:x>", ":"},
      {"list starts", "- item", "-"},
      {"plus start", "+ more", "+"},
      {"ordered list start", "1. First", "."},
      {"ordered list paren", "2) Second", ")"},
      {"block quote", "> quoted", ">"},
      {"dollars that are money", "Costs $5 and $10", "$"},
      {"tildes", "~~strike~~", "~"},
      {"html start", "<html><b>x</b>", "<"},
      {"formula start", "=1+2", "="},
      {"references", "&amp; &#42; &copy", "&"},
      {"blanks inside", "My  Diary", " "},
      {"blank in front", " Diary", "/"},
      {"weekday alone before: a blank behind", "Diary", "/",
       [](PlannerChoices& c) { WeekdayAlone(c, WeekdayPlacement::LongBefore); }},
      {"weekday alone after: a blank in front", "Diary", "/",
       [](PlannerChoices& c) { WeekdayAlone(c, WeekdayPlacement::LongAfter); }},
      {"weekday alone after a comma", "Diary", "/",
       [](PlannerChoices& c) {
         WeekdayAlone(c, WeekdayPlacement::ShortAfter);
         c.comma.ticked = true;
       }},
      {"empty entries", "Diary", "/", [](PlannerChoices& c) { WeekdayAlone(c, WeekdayPlacement::None); }},
      {"no title", "", "/", [](PlannerChoices& c) { c.title = TitleChoice::None; }},
      {"leap year", "Leap", "/", [](PlannerChoices& c) { c.year = 2028; }},
      {"special dates", "Diary", "/", [](PlannerChoices&) {}, true},
  };
  return cases;
}

PlannerChoices ChoicesOf(const TrickyCase& c, OutputFormat format) {
  PlannerChoices choices;
  choices.year = 2027;
  choices.titleText = c.title;
  choices.highlight = Highlight::Weekend;
  choices.colour = {0xFF, 0xD7, 0x00};
  choices.format = format;
  c.wording(choices);
  return choices;
}

std::vector<WalkedNode> Walk(const TrickyCase& c) {
  const FixedDateSeparator separator(c.separator);
  DayEntryFormatter formatter(separator);
  RecordingWriter recorder;
  WriteYear(ChoicesOf(c, OutputFormat::TextOutline), formatter, recorder, DatesOf(c));
  return recorder.nodes;
}

// Writes the case's planner in `format` into `folder`; returns its path.
std::string WriteCase(const TemporaryFolder& folder, std::size_t index, OutputFormat format) {
  const TrickyCase& c = TrickyCases()[index];
  const FixedDateSeparator separator(c.separator);
  DayEntryFormatter formatter(separator);
  MemorySink sink;
  const PlannerChoices choices = ChoicesOf(c, format);
  EXPECT_EQ(RefusalOf(choices), std::nullopt) << c.name;
  EXPECT_EQ(WritePlanner(choices, formatter, sink, DatesOf(c)), std::nullopt);
  const std::string path = folder.Path("case" + std::to_string(index));
  WriteFile(path, sink.Bytes());
  return path;
}

// Runs of blanks as one, none at the ends: how HTML, and so an OPML reader,
// reads a text.
std::string AsHtmlReadsIt(const std::string& text) {
  std::string read;
  for (const char c : text) {
    if (c == ' ' && (read.empty() || read.back() == ' ')) continue;
    read += c;
  }
  if (!read.empty() && read.back() == ' ') read.pop_back();
  return read;
}

bool Missing(const char* program) { return !FindProgram(program).has_value(); }

#define SKIP_WITHOUT(program) \
  if (Missing(program)) GTEST_SKIP() << program << " is not installed; scripts/install-deps.sh installs it"

TEST(RealReaders, OrgOutlineShowsEveryTextAsTypedAndTagsHighlightedDays) {
  SKIP_WITHOUT("emacs");
  TemporaryFolder folder;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < TrickyCases().size(); ++i)
    files.push_back(WriteCase(folder, i, OutputFormat::OrgOutline));
  const auto read = ReadOrgFiles(files);
  for (std::size_t i = 0; i < TrickyCases().size(); ++i) {
    SCOPED_TRACE(TrickyCases()[i].name);
    const std::vector<WalkedNode> walked = Walk(TrickyCases()[i]);
    const std::vector<OrgHeadline>& headlines = read.at(files[i]);
    ASSERT_EQ(headlines.size(), walked.size());
    for (std::size_t n = 0; n < walked.size(); ++n) {
      EXPECT_EQ(headlines[n].level, walked[n].depth + 1) << n;
      EXPECT_EQ(headlines[n].findings, "plain") << n << ": " << headlines[n].text;
      EXPECT_EQ(headlines[n].text, walked[n].text) << n;
      EXPECT_EQ(headlines[n].tags, walked[n].highlighted ? "highlight" : "") << n;
    }
  }
}

TEST(RealReaders, OrgDateTreeShowsTheTitleAsTypedAndOnlyOrgsHeadlines) {
  SKIP_WITHOUT("emacs");
  TemporaryFolder folder;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < TrickyCases().size(); ++i)
    files.push_back(WriteCase(folder, i, OutputFormat::OrgDateTree));
  const auto read = ReadOrgFiles(files);
  for (std::size_t i = 0; i < TrickyCases().size(); ++i) {
    SCOPED_TRACE(TrickyCases()[i].name);
    const std::vector<WalkedNode> walked = Walk(TrickyCases()[i]);
    const std::vector<OrgHeadline>& headlines = read.at(files[i]);
    const bool titled = !TrickyCases()[i].title.empty();
    ASSERT_EQ(headlines.size(), walked.size() + (titled ? 1 : 0));
    if (titled) {
      EXPECT_EQ(headlines[0].level, 0);
      EXPECT_EQ(headlines[0].findings, "plain");
      EXPECT_EQ(headlines[0].text, walked[0].text);
    }
    for (const OrgHeadline& headline : headlines) {
      EXPECT_EQ(headline.findings, "plain") << headline.text;
      EXPECT_EQ(headline.tags, "") << headline.text;
    }
  }
}

TEST(RealReaders, MarkdownShowsEveryTextAsTypedAndHighlightedDaysBold) {
  SKIP_WITHOUT("pandoc");
  TemporaryFolder folder;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < TrickyCases().size(); ++i) files.push_back(WriteCase(folder, i, OutputFormat::Markdown));
  const std::vector<PandocDocument> documents = ReadEachWithPandoc("commonmark", files);
  ASSERT_EQ(documents.size(), files.size());
  for (std::size_t i = 0; i < TrickyCases().size(); ++i) {
    SCOPED_TRACE(TrickyCases()[i].name);
    const std::vector<WalkedNode> walked = Walk(TrickyCases()[i]);
    const PandocDocument& read = documents[i];
    ASSERT_EQ(read.nodes.size(), walked.size());
    for (std::size_t n = 0; n < walked.size(); ++n) {
      EXPECT_EQ(read.nodes[n].depth, walked[n].depth) << n << ": " << read.nodes[n].text;
      EXPECT_EQ(read.nodes[n].markup, "") << n << ": " << read.nodes[n].text;
      EXPECT_EQ(read.nodes[n].text, walked[n].text) << n;
      EXPECT_EQ(read.nodes[n].strong, walked[n].highlighted && !walked[n].text.empty()) << n;
    }
  }
}

TEST(RealReaders, OpmlShowsEveryTextAsHtmlReadsIt) {
  SKIP_WITHOUT("pandoc");
  SKIP_WITHOUT("xmllint");
  TemporaryFolder folder;
  for (std::size_t i = 0; i < TrickyCases().size(); ++i) {
    SCOPED_TRACE(TrickyCases()[i].name);
    const std::vector<WalkedNode> walked = Walk(TrickyCases()[i]);
    const std::string file = WriteCase(folder, i, OutputFormat::Opml);
    EXPECT_EQ(XmlProblems(file), "");
    // OPML's text holds HTML, which reads runs of blanks as one and none at
    // the ends; the head's title is plain text.
    const PandocDocument read = ReadWithPandoc("opml-smart", file);
    EXPECT_EQ(AsHtmlReadsIt(read.title), AsHtmlReadsIt(walked[0].text));
    ASSERT_EQ(read.nodes.size(), walked.size());
    for (std::size_t n = 0; n < walked.size(); ++n) {
      EXPECT_EQ(read.nodes[n].depth, walked[n].depth) << n;
      EXPECT_EQ(read.nodes[n].markup, "") << n << ": " << read.nodes[n].text;
      EXPECT_EQ(read.nodes[n].text, AsHtmlReadsIt(walked[n].text)) << n;
    }
  }
}

TEST(RealReaders, MindMapHoldsEveryTextAsTypedWithPlacesFoldsAndColours) {
  SKIP_WITHOUT("xmllint");
  TemporaryFolder folder;
  for (std::size_t i = 0; i < TrickyCases().size(); ++i) {
    SCOPED_TRACE(TrickyCases()[i].name);
    const std::vector<WalkedNode> walked = Walk(TrickyCases()[i]);
    const std::string file = WriteCase(folder, i, OutputFormat::MindMap);
    EXPECT_EQ(XmlProblems(file), "");
    const std::string bytes = ReadFile(file);
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    const std::vector<XmlNode> nodes = ReadXmlElements(file, "node");
    ASSERT_EQ(nodes.size(), walked.size());
    int month = 0;
    for (std::size_t n = 0; n < walked.size(); ++n) {
      const auto attribute = [&](const char* name) {
        const auto found = nodes[n].attributes.find(name);
        return found == nodes[n].attributes.end() ? std::string("(none)") : found->second;
      };
      EXPECT_EQ(nodes[n].depth, walked[n].depth) << n;
      EXPECT_EQ(WithoutZeroWidthSpaces(attribute("TEXT")), walked[n].text) << n;
      if (walked[n].depth == 1) {
        EXPECT_EQ(attribute("POSITION"), ++month <= 6 ? "right" : "left") << n;
        EXPECT_EQ(attribute("FOLDED"), "true") << n;
      } else {
        EXPECT_EQ(attribute("POSITION"), "(none)") << n;
      }
      EXPECT_EQ(attribute("BACKGROUND_COLOR"), walked[n].highlighted ? "#ffd700" : "(none)") << n;
    }
  }
}

// Org reads more than the tricky table shows; every short text over Org's
// markup characters, and many longer ones, must come back plain.
TEST(RealReaders, OrgReadsEveryShortTextOverItsMarkupCharactersAsPlainText) {
  SKIP_WITHOUT("emacs");
  const std::string alphabet = " aT*/_=~+^\\[]<>{}@:$#(-1%f\"";
  std::vector<std::string> texts;
  for (const char a : alphabet) {
    texts.push_back({a});
    for (const char b : alphabet) {
      texts.push_back({a, b});
      for (const char c : alphabet) texts.push_back({a, b, c});
    }
  }
  const std::vector<std::string> words{
      "TODO", "DONE", "COMMENT", "call_", "src_", "http:", "fn:",  "cite:", "x",    "[[",
      "]]",   "<<",   ">>",      "{{{",   "}}}",  "@@",    "\\\\", "[#A]",  "[1/3]"};
  std::mt19937 random(2027);  // the same texts on every run
  for (int i = 0; i < 4000; ++i) {
    std::string text;
    const int pieces = 2 + static_cast<int>(random() % 6);
    for (int p = 0; p < pieces; ++p) {
      if (random() % 3 == 0) {
        text += words[random() % words.size()];
      } else {
        text += alphabet[random() % alphabet.size()];
      }
    }
    texts.push_back(text);
  }
  // Texts Org would read as a formula are refused, not written.
  std::erase_if(texts, [](const std::string& text) { return OrgReadsLatexBetweenDollars(text); });

  TemporaryFolder folder;
  MemorySink sink;
  OrgOutlineWriter writer(sink);
  for (const std::string& text : texts) writer.WriteDayNode({text, CivilDate{2027, 1, 1}, 5, true, std::nullopt});
  const std::string file = folder.Path("short.org");
  WriteFile(file, sink.Bytes());
  const std::vector<OrgHeadline> headlines = ReadOrgFiles({file}).at(file);
  ASSERT_EQ(headlines.size(), texts.size());
  int wrong = 0;
  for (std::size_t i = 0; i < texts.size() && wrong < 20; ++i) {
    const bool plain = headlines[i].findings == "plain" && headlines[i].text == texts[i] && headlines[i].tags.empty();
    EXPECT_TRUE(plain) << "'" << texts[i] << "' read as " << headlines[i].findings << " '" << headlines[i].text
                       << "' tags '" << headlines[i].tags << "'";
    wrong += plain ? 0 : 1;
  }
}

// Pairs of $ signs are the one thing no zero-width space hides from Org, so
// such titles are refused; the check must say yes wherever Org sees a formula.
TEST(RealReaders, OrgSeesAFormulaExactlyWhereTheDollarCheckSaysSo) {
  SKIP_WITHOUT("emacs");
  struct Case {
    const char* text;
    bool formula;
    bool refused;  // the check errs towards yes where Emacs' character tables decide
  };
  const std::vector<Case> cases{
      {"$x$", true, true},          {"a $x$ b", true, true}, {"$x$.", true, true},         {"$$x$$", true, true},
      {"$a b$", true, true},        {"($x$)", true, true},   {"$5 and $10", false, false}, {"$x$y", false, false},
      {"$ x$", false, false},       {"$x $", false, false},  {"$x,$", false, false},       {"$$5", false, false},
      {"Costs $5", false, false},   {"$,x$", false, false},  {"$x$1", false, false},       {"$$x$", false, false},
      {"a$b$c d$e$", true, true},   {"\\$x\\$", true, true}, {"[$x$]", true, true},        {"$x$_y", false, true},
      {"$x$\xC3\xA9", false, true},
  };
  TemporaryFolder folder;
  MemorySink sink;
  OrgOutlineWriter writer(sink);
  for (const Case& c : cases) writer.WriteDayNode({c.text, CivilDate{2027, 1, 1}, 5, true, std::nullopt});
  const std::string file = folder.Path("dollars.org");
  WriteFile(file, sink.Bytes());
  const std::vector<OrgHeadline> headlines = ReadOrgFiles({file}).at(file);
  ASSERT_EQ(headlines.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const bool orgSeesFormula = headlines[i].findings.find("latex-fragment") != std::string::npos;
    EXPECT_EQ(orgSeesFormula, cases[i].formula) << cases[i].text << " read as " << headlines[i].findings;
    EXPECT_EQ(OrgReadsLatexBetweenDollars(cases[i].text), cases[i].refused) << cases[i].text;
  }
}

}  // namespace
}  // namespace mwv
