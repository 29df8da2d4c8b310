#include "model_file_writer.h"

#include <stdexcept>

namespace mwv {
namespace {

constexpr std::uint8_t kHighlightTag = 0x81;
constexpr std::uint8_t kClosingByte = 0x02;

std::uint8_t LengthByte(std::string_view text) {
  if (text.size() > 255) throw std::length_error("a model file text holds at most 255 bytes");
  return static_cast<std::uint8_t>(text.size());
}

}  // namespace

// A node's depth minus the depth of the node written before it, as a signed
// byte: 01 one level deeper, 00 the same, FF one level up, FE two.
std::uint8_t ModelFileWriter::StepInto(Depth depth) {
  const int step = LevelOf(depth) - LevelOf(lastDepth_);
  lastDepth_ = depth;
  return static_cast<std::uint8_t>(static_cast<std::int8_t>(step));
}

void ModelFileWriter::WriteTitleNode(std::string_view rootText) {
  const std::uint8_t length = LengthByte(rootText);
  record_.Append(std::string_view("\x9F\x32\x00", 3)).AppendByte(length).Append(rootText).SendTo(sink_);
}

void ModelFileWriter::WriteMonthNode(const MonthNode& month) {
  const std::uint8_t length = LengthByte(month.heading);
  record_.AppendByte(StepInto(Depth::Month)).AppendByte(length).Append(month.heading).SendTo(sink_);
}

void ModelFileWriter::WriteDayNode(const DayNode& day) {
  const std::uint8_t length = LengthByte(day.entry);
  record_.AppendByte(StepInto(Depth::Day));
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
    record_.Append(std::string_view(attribute, sizeof attribute));
  }
  record_.AppendByte(length);
  if (dayOnlyLayout_) record_.AppendByte(0);
  record_.Append(day.entry).SendTo(sink_);
}

// Plain, like a month: the attribute and the "[Day]" zero byte belong to day records.
void ModelFileWriter::WriteEventNode(const EventNode& event) {
  const std::uint8_t length = LengthByte(event.text);
  record_.AppendByte(StepInto(Depth::Event)).AppendByte(length).Append(event.text).SendTo(sink_);
}

void ModelFileWriter::WriteOutlineEnd() { record_.AppendByte(kClosingByte).SendTo(sink_); }

}  // namespace mwv
