#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "planner_calendar.h"

namespace mwv {

// 24-bit colour as written to model files: red in the lowest byte.
struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kAqua{0x00, 0xFF, 0xFF};

// Rows of the format table (output_formats.h); the first two are the window's.
// New formats go at the end: the order is never changed.
enum class OutputFormat { TextOutline, MindweaveModel, Opml, OrgOutline, OrgDateTree, Markdown, MindMap, Pdf };

inline constexpr int kFirstYear = 1753;
inline constexpr int kLastYear = 2199;

// One enum per list of the window. Enumerator N is the list's item N, so a
// list position and its choice convert into each other unchanged, and
// Unselected is the position -1 of a list with nothing selected. Every int
// is a valid value: a value past the last item reaches the core as it is.

// None is "< >": the root text is the year alone.
enum class TitleChoice { Unselected = -1, None, Diary, Calendar, YearPlanner };

enum class WeekdayPlacement { Unselected = -1, None, ShortBefore, LongBefore, ShortAfter, LongAfter };

// Day is "[Day]", the day alone.
enum class DateLayout { Unselected = -1, Day, DayMonthYear, MonthDayYear, YearMonthDay };

// Plain is 6, TwoDigit 06.
enum class DayFormat { Unselected = -1, None, Plain, TwoDigit };

// Plain is 8, TwoDigit 08, ShortName Aug, LongName August.
enum class MonthFormat { Unselected = -1, None, Plain, TwoDigit, ShortName, LongName };

// None leaves the year out of entries; headings keep four digits.
enum class YearFormat { Unselected = -1, None, TwoDigit, FourDigit };

// Monday..Sunday are the weekday numbers 1..7; Weekend is "Sat+Sun".
enum class Highlight { Unselected = -1, None, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday, Weekend };

// How many items each list holds.
template <class Choice>
inline constexpr int kItemCount = 0;
template <>
inline constexpr int kItemCount<TitleChoice> = 4;
template <>
inline constexpr int kItemCount<WeekdayPlacement> = 5;
template <>
inline constexpr int kItemCount<DateLayout> = 4;
template <>
inline constexpr int kItemCount<DayFormat> = 3;
template <>
inline constexpr int kItemCount<MonthFormat> = 5;
template <>
inline constexpr int kItemCount<YearFormat> = 3;
template <>
inline constexpr int kItemCount<Highlight> = 9;

// A month heading form, numbered as the heading list shows them: forms 0..7
// put the year first, 8..11 the month, and the number modulo 4 picks the
// month part (month_heading.h). -1: the list has nothing selected.
struct HeadingForm {
  static constexpr int kCount = 12;
  static constexpr int kUnselected = -1;
  static constexpr int kTwoDigitMonth = 1;  // the only form with a leading zero
  static constexpr int kFirstMonthFirst = 8;

  int number = kUnselected;
  friend constexpr bool operator==(HeadingForm, HeadingForm) = default;
};

// The comma box: a tick counts only while the box is enabled.
struct CommaChoice {
  bool enabled = true;
  bool ticked = false;
  friend constexpr bool operator==(CommaChoice, CommaChoice) = default;
};

// A set of weekdays, 1 = Monday .. 7 = Sunday.
class WeekdaySet {
 public:
  constexpr WeekdaySet() = default;
  constexpr void Add(int weekday) {
    if (weekday >= 1 && weekday <= 7) bits_ = static_cast<std::uint8_t>(bits_ | (1U << weekday));
  }
  constexpr bool Contains(int weekday) const { return weekday >= 1 && weekday <= 7 && (bits_ >> weekday & 1U) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  friend constexpr bool operator==(WeekdaySet, WeekdaySet) = default;

 private:
  std::uint8_t bits_ = 0;
};

// The days a highlight choice stands for; none for None and Unselected.
constexpr WeekdaySet WeekdaysOf(Highlight highlight) {
  WeekdaySet days;
  if (highlight == Highlight::Weekend) {
    days.Add(6);
    days.Add(7);
  } else {
    days.Add(static_cast<int>(highlight));
  }
  return days;
}

// The kinds of pages a PDF planner holds, in the order they come.
enum class PdfPageKind { Year, Month, Week, Day };

class PdfPageKinds {
 public:
  static constexpr PdfPageKinds All() {
    PdfPageKinds kinds;
    for (PdfPageKind kind : {PdfPageKind::Year, PdfPageKind::Month, PdfPageKind::Week, PdfPageKind::Day})
      kinds.Add(kind);
    return kinds;
  }
  constexpr void Add(PdfPageKind kind) { bits_ = static_cast<std::uint8_t>(bits_ | (1U << static_cast<int>(kind))); }
  constexpr bool Contains(PdfPageKind kind) const { return (bits_ >> static_cast<int>(kind) & 1U) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  friend constexpr bool operator==(PdfPageKinds, PdfPageKinds) = default;

 private:
  std::uint8_t bits_ = 0;
};

// What the writing area of week and day pages shows.
enum class PdfPaper { Lined, Dotted, Grid, Blank };

// A PDF page in points (1/72 inch) of its real size. A device page keeps a
// margin clear of the device's toolbar, on the left unless left-handed.
struct PdfPageSize {
  double width = 595.276;  // A4
  double height = 841.89;
  double toolbarMargin = 0;  // 0 for paper
  friend constexpr bool operator==(const PdfPageSize&, const PdfPageSize&) = default;
};

// The hours a day page's schedule shows, in whole hours 0..24. A start after
// the end runs past midnight: 20-4 shows 20, 21, ... 3, the night after the day.
struct PdfHours {
  bool shown = true;  // false: the day page is its heading, its dates and paper
  int from = 7;
  int to = 22;
  int slotMinutes = 30;  // one rule per slot, a label per hour

  // The hours shown, 1..24 for hours the renderer accepts; 0 when none are.
  constexpr int Count() const {
    if (from < 0 || from > 24 || to < 0 || to > 24) return 0;
    const int start = from % 24;
    return start < to ? to - start : to + 24 - start < 24 ? to + 24 - start : 0;
  }
  // Whether the slots are ones the schedule draws: quarter, half or whole hours.
  constexpr bool SlotAllowed() const { return slotMinutes == 15 || slotMinutes == 30 || slotMinutes == 60; }
  // The minute of the day the schedule starts at.
  constexpr int StartMinute() const { return from % 24 * 60; }
  friend constexpr bool operator==(const PdfHours&, const PdfHours&) = default;
};

// Whether the schedule's hours read "14" or "2 PM"; Language is the planner
// language's own habit (the built-in English: 24 hours).
enum class PdfClock { Language, TwelveHour, TwentyFourHour };

inline constexpr int kMaxPdfNotesPages = 500;

// Choices only the PDF format has; the defaults are a printed A4 planner.
struct PdfChoices {
  PdfPageKinds pages = PdfPageKinds::All();
  PdfPageSize page;
  int weekStart = 1;  // the weekday a week row starts on, 1 = Monday .. 7 = Sunday
  PdfPaper paper = PdfPaper::Lined;
  bool leftHanded = false;  // the toolbar margin moves to the right
  PdfHours hours;
  PdfClock clock = PdfClock::Language;
  int notesPages = 0;  // 0..kMaxPdfNotesPages, after the day pages, with an index before them
  friend constexpr bool operator==(const PdfChoices&, const PdfChoices&) = default;
};

// Every choice that shapes a planner. The window holds the first group in its
// controls; the defaults are the window's after it is shown (the year aside).
struct PlannerChoices {
  int year = 2004;  // as typed: may lie outside 1753..2199 until the box is left
  TitleChoice title = TitleChoice::Diary;
  std::string titleText = "Diary";  // the title list's text as shown, typed or picked
  WeekdayPlacement weekdayPlacement = WeekdayPlacement::LongBefore;
  CommaChoice comma;
  DateLayout dateLayout = DateLayout::DayMonthYear;
  DayFormat dayFormat = DayFormat::Plain;
  MonthFormat monthFormat = MonthFormat::Plain;
  YearFormat yearFormat = YearFormat::FourDigit;
  HeadingForm headingForm{3};  // "2004 August": the month's long name after the year
  Highlight highlight = Highlight::Monday;
  Rgb colour = kAqua;  // of highlighted days
  OutputFormat format = OutputFormat::MindweaveModel;

  // Beyond the window: only the command line sets these, and their defaults
  // leave every file exactly as the window writes it.
  int startMonth = 1;                       // the planner's twelve months start here (1..12)
  std::optional<WeekdaySet> highlightDays;  // when set, replaces the highlight's days
  bool weekNumbers = false;                 // Mondays end with their ISO week, " W31" (PDF: see day_entry.h)
  std::optional<Rgb> datesColour;           // days with special dates, over the highlight
  PdfChoices pdf;                           // read by the PDF format only
  // The planner's own calendar; none (or the Gregorian) keeps the Gregorian
  // year. With another, `year` and `startMonth` count that calendar's years
  // and months, and the planner runs in its months.
  std::shared_ptr<const CalendarSystem> calendar;
  // Calendars whose date each day shows too, first among its special dates.
  std::vector<std::shared_ptr<const CalendarSystem>> alsoCalendars;
};

// Whether the planner runs in a calendar other than the Gregorian.
inline bool InOtherCalendar(const PlannerChoices& choices) {
  return choices.calendar != nullptr && choices.calendar->Kind() != CalendarKind::Gregorian;
}

// The weekdays whose days are highlighted.
constexpr WeekdaySet HighlightedWeekdays(const PlannerChoices& choices) {
  return choices.highlightDays.value_or(WeekdaysOf(choices.highlight));
}

// The planner's last year: the first, or the next when it starts after January.
constexpr int LastYearOf(const PlannerChoices& choices) {
  return choices.startMonth > 1 ? choices.year + 1 : choices.year;
}

}  // namespace mwv
