#pragma once

#include <functional>
#include <optional>
#include <string>

#include "day_entry.h"
#include "outline_writer.h"
#include "pdf_planner.h"
#include "writer_context.h"

namespace mwv {

// Collects the planner with the outline's own texts and colours, as the
// year walk hands them over.
class PdfPlannerCollector : public OutlineWriter {
 public:
  PdfPlannerCollector(const PlannerChoices& choices, const CalendarNames& names);
  void WriteTitleNode(std::string_view rootText) override;
  void WriteMonthNode(const MonthNode& month) override;
  void WriteDayNode(const DayNode& day) override;
  void WriteEventNode(const EventNode& event) override;
  void WriteOutlineEnd() override {}

  PdfPlanner& Planner() { return planner_; }

 private:
  PdfPlanner planner_;
  PdfDayDates dates_;
};

// At the end of the walk a renderer draws the collected planner's pages, and
// the finished file goes to the sink whole. A renderer that cannot be had or
// fails leaves the sink untouched and says why.
class PdfWriter final : public PdfPlannerCollector {
 public:
  PdfWriter(RecordSink& sink, const PlannerChoices& choices, const CalendarNames& names, PdfRendering rendering);
  void WriteOutlineEnd() override;
  std::optional<std::string> Failure() const override { return failure_; }

 private:
  RecordSink& sink_;
  PdfRendererSource renderer_;
  std::function<void(const std::string&)> warn_;
  std::optional<std::string> failure_;
};

}  // namespace mwv
