#pragma once

#include <string>

#include "outline_writer.h"

namespace mwv {

// CommonMark: "# " root text, "## " month heading with a blank line around
// it, each day a list item "- " entry; highlighted days in bold.
class MarkdownWriter final : public OutlineWriter {
 public:
  explicit MarkdownWriter(RecordSink& sink) : sink_(sink) {}
  void WriteTitleNode(std::string_view rootText) override;
  void WriteMonthNode(const MonthNode& month) override;
  void WriteDayNode(const DayNode& day) override;
  void WriteEventNode(const EventNode& event) override;
  void WriteOutlineEnd() override {}

 private:
  // A list item for a day or a special date, two spaces deeper per level.
  void WriteItem(Depth depth, std::string_view text, bool bold);

  RecordSink& sink_;
  RecordBuffer record_;
};

}  // namespace mwv
