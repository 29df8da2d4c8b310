#include "pdf_writer.h"

#include <utility>


namespace mwv {

PdfPlannerCollector::PdfPlannerCollector(const PlannerChoices& choices, const CalendarNames& names) {
  planner_.choices = choices.pdf;
  planner_.names = names;
  planner_.months.reserve(12);
}

void PdfPlannerCollector::WriteTitleNode(std::string_view rootText) { planner_.rootText = rootText; }

void PdfPlannerCollector::WriteMonthNode(const MonthNode& month) {
  PdfMonth& added = planner_.months.emplace_back();
  added.heading = month.heading;
  added.year = month.year;
  added.month = month.month;
  added.days.reserve(31);
}

void PdfPlannerCollector::WriteDayNode(const DayNode& day) {
  dates_.Start(planner_.months.back().days.emplace_back(
      PdfDay{std::string(day.entry), day.date, day.weekday, day.highlight, {}, 0, {}}));
}

void PdfPlannerCollector::WriteEventNode(const EventNode& event) { dates_.Add(event); }

PdfWriter::PdfWriter(RecordSink& sink, const PlannerChoices& choices, const CalendarNames& names,
                     PdfRendering rendering)
    : PdfPlannerCollector(choices, names),
      sink_(sink),
      renderer_(std::move(rendering.renderer)),
      warn_(std::move(rendering.warn)) {
  Planner().creator = std::move(rendering.creator);
}

void PdfWriter::WriteOutlineEnd() {
  if (!renderer_) {
    failure_ = "This program was built without PDF pages; nothing was written. Choose another format.";
    return;
  }
  PdfRendererLoad load = renderer_();
  if (!load.renderer) {
    failure_ = "Could not make PDF pages: " + load.error + "; nothing was written.";
    return;
  }
  std::string pdf;
  if (const std::optional<std::string> failure = load.renderer->Render(Planner(), pdf)) {
    failure_ = "Could not make PDF pages: " + *failure + "; nothing was written.";
    return;
  }
  if (warn_) {
    for (const std::string& warning : load.renderer->Warnings()) warn_(warning);
  }
  sink_.Write(pdf);
}

}  // namespace mwv
