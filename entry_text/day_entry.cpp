#include "day_entry.h"

#include "calendar.h"

namespace mwv {
namespace {

std::string Digits(int value, bool twoDigits) {
  std::string text = std::to_string(value);
  if (twoDigits && value >= 0 && value < 10) text.insert(0, 1, '0');
  return text;
}

std::string DayText(int day, int format) {
  if (format == 0) return {};
  return Digits(day, format == 2);
}

std::string MonthText(int month, int format) {
  const std::string_view name = MonthNames[static_cast<std::size_t>(month)];
  switch (format) {
    case 0: return {};
    case 2: return Digits(month, true);
    case 3: return std::string(name.substr(0, 3));
    case 4: return std::string(name);
    default: return Digits(month, false);
  }
}

std::string YearText(int year, int format) {
  switch (format) {
    case 0: return {};
    case 1: return TwoDigitYearText(year);
    case 2: return FourDigitYearText(year);
    default: return YearPlus10000(year);
  }
}

std::string_view WeekdayPart(std::string_view name, int placement) {
  switch (placement) {
    case 1:
    case 3: return name.substr(0, 3);
    case 2:
    case 4: return name;
    default: return {};
  }
}

}  // namespace

std::string JoinDatePart(std::string text, std::string_view part, std::string_view separator) {
  if (!text.empty() && !part.empty()) text += separator;
  text += part;
  return text;
}

bool IsHighlightDay(int highlightPosition, int weekday) {
  return highlightPosition == weekday || (highlightPosition == 8 && weekday >= 6);
}

std::string DayEntryFormatter::BuildDayEntry(const PlannerChoices& choices, int year, int month,
                                             int day) {
  const std::string separator = separator_.DateSeparator();
  lastWeekday_ = WeekdayOf(year, month, day);
  lastWeekdayName_ = DayNames[static_cast<std::size_t>(lastWeekday_)];

  const std::string_view weekday = WeekdayPart(lastWeekdayName_, choices.cboDays);
  const std::string_view comma = choices.cbxCommaEnabled && choices.cbxCommaTicked ? "," : "";

  std::string entry;
  const auto join = [&](std::string first, const std::string& second, const std::string& third) {
    entry = JoinDatePart(JoinDatePart(std::move(first), second, separator), third, separator);
  };
  switch (choices.cboStyle) {
    case 0: entry = DayText(day, choices.cboDay); break;
    case 1:
      join(DayText(day, choices.cboDay), MonthText(month, choices.cboMonth), YearText(year, choices.cboYear));
      break;
    case 2:
      join(MonthText(month, choices.cboMonth), DayText(day, choices.cboDay), YearText(year, choices.cboYear));
      break;
    case 3:
      join(YearText(year, choices.cboYear), MonthText(month, choices.cboMonth), DayText(day, choices.cboDay));
      break;
    default: break;  // no layout chosen: no date
  }

  switch (choices.cboDays) {
    case 1:
    case 2: entry = std::string(weekday).append(comma).append(" ").append(entry); break;
    case 3:
    case 4: entry.append(comma).append(" ").append(weekday); break;
    default: break;
  }
  return entry;
}

}  // namespace mwv
