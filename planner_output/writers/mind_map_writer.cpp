#include "mind_map_writer.h"

#include "xml_text.h"

namespace mwv {
namespace {

constexpr std::string_view kZeroWidthSpaceReference = "&#x200b;";

// Whether a reader could take the text for HTML: its first '<' comes after
// nothing but blanks. Characters beyond ASCII count as blanks here, since
// some of them are.
bool MayReadAsHtml(std::string_view text) {
  for (const char c : text) {
    if (c == '<') return true;
    if (c != ' ' && static_cast<unsigned char>(c) < 0x80) return false;
  }
  return false;
}

// " BACKGROUND_COLOR=\"#rrggbb\"".
void AppendBackgroundColour(std::string& out, Rgb colour) {
  constexpr std::string_view digits = "0123456789abcdef";
  out.append(" BACKGROUND_COLOR=\"#");
  for (const std::uint8_t part : {colour.red, colour.green, colour.blue}) {
    out.push_back(digits[part >> 4]);
    out.push_back(digits[part & 0x0F]);
  }
  out.push_back('"');
}

}  // namespace

void AppendMindMapText(std::string& out, std::string_view text) {
  if (text.starts_with('=') || MayReadAsHtml(text)) out.append(kZeroWidthSpaceReference);
  AppendXmlAttributeText(out, text, NonAscii::AsReferences);
}

// Inlined into each writing function: a day's record is short, and a call
// here costs a good part of it.
[[gnu::always_inline]] inline void MindMapWriter::AppendNode(Depth depth, std::string_view text) {
  std::string& out = record_.Text();
  outline_.StartNode(out, LevelOf(depth));
  AppendMindMapText(out, text);
  out.push_back('"');
}

void MindMapWriter::WriteTitleNode(std::string_view rootText) {
  record_.Append("<map version=\"1.0.1\">\n");
  AppendNode(Depth::Title, rootText);
  record_.SendTo(sink_);
}

void MindMapWriter::WriteMonthNode(const MonthNode& month) {
  AppendNode(Depth::Month, month.heading);
  // The first six months of the planner go right, the others left.
  record_.Append(monthsWritten_ < 6 ? " POSITION=\"right\"" : " POSITION=\"left\"");
  record_.Append(" FOLDED=\"true\"");
  ++monthsWritten_;
  record_.SendTo(sink_);
}

void MindMapWriter::WriteDayNode(const DayNode& day) {
  AppendNode(Depth::Day, day.entry);
  if (day.highlight) AppendBackgroundColour(record_.Text(), *day.highlight);
  record_.SendTo(sink_);
}

void MindMapWriter::WriteOutlineEnd() {
  outline_.End(record_.Text());
  record_.Append("</map>\n").SendTo(sink_);
}

void MindMapWriter::WriteEventNode(const EventNode& event) {
  AppendNode(Depth::Event, event.text);
  record_.SendTo(sink_);
}

}  // namespace mwv
