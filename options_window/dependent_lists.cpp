#include "dependent_lists.h"

#include "calendar.h"
#include "month_heading.h"

std::vector<std::string> WeekdayPlacementItems(std::string_view weekdayName, bool comma) {
  return WeekdayPlacementItems(weekdayName, comma, "(date)");
}

std::vector<std::string> WeekdayPlacementItems(std::string_view weekdayName, bool comma, std::string_view dateText) {
  const std::string full(weekdayName);
  const std::string shortName = full.substr(0, 3);
  const std::string date(dateText);
  const std::string c = comma ? "," : "";
  return {"< >", shortName + c + " " + date, full + c + " " + date, date + c + " " + shortName, date + c + " " + full};
}

std::vector<std::string> YearFormatItems(int year) {
  return {"< >", mwv::TwoDigitYearText(year), mwv::FourDigitYearText(year)};
}

std::vector<std::string> HeadingItems(int year, mwv::YearFormat yearFormat) {
  const std::string y = mwv::HeadingYearText(year, yearFormat);
  return {"8",        "08",          "Aug",    "August",  y + "-8",   y + "-08",
          y + " Aug", y + " August", "8-" + y, "08-" + y, "Aug " + y, "August " + y};
}

std::vector<std::string> DateLayoutItems(std::string_view separator) {
  const std::string d(separator);
  return {"[Day]", "[Day]" + d + "[Month]" + d + "[Year]", "[Month]" + d + "[Day]" + d + "[Year]",
          "[Year]" + d + "[Month]" + d + "[Day]"};
}
