#include "text_outline_writer.h"

#include <stdexcept>

namespace mwv {

void TextOutlineWriter::WriteLine(Depth depth, std::string_view text) {
  constexpr std::string_view kTabs = "\t\t\t";
  record_.Append(kTabs.substr(0, static_cast<std::size_t>(LevelOf(depth)))).Append(text).Append("\r\n");
  // Callers keep lines inside a record; a longer one is a programming error.
  if (record_.Size() > RecordBuffer::kSize) {
    record_.Clear();
    throw std::length_error("a text outline line does not fit in a record");
  }
  record_.SendTo(sink_);
}

void TextOutlineWriter::WriteTitleNode(std::string_view rootText) { WriteLine(Depth::Title, rootText); }

void TextOutlineWriter::WriteMonthNode(const MonthNode& month) { WriteLine(Depth::Month, month.heading); }

// Highlighted days look like any other: a text line has no colour.
void TextOutlineWriter::WriteDayNode(const DayNode& day) { WriteLine(Depth::Day, day.entry); }

void TextOutlineWriter::WriteEventNode(const EventNode& event) { WriteLine(Depth::Event, event.text); }

}  // namespace mwv
