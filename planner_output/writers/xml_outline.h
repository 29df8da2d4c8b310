// The nesting of XML outline elements (OPML's <outline>, a mind map's
// <node>), shared by both writers. A node's start tag is left open until the
// next node shows whether it has children: "/>" ends a leaf, ">" a parent
// whose end tag comes once a node at its depth or above, or the end, arrives.
#pragma once

#include <string>
#include <string_view>

namespace mwv {

class XmlOutline {
 public:
  // `element` is the tag name. Indented, a node at depth d starts after
  // baseIndent + d tabs; else every line starts at the margin.
  XmlOutline(std::string_view element, bool indented, std::size_t baseIndent = 0);

  // Ends what the node before needs ended and appends the start of a node at
  // `depth` (0 = the root) up to its attributes: "<node". The caller appends
  // the attributes. A depth may be at most one deeper than the node before.
  void StartNode(std::string& out, int depth);

  // Ends the last node and every node still open.
  void End(std::string& out);

 private:
  void Indent(std::string& out, int depth) const;
  void EndPending(std::string& out, bool hasChildren);

  std::string startTag_;  // "<node"
  std::string endTag_;    // "</node>\n"
  bool indented_;
  std::size_t baseIndent_;
  int open_ = 0;          // nodes whose start tag ended with ">": depths 0 .. open_-1
  bool pending_ = false;  // a start tag at depth open_ not yet ended
};

}  // namespace mwv
