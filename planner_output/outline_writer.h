#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "planner_choices.h"
#include "record_buffer.h"

namespace mwv {

// A month as the year walk hands it to a writer.
struct MonthNode {
  std::string_view heading;
  int year;    // the month's own year
  int month;   // 1..12
  bool first;  // the planner's first month
};

// A day as the year walk hands it to a writer.
struct DayNode {
  std::string_view entry;
  int year;
  int month;
  int day;
  int weekday;  // 1 = Monday .. 7 = Sunday
  bool firstOfMonth;
  // The colour of a highlighted day; a format without colours ignores it.
  std::optional<Rgb> highlight;
};

// A special date, written as a child of the day before it.
struct EventNode {
  std::string_view text;
};

// The operations through which the year walk writes a planner, one record
// (or one small batch) each; every output format implements them.
class OutlineWriter {
 public:
  virtual ~OutlineWriter() = default;
  virtual void WriteTitleNode(std::string_view rootText) = 0;
  virtual void WriteMonthNode(const MonthNode& month) = 0;
  virtual void WriteDayNode(const DayNode& day) = 0;
  virtual void WriteEventNode(const EventNode& event) = 0;
  virtual void WriteOutlineEnd() = 0;
  // What kept the writer from handing over its whole output, if anything: the
  // file is then left uncommitted.
  virtual std::optional<std::string> Failure() const { return std::nullopt; }
};

// Tab-indented lines ending in CR LF.
class TextOutlineWriter final : public OutlineWriter {
 public:
  explicit TextOutlineWriter(RecordSink& sink) : sink_(sink) {}
  void WriteTitleNode(std::string_view rootText) override;
  void WriteMonthNode(const MonthNode& month) override;
  void WriteDayNode(const DayNode& day) override;
  void WriteEventNode(const EventNode& event) override;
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
  void WriteMonthNode(const MonthNode& month) override;
  void WriteDayNode(const DayNode& day) override;
  void WriteEventNode(const EventNode& event) override;
  void WriteOutlineEnd() override;

 private:
  // The signed level step into a node at `depth`, from the node written last.
  std::uint8_t StepInto(int depth);

  RecordSink& sink_;
  bool dayOnlyLayout_;
  int lastDepth_ = 0;  // the title's
  RecordBuffer buffer_;
};

}  // namespace mwv
