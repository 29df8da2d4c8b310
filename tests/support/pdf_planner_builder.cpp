#include "pdf_planner_builder.h"

#include "day_entry.h"
#include "outline_writer.h"
#include "year_walk.h"

namespace mwv::testing_support {
namespace {

class CollectingWriter final : public OutlineWriter {
 public:
  explicit CollectingWriter(PdfPlanner& planner) : planner_(planner) {}
  void WriteTitleNode(std::string_view rootText) override { planner_.rootText = rootText; }
  void WriteMonthNode(const MonthNode& month) override {
    planner_.months.push_back(PdfMonth{std::string(month.heading), month.year, month.month, {}});
  }
  void WriteDayNode(const DayNode& day) override {
    dates_.Start(planner_.months.back().days.emplace_back(
        PdfDay{std::string(day.entry), day.date, day.weekday, day.highlight, {}, 0, {}}));
  }
  void WriteEventNode(const EventNode& event) override { dates_.Add(event); }
  void WriteOutlineEnd() override {}

 private:
  PdfPlanner& planner_;
  PdfDayDates dates_;
};

}  // namespace

PdfPlanner BuildPdfPlanner(const PlannerChoices& choices, const CalendarNames& names, const DayEvents* events,
                           const std::string& separator) {
  PdfPlanner planner;
  planner.choices = choices.pdf;
  planner.names = names;
  planner.creator = "mwvcalgen tests";
  const FixedDateSeparator dateSeparator(separator);
  DayEntryFormatter formatter(dateSeparator, names);
  CollectingWriter writer(planner);
  WriteYear(choices, formatter, writer, events);
  return planner;
}

}  // namespace mwv::testing_support
