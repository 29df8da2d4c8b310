// The nesting of XML outline elements (OPML's <outline>, a mind map's
// <node>), shared by both writers. A node's start tag is left open until the
// next node shows whether it has children: "/>" ends a leaf, ">" a parent
// whose end tag comes once a node at its depth or above, or the end, arrives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mwv {

class XmlOutline {
 public:
  // `element` is the tag name and `textAttribute` the attribute every node
  // starts with. Indented, a node at depth d starts after baseIndent + d
  // tabs; else every line starts at the margin.
  XmlOutline(std::string_view element, std::string_view textAttribute, bool indented, std::size_t baseIndent = 0);

  // Ends what the node before needs ended and appends the start of a node at
  // `depth` (0 = the root) up to its text attribute's value: `<node TEXT="`.
  // The caller appends the value, its closing quote and any other attribute.
  // A depth may be at most one deeper than the node before.
  void StartNode(std::string& out, int depth) {
    // A sibling of a leaf (a day after a day): its end and this start in one go.
    if (pending_ && depth == open_ && static_cast<std::size_t>(depth) < starts_.size()) {
      out.append(starts_[static_cast<std::size_t>(depth)]);
      return;
    }
    StartOtherNode(out, depth);
  }

  // Ends the last node and every node still open.
  void End(std::string& out);

 private:
  void Indent(std::string& out, int depth) const;
  void EndPending(std::string& out, bool hasChildren);
  void StartOtherNode(std::string& out, int depth);
  const std::string& StartAt(int depth);

  std::string startTag_;  // `<node TEXT="`
  std::string endTag_;    // "</node>\n"
  bool indented_;
  std::size_t baseIndent_;
  // By depth, made once: "/>\n", the indent and the start tag. The usual
  // node, a leaf's sibling, appends it whole; others from the indent on.
  std::vector<std::string> starts_;
  int open_ = 0;          // nodes whose start tag ended with ">": depths 0 .. open_-1
  bool pending_ = false;  // a start tag at depth open_ not yet ended
};

}  // namespace mwv
