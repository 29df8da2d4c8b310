#include "year_walk.h"

#include "calendar.h"
#include "calendar_months.h"
#include "local_digits.h"
#include "month_heading.h"
#include "output_formats.h"

namespace mwv {

std::string RootText(const PlannerChoices& choices, const CalendarNames& names) {
  std::string years = NumberText(choices.year, names);
  if (LastYearOf(choices) != choices.year) years.append("-").append(NumberText(LastYearOf(choices), names));
  if (choices.title > TitleChoice::None) return choices.titleText + " " + years;
  return years;
}

std::string RootText(const PlannerChoices& choices) { return RootText(choices, EnglishNames()); }

namespace {

// The day's date in each of --also-calendar's calendars, as special dates of
// its own that come first.
void WriteOtherCalendarDates(const PlannerChoices& choices, std::int64_t day, OutlineWriter& writer) {
  for (const std::shared_ptr<const CalendarSystem>& calendar : choices.alsoCalendars) {
    const std::string text = calendar->DateText(day);
    if (!text.empty()) writer.WriteEventNode(DayEvent{text});
  }
}

// The same walk in another calendar's months; the days keep their Gregorian
// dates, on which their special dates, weekdays and week numbers are found.
void WriteCalendarYear(const PlannerChoices& choices, DayEntryFormatter& formatter, OutlineWriter& writer,
                       const DayEvents* events) {
  const std::optional<Rgb> highlightColour = choices.colour;
  const std::optional<Rgb> noHighlight;
  const WeekdaySet highlighted = HighlightedWeekdays(choices);
  std::string entry;
  const std::vector<PlannerMonth> months = PlannerCalendarMonths(choices);
  for (std::size_t index = 0; index < months.size(); ++index) {
    const CalendarMonth& month = months[index].month;
    const std::string heading = CalendarMonthHeading(choices.headingForm, month, choices.yearFormat, formatter.Names());
    CivilDate date = CivilDate::FromDayCount(month.firstDay);
    writer.WriteMonthNode({heading, date.Year(), date.Month(), index == 0});
    DayNode node{{}, date, 0, true, noHighlight};
    int weekday = date.Weekday();
    for (int day = 1; day <= month.length; ++day, date = date.NextDay(), weekday = weekday % 7 + 1) {
      formatter.BuildCalendarDayEntry(choices, months[index].year, month, day, weekday, date, entry);
      node.entry = entry;
      node.date = date;
      node.weekday = weekday;
      node.firstOfMonth = day == 1;
      node.highlight = highlighted.Contains(weekday) ? highlightColour : noHighlight;
      const std::span<const DayEvent> dates = events != nullptr ? events->On(date) : std::span<const DayEvent>();
      if (!dates.empty() && choices.datesColour) node.highlight = choices.datesColour;
      writer.WriteDayNode(node);
      WriteOtherCalendarDates(choices, date.DayCount(), writer);
      for (const DayEvent& special : dates) writer.WriteEventNode(special);
    }
  }
}

}  // namespace

void WriteYear(const PlannerChoices& choices, DayEntryFormatter& formatter, OutlineWriter& writer,
               const DayEvents* events) {
  // The checks bound the title in ASCII digits; one that fits only so keeps them.
  std::string root = RootText(choices, formatter.Names());
  if (root.size() > FactsOf(choices.format).maxRootTextBytes) root = RootText(choices);
  writer.WriteTitleNode(root);
  if (InOtherCalendar(choices)) {
    WriteCalendarYear(choices, formatter, writer, events);
    writer.WriteOutlineEnd();
    return;
  }
  // Both highlights are made once, whole: an optional assembled field by field
  // for every day costs a stalled load when the writer reads it back.
  const std::optional<Rgb> highlightColour = choices.colour;
  const std::optional<Rgb> noHighlight;
  const WeekdaySet highlighted = HighlightedWeekdays(choices);
  const std::optional<Rgb>& datesColour = choices.datesColour;
  std::string entry;  // every day's text in turn: a year allocates it once
  int year = choices.year;
  int month = choices.startMonth;
  for (int count = 0; count < 12; ++count) {
    const std::string heading =
        MonthHeading(choices.headingForm, month, HeadingYearText(year, choices.yearFormat), formatter.Names());
    writer.WriteMonthNode({heading, year, month, count == 0});
    CivilDate date = CivilDate::Make(year, month, 1).value_or(CivilDate{});  // every year has the first of each month
    DayNode node{{}, date, 0, true, noHighlight};
    int weekday = date.Weekday();  // the others count on from the first's
    for (; date.Month() == month; date = date.NextDay(), weekday = weekday % 7 + 1) {
      formatter.BuildDayEntry(choices, date, weekday, entry);
      node.entry = entry;
      node.date = date;
      node.weekday = weekday;
      node.firstOfMonth = date.Day() == 1;
      node.highlight = highlighted.Contains(weekday) ? highlightColour : noHighlight;
      const std::span<const DayEvent> dates = events != nullptr ? events->On(date) : std::span<const DayEvent>();
      if (!dates.empty() && datesColour) node.highlight = datesColour;
      writer.WriteDayNode(node);
      if (!choices.alsoCalendars.empty()) WriteOtherCalendarDates(choices, date.DayCount(), writer);
      for (const DayEvent& event : dates) writer.WriteEventNode(event);
    }
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  writer.WriteOutlineEnd();
}

std::optional<std::string> WritePlanner(const PlannerChoices& choices, DayEntryFormatter& formatter, OutputFile& file,
                                        const DayEvents* events, const PdfRendering& pdf) {
  const std::unique_ptr<OutlineWriter> writer =
      FactsOf(choices.format).makeWriter(choices, file, {formatter.Names(), pdf});
  WriteYear(choices, formatter, *writer, events);
  if (std::optional<std::string> failure = writer->Failure()) return failure;
  return file.Commit();
}

}  // namespace mwv
