#include "markdown_writer.h"

#include "markdown_text.h"

namespace mwv {

void MarkdownWriter::WriteTitleNode(std::string_view rootText) {
  record_.Append("# ");
  AppendMarkdownText(record_.Text(), rootText);
  record_.Append("\n").SendTo(sink_);
}

void MarkdownWriter::WriteMonthNode(const MonthNode& month) {
  record_.Append("\n## ");
  AppendMarkdownText(record_.Text(), month.heading);
  record_.Append("\n\n").SendTo(sink_);
}

void MarkdownWriter::WriteItem(Depth depth, std::string_view text, bool bold) {
  // Days are the outermost items; a heading, not a list, holds each month.
  std::string& out = record_.Text();
  const int listDepth = LevelOf(depth) - LevelOf(Depth::Day);
  if (listDepth > 0) out.append(2 * static_cast<std::size_t>(listDepth), ' ');
  // An empty entry is an empty item: "-" alone, since "- ****" would be a rule.
  if (text.empty()) {
    out.append("-\n");
  } else if (bold) {
    out.append("- **");
    AppendMarkdownText(out, text);
    out.append("**\n");
  } else {
    out.append("- ");
    AppendMarkdownText(out, text);
    out.push_back('\n');
  }
  record_.SendTo(sink_);
}

void MarkdownWriter::WriteDayNode(const DayNode& day) { WriteItem(Depth::Day, day.entry, day.highlight.has_value()); }

// An item of the day's own list, indented to the day's text.
void MarkdownWriter::WriteEventNode(const EventNode& event) { WriteItem(Depth::Event, event.text, false); }

}  // namespace mwv
