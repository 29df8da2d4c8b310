#include "month_heading.h"

#include "calendar.h"

namespace mwv {

std::string HeadingYearText(int year, int yearFormat) {
  return yearFormat == 1 ? TwoDigitYearText(year) : FourDigitYearText(year);
}

std::string MonthHeading(int form, int month, std::string_view yearText) {
  const std::string_view name = MonthNames[static_cast<std::size_t>(month)];
  std::string monthPart;
  switch (form % 4) {
    case 2: monthPart = name.substr(0, 3); break;
    case 3: monthPart = name; break;
    default:
      monthPart = std::to_string(month);
      if (form == 1 && month < 10) monthPart.insert(0, 1, '0');
      break;
  }
  const std::string_view separator = form % 4 < 2 ? "-" : " ";
  std::string heading;
  if (form < 8) {
    heading.append(yearText).append(separator).append(monthPart);
  } else {
    heading.append(monthPart).append(separator).append(yearText);
  }
  return heading;
}

}  // namespace mwv
