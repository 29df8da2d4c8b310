#include "xml_outline.h"

#include <stdexcept>

namespace mwv {

void XmlOutline::Indent(std::string& out, int depth) const {
  out.append(baseIndent_);
  for (int i = 0; i < depth; ++i) out.append(indent_);
}

void XmlOutline::EndPending(std::string& out, bool hasChildren) {
  if (!pending_) return;
  pending_ = false;
  if (hasChildren) {
    out.append(">\n");
    ++open_;
  } else {
    out.append("/>\n");
  }
}

void XmlOutline::StartNode(std::string& out, int depth) {
  EndPending(out, depth > open_);
  if (depth > open_) throw std::logic_error("an outline node more than one level below the node before it");
  while (open_ > depth) {
    --open_;
    Indent(out, open_);
    out.append("</").append(element_).append(">\n");
  }
  Indent(out, depth);
  out.append("<").append(element_);
  pending_ = true;
}

void XmlOutline::End(std::string& out) {
  EndPending(out, false);
  while (open_ > 0) {
    --open_;
    Indent(out, open_);
    out.append("</").append(element_).append(">\n");
  }
}

}  // namespace mwv
