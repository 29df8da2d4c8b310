#include "xml_outline.h"

#include <stdexcept>

namespace mwv {

XmlOutline::XmlOutline(std::string_view element, bool indented, std::size_t baseIndent)
    : indented_(indented), baseIndent_(baseIndent) {
  startTag_.append("<").append(element);
  endTag_.append("</").append(element).append(">\n");
}

void XmlOutline::Indent(std::string& out, int depth) const {
  if (indented_) out.append(baseIndent_ + static_cast<std::size_t>(depth), '\t');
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
    out.append(endTag_);
  }
  Indent(out, depth);
  out.append(startTag_);
  pending_ = true;
}

void XmlOutline::End(std::string& out) {
  EndPending(out, false);
  while (open_ > 0) {
    --open_;
    Indent(out, open_);
    out.append(endTag_);
  }
}

}  // namespace mwv
