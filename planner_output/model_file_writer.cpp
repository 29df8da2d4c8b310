#include "outline_writer.h"

#include <stdexcept>

namespace mwv {
namespace {

// Depths: the title 0, months 1, days 2, special dates 3.
constexpr int kMonthDepth = 1;
constexpr int kDayDepth = 2;
constexpr int kEventDepth = 3;
constexpr std::uint8_t kHighlightTag = 0x81;
constexpr std::uint8_t kClosingByte = 0x02;

std::uint8_t LengthByte(std::string_view text) {
  if (text.size() > 255) throw std::length_error("a model file text holds at most 255 bytes");
  return static_cast<std::uint8_t>(text.size());
}

}  // namespace

// A node's depth minus the depth of the node written before it, as a signed
// byte: 01 one level deeper, 00 the same, FF one level up, FE two.
std::uint8_t ModelFileWriter::StepInto(int depth) {
  const int step = depth - lastDepth_;
  lastDepth_ = depth;
  return static_cast<std::uint8_t>(static_cast<std::int8_t>(step));
}

void ModelFileWriter::WriteTitleNode(std::string_view rootText) {
  std::size_t end = buffer_.PutText(0, std::string_view("\x9F\x32\x00", 3));
  end = buffer_.PutByte(end, LengthByte(rootText));
  end = buffer_.PutText(end, rootText);
  sink_.Write(buffer_.Record(end));
}

void ModelFileWriter::WriteMonthNode(const MonthNode& month) {
  std::size_t end = buffer_.PutByte(0, StepInto(kMonthDepth));
  end = buffer_.PutByte(end, LengthByte(month.heading));
  end = buffer_.PutText(end, month.heading);
  sink_.Write(buffer_.Record(end));
}

void ModelFileWriter::WriteDayNode(const DayNode& day) {
  std::size_t end = buffer_.PutByte(0, StepInto(kDayDepth));
  if (const std::optional<Rgb>& highlight = day.highlight) {
    const char attribute[9] = {static_cast<char>(kHighlightTag),
                               0,
                               0,
                               0,
                               0,
                               static_cast<char>(highlight->red),
                               static_cast<char>(highlight->green),
                               static_cast<char>(highlight->blue),
                               0};
    end = buffer_.PutText(end, std::string_view(attribute, sizeof attribute));
  }
  end = buffer_.PutByte(end, LengthByte(day.entry));
  if (dayOnlyLayout_) end = buffer_.PutByte(end, 0);
  end = buffer_.PutText(end, day.entry);
  sink_.Write(buffer_.Record(end));
}

// Plain, like a month: the attribute and the "[Day]" zero byte belong to day records.
void ModelFileWriter::WriteEventNode(const EventNode& event) {
  std::size_t end = buffer_.PutByte(0, StepInto(kEventDepth));
  end = buffer_.PutByte(end, LengthByte(event.text));
  end = buffer_.PutText(end, event.text);
  sink_.Write(buffer_.Record(end));
}

void ModelFileWriter::WriteOutlineEnd() { sink_.Write(buffer_.Record(buffer_.PutByte(0, kClosingByte))); }

}  // namespace mwv
