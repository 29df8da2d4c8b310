#include "opml_writer.h"

#include "xml_text.h"

namespace mwv {

void OpmlWriter::AppendNode(Depth depth, std::string_view text) {
  std::string& out = record_.Text();
  outline_.StartNode(out, LevelOf(depth));
  AppendHtmlInXmlAttribute(out, text);
  out.push_back('"');
}

void OpmlWriter::WriteTitleNode(std::string_view rootText) {
  // The head's title is plain text, not HTML.
  record_.Append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<opml version=\"2.0\">\n\t<head>\n\t\t<title>");
  AppendXmlAttributeText(record_.Text(), rootText, NonAscii::AsUtf8);
  record_.Append("</title>\n\t</head>\n\t<body>\n");
  AppendNode(Depth::Title, rootText);
  record_.SendTo(sink_);
}

void OpmlWriter::WriteMonthNode(const MonthNode& month) {
  AppendNode(Depth::Month, month.heading);
  record_.SendTo(sink_);
}

void OpmlWriter::WriteDayNode(const DayNode& day) {
  AppendNode(Depth::Day, day.entry);
  record_.SendTo(sink_);
}

void OpmlWriter::WriteOutlineEnd() {
  outline_.End(record_.Text());
  record_.Append("\t</body>\n</opml>\n").SendTo(sink_);
}

void OpmlWriter::WriteEventNode(const EventNode& event) {
  AppendNode(Depth::Event, event.text);
  record_.SendTo(sink_);
}

}  // namespace mwv
