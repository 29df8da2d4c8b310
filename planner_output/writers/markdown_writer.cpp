#include "markdown_writer.h"

#include "markdown_text.h"

namespace mwv {

void MarkdownWriter::Flush() {
  sink_.Write(record_);
  record_.clear();
}

void MarkdownWriter::WriteTitleNode(std::string_view rootText) {
  record_.append("# ");
  AppendMarkdownText(record_, rootText);
  record_.push_back('\n');
  Flush();
}

void MarkdownWriter::WriteMonthNode(const MonthNode& month) {
  record_.append("\n## ");
  AppendMarkdownText(record_, month.heading);
  record_.append("\n\n");
  Flush();
}

void MarkdownWriter::WriteItem(int listDepth, std::string_view text, bool bold) {
  if (listDepth > 0) record_.append(2 * static_cast<std::size_t>(listDepth), ' ');
  // An empty entry is an empty item: "-" alone, since "- ****" would be a rule.
  if (text.empty()) {
    record_.append("-\n");
  } else if (bold) {
    record_.append("- **");
    AppendMarkdownText(record_, text);
    record_.append("**\n");
  } else {
    record_.append("- ");
    AppendMarkdownText(record_, text);
    record_.push_back('\n');
  }
  Flush();
}

void MarkdownWriter::WriteDayNode(const DayNode& day) { WriteItem(0, day.entry, day.highlight.has_value()); }

// An item of the day's own list, indented to the day's text.
void MarkdownWriter::WriteEventNode(const EventNode& event) { WriteItem(1, event.text, false); }

}  // namespace mwv
