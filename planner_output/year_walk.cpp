#include "year_walk.h"

#include "calendar.h"
#include "month_heading.h"
#include "output_formats.h"

namespace mwv {

std::string RootText(const PlannerChoices& choices) {
  std::string year = std::to_string(choices.edYear);
  if (choices.cboTitle > TitleList::kNone) return choices.cboTitleText + " " + year;
  return year;
}

void WriteYear(const PlannerChoices& choices, DayEntryFormatter& formatter, OutlineWriter& writer) {
  const int year = choices.edYear;
  writer.WriteTitleNode(RootText(choices));
  // Both highlights are made once, whole: an optional assembled field by field
  // for every day costs a stalled load when the writer reads it back.
  const std::optional<Rgb> highlightColour = choices.cboHiliteColour;
  const std::optional<Rgb> noHighlight;
  const std::string yearText = HeadingYearText(year, choices.cboYear);
  for (int month = 1; month <= 12; ++month) {
    const std::string heading = MonthHeading(choices.cboCaption, month, yearText, formatter.Names());
    writer.WriteMonthNode({heading, year, month, month == 1});
    const int days = DaysInMonthOfYear(year, month);
    for (int day = 1; day <= days; ++day) {
      const DayEntry entry = formatter.BuildDayEntry(choices, year, month, day);
      const bool highlighted = IsHighlightDay(choices.cboHilite, entry.weekday);
      writer.WriteDayNode(
          {entry.text, year, month, day, entry.weekday, day == 1, highlighted ? highlightColour : noHighlight});
    }
  }
  writer.WriteOutlineEnd();
}

std::optional<std::string> WritePlanner(const PlannerChoices& choices, DayEntryFormatter& formatter,
                                        OutputFile& file) {
  const std::unique_ptr<OutlineWriter> writer = FactsOf(choices.format).makeWriter(choices, file);
  WriteYear(choices, formatter, *writer);
  return file.Commit();
}

}  // namespace mwv
