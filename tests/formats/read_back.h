// The planner as the real readers see it: Emacs' Org, pandoc, and libxml2.
// Each reader runs as a program; these functions turn what it prints into
// nodes the tests compare with the texts that went in.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mwv::testing_support {

// A headline (or the "#+TITLE:" line, level 0) as Org parses it.
struct OrgHeadline {
  int level = 0;
  std::string findings;  // "plain", or what Org saw instead of plain text
  std::string tags;      // joined with ":"
  std::string text;      // zero-width spaces removed
};

// Every file's headlines, in order, read by one Emacs run (LC_ALL=C, no init file).
std::map<std::string, std::vector<OrgHeadline>> ReadOrgFiles(const std::vector<std::string>& files);

struct DateTreeLookup {
  std::string date;
  bool changed = true;  // Org changed the text: it did not find the day
  std::string line;     // the line Org stopped on
};

// Org's own date-tree lookup for each "YYYY-MM-DD" in `file`.
std::vector<DateTreeLookup> FindInDateTree(const std::string& file, const std::vector<std::string>& dates);

// A heading or list item as pandoc reads it.
struct PandocNode {
  int depth = 0;        // heading level - 1; a list item under a level-2 heading is 2
  std::string text;     // Str and Space joined
  std::string markup;   // empty when the text is plain; else the kinds pandoc found
  bool strong = false;  // the whole text is bold
};

struct PandocDocument {
  std::string title;  // the metadata title, if any
  std::vector<PandocNode> nodes;
};

// Reads `file` with pandoc's reader `from` ("opml-smart", "commonmark") into its JSON form.
PandocDocument ReadWithPandoc(const std::string& from, const std::string& file);

// Reads Markdown files, each starting with its one level-1 heading, in one
// pandoc run: pandoc joins them, and the headings split them again.
std::vector<PandocDocument> ReadEachWithPandoc(const std::string& from, const std::vector<std::string>& files);

// An element of an XML outline, as libxml2 reads it (xmllint --c14n).
struct XmlNode {
  int depth = 0;
  std::map<std::string, std::string> attributes;  // values as the parser decoded them
};

// The `element` elements of `file`, in document order, nested depth counted from 0.
std::vector<XmlNode> ReadXmlElements(const std::string& file, const std::string& element);

// What xmllint --noout says about `file`: empty when it is well-formed.
std::string XmlProblems(const std::string& file);

// The text with every zero-width space removed.
std::string WithoutZeroWidthSpaces(std::string text);

}  // namespace mwv::testing_support
