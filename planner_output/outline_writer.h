#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "planner_choices.h"
#include "record_buffer.h"

namespace mwv {

// The four operations through which the year walk writes a planner, one
// record each; the two file formats implement them.
class OutlineWriter {
 public:
  virtual ~OutlineWriter() = default;
  virtual void WriteTitleNode(std::string_view rootText) = 0;
  virtual void WriteMonthNode(std::string_view heading, bool january) = 0;
  virtual void WriteDayNode(std::string_view entry, bool firstOfMonth, std::optional<Rgb> highlight) = 0;
  virtual void WriteOutlineEnd() = 0;
};

// Tab-indented lines ending in CR LF.
class TextOutlineWriter final : public OutlineWriter {
 public:
  explicit TextOutlineWriter(RecordSink& sink) : sink_(sink) {}
  void WriteTitleNode(std::string_view rootText) override;
  void WriteMonthNode(std::string_view heading, bool january) override;
  void WriteDayNode(std::string_view entry, bool firstOfMonth, std::optional<Rgb> highlight) override;
  void WriteOutlineEnd() override {}

 private:
  void WriteLine(std::string_view indent, std::string_view text);
  RecordSink& sink_;
  RecordBuffer buffer_;
};

// Mindweave model records: signature, length-prefixed texts, level steps,
// highlight attributes and the closing byte.
class ModelFileWriter final : public OutlineWriter {
 public:
  // The "[Day]" layout puts a zero byte after each day's length byte.
  ModelFileWriter(RecordSink& sink, bool dayOnlyLayout) : sink_(sink), dayOnlyLayout_(dayOnlyLayout) {}
  void WriteTitleNode(std::string_view rootText) override;
  void WriteMonthNode(std::string_view heading, bool january) override;
  void WriteDayNode(std::string_view entry, bool firstOfMonth, std::optional<Rgb> highlight) override;
  void WriteOutlineEnd() override;

 private:
  RecordSink& sink_;
  bool dayOnlyLayout_;
  RecordBuffer buffer_;
};

// The writer of the format the choices name.
std::unique_ptr<OutlineWriter> MakeOutlineWriter(const PlannerChoices& choices, RecordSink& sink);

// Longest root text each format can hold: a model file keeps a text's length
// in one byte; a text line must fit the record buffer with its CR LF.
std::size_t MaxRootTextBytes(OutputFormat format);

}  // namespace mwv
