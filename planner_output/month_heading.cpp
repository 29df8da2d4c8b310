#include "month_heading.h"

#include "calendar.h"
#include "planner_choices.h"

namespace mwv {
namespace {

// What form % 4 puts in the month's place.
enum MonthPart { kNumber = 0, kNumberOrTwoDigits = 1, kShortName = 2, kLongName = 3 };

}  // namespace

std::string HeadingYearText(int year, int yearFormat) {
  return yearFormat == YearFormat::kTwoDigit ? TwoDigitYearText(year) : FourDigitYearText(year);
}

std::string MonthHeading(int form, int month, std::string_view yearText, const CalendarNames& names) {
  const auto index = static_cast<std::size_t>(month);
  const int part = form % 4;
  std::string monthPart;
  switch (part) {
    case kShortName:
      monthPart = names.shortMonthAlone[index];
      break;
    case kLongName:
      monthPart = names.monthAlone[index];
      break;
    default:
      monthPart = std::to_string(month);
      if (form == HeadingForm::kTwoDigitMonth && month < 10) monthPart.insert(0, 1, '0');
      break;
  }
  // A position below 0 (nothing selected) is read as a number, as it always was.
  const std::string_view separator = part < kShortName ? "-" : " ";
  std::string heading;
  if (form < HeadingForm::kFirstMonthFirst) {
    heading.append(yearText).append(separator).append(monthPart);
  } else {
    heading.append(monthPart).append(separator).append(yearText);
  }
  return heading;
}

}  // namespace mwv
