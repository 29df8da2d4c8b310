#include "year_walk.h"

#include "calendar.h"
#include "month_heading.h"

namespace mwv {

std::string RootText(const PlannerChoices& choices) {
  std::string year = std::to_string(choices.edYear);
  if (choices.cboTitle > 0) return choices.cboTitleText + " " + year;
  return year;
}

void WriteYear(const PlannerChoices& choices, DayEntryFormatter& formatter, OutlineWriter& writer) {
  const int year = choices.edYear;
  writer.WriteTitleNode(RootText(choices));
  const bool model = choices.format == OutputFormat::MindweaveModel;
  // Both highlights are made once, whole: an optional assembled field by field
  // for every day costs a stalled load when the writer reads it back.
  const std::optional<Rgb> highlightColour = choices.cboHiliteColour;
  const std::optional<Rgb> noHighlight;
  const std::string yearText = HeadingYearText(year, choices.cboYear);
  for (int month = 1; month <= 12; ++month) {
    writer.WriteMonthNode(MonthHeading(choices.cboCaption, month, yearText), month == 1);
    const int days = DaysInMonthOfYear(year, month);
    for (int day = 1; day <= days; ++day) {
      const std::string entry = formatter.BuildDayEntry(choices, year, month, day);
      const bool highlighted = model && IsHighlightDay(choices.cboHilite, formatter.LastWeekday());
      writer.WriteDayNode(entry, day == 1, highlighted ? highlightColour : noHighlight);
    }
  }
  writer.WriteOutlineEnd();
}

}  // namespace mwv
