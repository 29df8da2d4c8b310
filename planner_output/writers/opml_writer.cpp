#include "opml_writer.h"

#include "xml_text.h"

namespace mwv {

void OpmlWriter::Flush() {
  sink_.Write(record_);
  record_.clear();
}

void OpmlWriter::AppendNode(int depth, std::string_view text) {
  outline_.StartNode(record_, depth);
  AppendHtmlInXmlAttribute(record_, text);
  record_.push_back('"');
}

void OpmlWriter::WriteTitleNode(std::string_view rootText) {
  // The head's title is plain text, not HTML.
  record_.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<opml version=\"2.0\">\n\t<head>\n\t\t<title>");
  AppendXmlAttributeText(record_, rootText, NonAscii::AsUtf8);
  record_.append("</title>\n\t</head>\n\t<body>\n");
  AppendNode(0, rootText);
  Flush();
}

void OpmlWriter::WriteMonthNode(const MonthNode& month) {
  AppendNode(1, month.heading);
  Flush();
}

void OpmlWriter::WriteDayNode(const DayNode& day) {
  AppendNode(2, day.entry);
  Flush();
}

void OpmlWriter::WriteOutlineEnd() {
  outline_.End(record_);
  record_.append("\t</body>\n</opml>\n");
  Flush();
}

void OpmlWriter::WriteEventNode(const EventNode& event) {
  AppendNode(3, event.text);
  Flush();
}

}  // namespace mwv
