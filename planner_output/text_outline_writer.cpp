#include "outline_writer.h"

namespace mwv {

void TextOutlineWriter::WriteLine(std::string_view indent, std::string_view text) {
  std::size_t end = buffer_.PutText(0, indent);
  end = buffer_.PutText(end, text);
  end = buffer_.PutText(end, "\r\n");
  sink_.Write(buffer_.Record(end));
}

void TextOutlineWriter::WriteTitleNode(std::string_view rootText) { WriteLine("", rootText); }

void TextOutlineWriter::WriteMonthNode(std::string_view heading, bool /*january*/) {
  WriteLine("\t", heading);
}

void TextOutlineWriter::WriteDayNode(std::string_view entry, bool /*firstOfMonth*/,
                                     std::optional<Rgb> /*highlight*/) {
  WriteLine("\t\t", entry);
}

}  // namespace mwv
