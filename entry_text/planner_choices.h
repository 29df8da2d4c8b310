#pragma once

#include <cstdint>
#include <optional>
#include <string>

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
enum class OutputFormat { TextOutline, MindweaveModel, Opml, OrgOutline, OrgDateTree, Markdown, MindMap };

inline constexpr int kFirstYear = 1753;
inline constexpr int kLastYear = 2199;

// The positions of the window's lists. They stay plain ints, not enums: a
// list with nothing selected is at -1, and every position must be storable.
inline constexpr int kNoSelection = -1;

struct TitleList {
  static constexpr int kNone = 0;  // "< >": the root text is the year alone
  static constexpr int kDiary = 1;
  static constexpr int kCalendar = 2;
  static constexpr int kYearPlanner = 3;
  static constexpr int kCount = 4;
};

struct WeekdayPlacement {
  static constexpr int kNone = 0;
  static constexpr int kShortBefore = 1;
  static constexpr int kLongBefore = 2;
  static constexpr int kShortAfter = 3;
  static constexpr int kLongAfter = 4;
  static constexpr int kCount = 5;
};

struct DateLayout {
  static constexpr int kDay = 0;  // "[Day]"
  static constexpr int kDayMonthYear = 1;
  static constexpr int kMonthDayYear = 2;
  static constexpr int kYearMonthDay = 3;
  static constexpr int kCount = 4;
};

struct DayFormat {
  static constexpr int kNone = 0;
  static constexpr int kPlain = 1;     // 6
  static constexpr int kTwoDigit = 2;  // 06
  static constexpr int kCount = 3;
};

struct MonthFormat {
  static constexpr int kNone = 0;
  static constexpr int kPlain = 1;      // 8
  static constexpr int kTwoDigit = 2;   // 08
  static constexpr int kShortName = 3;  // Aug
  static constexpr int kLongName = 4;   // August
  static constexpr int kCount = 5;
};

struct YearFormat {
  static constexpr int kNone = 0;  // left out of entries; headings keep four digits
  static constexpr int kTwoDigit = 1;
  static constexpr int kFourDigit = 2;
  static constexpr int kCount = 3;
};

// Forms 0..7 put the year first, 8..11 the month; form % 4 picks the month part.
struct HeadingForm {
  static constexpr int kTwoDigitMonth = 1;  // the only form with a leading zero
  static constexpr int kFirstMonthFirst = 8;
  static constexpr int kCount = 12;
};

struct Highlight {
  static constexpr int kNone = 0;
  static constexpr int kMonday = 1;  // 1..7 are the weekday numbers, Monday to Sunday
  static constexpr int kSunday = 7;
  static constexpr int kWeekend = 8;  // "Sat+Sun"
  static constexpr int kCount = 9;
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

// The days a highlight list position stands for.
constexpr WeekdaySet WeekdaysOfHighlight(int position) {
  WeekdaySet days;
  if (position == Highlight::kWeekend) {
    days.Add(6);
    days.Add(7);
  } else {
    days.Add(position);
  }
  return days;
}

// Choices the window does not offer and the command line does. Their
// defaults leave every file exactly as the window writes it.
struct ExtraChoices {
  int startMonth = 1;                       // the planner's twelve months start here (1..12)
  std::optional<WeekdaySet> highlightDays;  // when set, replaces cboHilite's days
  bool weekNumbers = false;                 // Mondays end with their ISO week, " W31"
  std::optional<Rgb> datesColour;           // days with special dates, over the highlight
};

// Every choice of the options window, named after the control that holds it.
// List positions count from 0; kNoSelection means the list has nothing selected.
// The defaults are the window's defaults after it is shown (the year aside).
struct PlannerChoices {
  int edYear = 2004;  // as typed: may lie outside 1753..2199 until the box is left
  int cboTitle = TitleList::kDiary;
  std::string cboTitleText = "Diary";
  int cboDays = WeekdayPlacement::kLongBefore;
  bool cbxCommaEnabled = true;
  bool cbxCommaTicked = false;
  int cboStyle = DateLayout::kDayMonthYear;
  int cboDay = DayFormat::kPlain;
  int cboMonth = MonthFormat::kPlain;
  int cboYear = YearFormat::kFourDigit;
  int cboCaption = 3;  // "August": the month's long name after the year
  int cboHilite = Highlight::kMonday;
  Rgb cboHiliteColour = kAqua;
  OutputFormat format = OutputFormat::MindweaveModel;
  ExtraChoices extra;
};

// The weekdays whose days are highlighted.
constexpr WeekdaySet HighlightedWeekdays(const PlannerChoices& choices) {
  return choices.extra.highlightDays.value_or(WeekdaysOfHighlight(choices.cboHilite));
}

// The planner's last year: the first, or the next when it starts after January.
constexpr int LastYearOf(const PlannerChoices& choices) {
  return choices.extra.startMonth > 1 ? choices.edYear + 1 : choices.edYear;
}

}  // namespace mwv
