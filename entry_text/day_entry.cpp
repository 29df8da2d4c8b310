#include "day_entry.h"

#include <array>
#include <charconv>

#include "calendar.h"
#include "local_digits.h"
#include "word_text.h"
#include "week_rows.h"

namespace mwv {
namespace {

// Each date part is formatted into a small buffer of its own and the entry is
// assembled once, so an entry costs at most one allocation.
class PartText {
 public:
  std::string_view View() const { return view_; }
  void Set(std::string_view text) { view_ = text; }

  // Decimal digits; a "0" in front of 0..9 when two digits are asked for.
  void SetDigits(long long value, bool twoDigits) {
    char* last = digits_.data();
    if (value >= 0 && value < 100) {  // every day and month
      if (value >= 10 || twoDigits) *last++ = static_cast<char>('0' + value / 10);
      *last++ = static_cast<char>('0' + value % 10);
    } else if (value >= 10000 && value < 100000) {  // a year plus 10000
      auto rest = static_cast<unsigned>(value);
      for (std::size_t i = 5; i-- > 0; rest /= 10) digits_[i] = static_cast<char>('0' + rest % 10);
      last += 5;
    } else {
      last = std::to_chars(last, digits_.data() + digits_.size(), value).ptr;
    }
    view_ = std::string_view(digits_.data(), static_cast<std::size_t>(last - digits_.data()));
  }

  // Up to `count` characters from `first` of the digits, those that exist.
  void KeepCharacters(std::size_t first, std::size_t count) {
    view_ = first < view_.size() ? view_.substr(first, count) : std::string_view();
  }

 private:
  std::array<char, 24> digits_;  // a long long with its sign, or a zero and two digits
  std::string_view view_;
};

void SetDayText(PartText& text, int day, DayFormat format) {
  if (format == DayFormat::None) return;
  text.SetDigits(day, format == DayFormat::TwoDigit);
}

void SetMonthText(PartText& text, std::string_view name, std::string_view shortName, int month, MonthFormat format) {
  switch (format) {
    case MonthFormat::None:
      return;
    case MonthFormat::TwoDigit:
      text.SetDigits(month, true);
      return;
    case MonthFormat::ShortName:
      text.Set(shortName);
      return;
    case MonthFormat::LongName:
      text.Set(name);
      return;
    default:
      text.SetDigits(month, false);
      return;
  }
}

// The decimal text of year + 10000, whole or cut as the year list says.
void SetYearText(PartText& text, int year, YearFormat format) {
  if (format == YearFormat::None) return;
  text.SetDigits(static_cast<long long>(year) + 10000, false);
  if (format == YearFormat::TwoDigit) text.KeepCharacters(3, 2);
  if (format == YearFormat::FourDigit) text.KeepCharacters(1, 4);
}

std::string_view WeekdayPart(const CalendarNames& names, int weekday, WeekdayPlacement placement) {
  const auto index = static_cast<std::size_t>(weekday);
  switch (placement) {
    case WeekdayPlacement::ShortBefore:
    case WeekdayPlacement::ShortAfter:
      return names.shortWeekday[index];
    case WeekdayPlacement::LongBefore:
    case WeekdayPlacement::LongAfter:
      return names.weekday[index];
    default:
      return {};
  }
}

}  // namespace

CivilDate PreviewDate(int year) {
  // Every year has 6 August.
  return CivilDate::Make(year, 8, 6).value_or(CivilDate{});
}

bool IsHighlightDay(Highlight highlight, int weekday) {
  return static_cast<int>(highlight) == weekday || (highlight == Highlight::Weekend && weekday >= 6);
}

int DayEntryFormatter::BuildDayEntry(const PlannerChoices& choices, CivilDate date, int weekday, std::string& entry) {
  const auto index = static_cast<std::size_t>(date.Month());
  return Build(choices,
               {date.Year(), date.Month(), names_.monthInDate[index], names_.shortMonthInDate[index], date.Day(), date},
               weekday, entry);
}

int DayEntryFormatter::BuildCalendarDayEntry(const PlannerChoices& choices, int year, const CalendarMonth& month,
                                             int day, int weekday, CivilDate date, std::string& entry) {
  return Build(choices, {year, month.number, month.nameInDate, month.shortNameInDate, day, date}, weekday, entry);
}

int DayEntryFormatter::Build(const PlannerChoices& choices, const EntryDate& date, int weekday, std::string& entry) {
  const std::string separator = separator_.DateSeparator();
  lastWeekday_ = weekday;

  const std::string_view weekdayName = WeekdayPart(names_, lastWeekday_, choices.weekdayPlacement);
  const std::string_view comma =
      choices.comma.enabled && choices.comma.ticked ? std::string_view(",") : std::string_view();

  // The date's parts in the order of the layout; no layout leaves no date.
  PartText dayText;
  PartText monthText;
  PartText yearText;
  std::array<const PartText*, 3> order{};
  switch (choices.dateLayout) {
    case DateLayout::Day:
      order = {&dayText, nullptr, nullptr};
      break;
    case DateLayout::DayMonthYear:
      order = {&dayText, &monthText, &yearText};
      break;
    case DateLayout::MonthDayYear:
      order = {&monthText, &dayText, &yearText};
      break;
    case DateLayout::YearMonthDay:
      order = {&yearText, &monthText, &dayText};
      break;
    default:
      break;
  }
  if (order[0] != nullptr) SetDayText(dayText, date.day, choices.dayFormat);
  if (order[1] != nullptr) {
    SetMonthText(monthText, date.monthName, date.shortMonthName, date.month, choices.monthFormat);
    SetYearText(yearText, date.year, choices.yearFormat);
  }

  // Only the non-empty parts are joined, so no separator is doubled or left at an edge.
  std::array<std::string_view, 3> parts{};
  std::size_t partCount = 0;
  std::size_t dateSize = 0;
  for (const PartText* part : order) {
    if (part == nullptr || part->View().empty()) continue;
    parts[partCount++] = part->View();
    dateSize += part->View().size();
  }
  if (partCount > 1) dateSize += (partCount - 1) * separator.size();

  const WeekdayPlacement placement = choices.weekdayPlacement;
  const bool before = placement == WeekdayPlacement::ShortBefore || placement == WeekdayPlacement::LongBefore;
  const bool after = placement == WeekdayPlacement::ShortAfter || placement == WeekdayPlacement::LongAfter;
  const std::size_t besideSize = before || after ? weekdayName.size() + comma.size() + 1 : 0;

  // Outlines end each Monday with its ISO week; PDF pages end the first day
  // of each of their weeks with the number the pages give that week.
  const WeekNumbering numbering = choices.format == OutputFormat::Pdf
                                      ? PlannerWeekNumbering(choices.pdf.weekStart, names_.minimalDaysInFirstWeek)
                                      : kIsoWeeks;
  const bool weekNumber = choices.weekNumbers && lastWeekday_ == numbering.firstWeekday;
  constexpr std::size_t kWeekNumberSize = 4;  // " W31"

  entry.clear();
  entry.reserve(besideSize + dateSize + (weekNumber ? kWeekNumberSize : 0));
  if (before) entry.append(weekdayName).append(comma).append(" ");
  const bool latinDigits = HasLatinDigits(names_);
  for (std::size_t i = 0; i < partCount; ++i) {
    if (i > 0) entry.append(separator);
    if (latinDigits) {
      entry.append(parts[i]);
    } else {
      AppendLocalDigits(entry, parts[i], names_);
    }
  }
  if (after) entry.append(comma).append(" ").append(weekdayName);
  if (weekNumber) {
    const int week = WeekOfDay(date.gregorian.DayCount(), numbering).week;
    if (choices.format != OutputFormat::Pdf) {
      // Outlines carry ISO's own label.
      const char digits[2] = {static_cast<char>('0' + week / 10), static_cast<char>('0' + week % 10)};
      entry.append(" W");
      AppendLocalDigits(entry, std::string_view(digits, 2), names_);
    } else {
      entry.append(" ").append(WordWithNumber(names_.words.week, week, names_));
    }
  }
  return lastWeekday_;
}

}  // namespace mwv
