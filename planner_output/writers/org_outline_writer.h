#pragma once

#include <optional>
#include <string>

#include "outline_writer.h"

namespace mwv {

// An Org outline: "* " root text, "** " month heading, "*** " day entry, in
// the user's wording, each escaped so Org reads it as plain text.
// Highlighted days carry the tag :highlight:.
class OrgOutlineWriter final : public OutlineWriter {
 public:
  explicit OrgOutlineWriter(RecordSink& sink) : sink_(sink) {}
  void WriteTitleNode(std::string_view rootText) override;
  void WriteMonthNode(const MonthNode& month) override;
  void WriteDayNode(const DayNode& day) override;
  void WriteEventNode(const EventNode& event) override;
  void WriteOutlineEnd() override {}

 private:
  // A headline at `depth`, one star for the root and one more per level.
  void WriteHeadline(Depth depth, std::string_view text, bool highlight);

  RecordSink& sink_;
  RecordBuffer record_;
  std::optional<Depth> recordDepth_;  // whose stars the record starts with; none at first
};

// The tree Org's date-tree commands make and look for, so that capture
// templates file entries under the planner's days: an optional "#+TITLE:"
// line, then "* 2027", "** 2027-08 August", "*** 2027-08-06 Friday", with the
// English names Org writes under the C locale. The wording choices do not
// apply; no tag either, since Org finds a day only when its weekday ends the
// line.
class OrgDateTreeWriter final : public OutlineWriter {
 public:
  // `titled`: a title is chosen, so the root text is more than the year.
  OrgDateTreeWriter(RecordSink& sink, bool titled) : sink_(sink), titled_(titled) {}
  void WriteTitleNode(std::string_view rootText) override;
  void WriteMonthNode(const MonthNode& month) override;
  void WriteDayNode(const DayNode& day) override;
  void WriteEventNode(const EventNode& event) override;
  void WriteOutlineEnd() override {}

 private:
  RecordSink& sink_;
  bool titled_;
  int lastYear_ = 0;  // the year headline written last; 0 before the first
  RecordBuffer record_;
  RecordBuffer dayRecord_;  // "*** 2027-08-" and the rest of a day's headline
  std::size_t dayStartSize_ = 0;
  int dayStartYear_ = 0;   // the year and month the day record starts with;
  int dayStartMonth_ = 0;  // none before the first day
};

}  // namespace mwv
