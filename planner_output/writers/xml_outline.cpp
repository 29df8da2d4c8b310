#include "xml_outline.h"

#include <stdexcept>

namespace mwv {
namespace {

constexpr std::string_view kLeafEnd = "/>\n";
constexpr std::string_view kParentEnd = ">\n";

}  // namespace

XmlOutline::XmlOutline(std::string_view element, std::string_view textAttribute, bool indented, std::size_t baseIndent)
    : indented_(indented), baseIndent_(baseIndent) {
  startTag_.append("<").append(element).append(" ").append(textAttribute).append("=\"");
  endTag_.append("</").append(element).append(">\n");
}

void XmlOutline::Indent(std::string& out, int depth) const {
  if (indented_) out.append(baseIndent_ + static_cast<std::size_t>(depth), '\t');
}

const std::string& XmlOutline::StartAt(int depth) {
  const auto index = static_cast<std::size_t>(depth);
  while (starts_.size() <= index) {
    std::string& start = starts_.emplace_back(kLeafEnd);
    Indent(start, static_cast<int>(starts_.size() - 1));
    start.append(startTag_);
  }
  return starts_[index];
}

void XmlOutline::EndPending(std::string& out, bool hasChildren) {
  if (!pending_) return;
  pending_ = false;
  if (hasChildren) {
    out.append(kParentEnd);
    ++open_;
  } else {
    out.append(kLeafEnd);
  }
}

void XmlOutline::StartOtherNode(std::string& out, int depth) {
  if (depth < 0) throw std::logic_error("an outline node above the root");
  if (depth > open_ + (pending_ ? 1 : 0)) {
    throw std::logic_error("an outline node more than one level below the node before it");
  }
  const std::string_view start = StartAt(depth);
  if (pending_ && depth == open_) {
    out.append(start);
    return;
  }
  EndPending(out, depth > open_);
  while (open_ > depth) {
    --open_;
    Indent(out, open_);
    out.append(endTag_);
  }
  out.append(start.substr(kLeafEnd.size()));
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
