#include "outline_writer.h"

namespace mwv {

void TextOutlineWriter::WriteLine(std::string_view indent, std::string_view text) {
  std::size_t end = buffer_.PutText(0, indent);
  end = buffer_.PutText(end, text);
  end = buffer_.PutText(end, "\r\n");
  sink_.Write(buffer_.Record(end));
}

void TextOutlineWriter::WriteTitleNode(std::string_view rootText) { WriteLine("", rootText); }

void TextOutlineWriter::WriteMonthNode(const MonthNode& month) { WriteLine("\t", month.heading); }

// Highlighted days look like any other: a text line has no colour.
void TextOutlineWriter::WriteDayNode(const DayNode& day) { WriteLine("\t\t", day.entry); }

void TextOutlineWriter::WriteEventNode(const EventNode& event) { WriteLine("\t\t\t", event.text); }

}  // namespace mwv
