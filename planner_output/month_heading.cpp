#include "month_heading.h"

#include "calendar.h"
#include "local_digits.h"

namespace mwv {
namespace {

// What form % 4 puts in the month's place.
enum MonthPart { kNumber = 0, kNumberOrTwoDigits = 1, kShortName = 2, kLongName = 3 };

}  // namespace

std::string HeadingYearText(int year, YearFormat yearFormat) {
  return yearFormat == YearFormat::TwoDigit ? TwoDigitYearText(year) : FourDigitYearText(year);
}

namespace {

std::string Heading(HeadingForm form, int month, std::string_view shortName, std::string_view longName,
                    std::string_view yearText, const CalendarNames& names) {
  const int part = form.number % 4;
  std::string monthPart;
  switch (part) {
    case kShortName:
      monthPart = shortName;
      break;
    case kLongName:
      monthPart = longName;
      break;
    default:
      monthPart = std::to_string(month);
      if (form.number == HeadingForm::kTwoDigitMonth && month < 10) monthPart.insert(0, 1, '0');
      break;
  }
  // A form below 0 (nothing selected) is read as a number, as it always was.
  const std::string_view separator = part < kShortName ? "-" : " ";
  std::string heading;
  if (form.number < HeadingForm::kFirstMonthFirst) {
    heading.append(yearText).append(separator).append(monthPart);
  } else {
    heading.append(monthPart).append(separator).append(yearText);
  }
  // Month names hold no ASCII digits, so every digit is the year's or the month's.
  if (!HasLatinDigits(names)) return LocalDigits(heading, names);
  return heading;
}

}  // namespace

std::string MonthHeading(HeadingForm form, int month, std::string_view yearText, const CalendarNames& names) {
  const auto index = static_cast<std::size_t>(month);
  return Heading(form, month, names.shortMonthAlone[index], names.monthAlone[index], yearText, names);
}

std::string CalendarMonthHeading(HeadingForm form, const CalendarMonth& month, YearFormat yearFormat,
                                 const CalendarNames& names) {
  std::string_view yearText = month.yearText;
  const bool number = !yearText.empty() && yearText.find_first_not_of("0123456789") == std::string_view::npos;
  if (yearFormat == YearFormat::TwoDigit && number && yearText.size() > 2) yearText.remove_prefix(yearText.size() - 2);
  return Heading(form, month.number, month.shortName, month.name, yearText, names);
}

}  // namespace mwv
