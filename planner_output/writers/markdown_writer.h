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
  // A list item `listDepth` levels deep (0 for days), two spaces per level.
  void WriteItem(int listDepth, std::string_view text, bool bold);
  void Flush();

  RecordSink& sink_;
  std::string record_;  // reused: records outgrow any fixed buffer once escaped
};

}  // namespace mwv
