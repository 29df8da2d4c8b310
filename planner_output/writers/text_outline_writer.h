#pragma once

#include "outline_writer.h"

namespace mwv {

// Tab-indented lines ending in CR LF, one tab per level.
class TextOutlineWriter final : public OutlineWriter {
 public:
  explicit TextOutlineWriter(RecordSink& sink) : sink_(sink) {}
  void WriteTitleNode(std::string_view rootText) override;
  void WriteMonthNode(const MonthNode& month) override;
  void WriteDayNode(const DayNode& day) override;
  void WriteEventNode(const EventNode& event) override;
  void WriteOutlineEnd() override {}

 private:
  void WriteLine(Depth depth, std::string_view text);

  RecordSink& sink_;
  RecordBuffer record_;
};

}  // namespace mwv
