#include "default_year.h"

#include <algorithm>
#include <ctime>

#include "planner_choices.h"

namespace mwv {

CivilDate SystemToday::Today() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int DefaultPlannerYear(const CivilDate& today) {
  const int year = today.month > 6 ? today.year + 1 : today.year;
  return std::clamp(year, kFirstYear, kLastYear);
}

}  // namespace mwv
