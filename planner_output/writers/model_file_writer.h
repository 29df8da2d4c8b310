#pragma once

#include <cstdint>

#include "outline_writer.h"

namespace mwv {

// Mindweave model records: signature, length-prefixed texts, level steps,
// highlight attributes and the closing byte.
class ModelFileWriter final : public OutlineWriter {
 public:
  // The "[Day]" layout puts a zero byte after each day's length byte.
  ModelFileWriter(RecordSink& sink, bool dayOnlyLayout) : sink_(sink), dayOnlyLayout_(dayOnlyLayout) {}
  void WriteTitleNode(std::string_view rootText) override;
  void WriteMonthNode(const MonthNode& month) override;
  void WriteDayNode(const DayNode& day) override;
  void WriteEventNode(const EventNode& event) override;
  void WriteOutlineEnd() override;

 private:
  // The signed level step into a node at `depth`, from the node written last.
  std::uint8_t StepInto(Depth depth);

  RecordSink& sink_;
  bool dayOnlyLayout_;
  Depth lastDepth_ = Depth::Title;
  RecordBuffer record_;
};

}  // namespace mwv
