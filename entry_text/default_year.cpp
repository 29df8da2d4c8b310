#include "default_year.h"

#include <algorithm>
#include <ctime>

#include "planner_choices.h"

namespace mwv {

CivilDate SystemToday::Today() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Without the local time, the day in UTC is the nearest there is.
  if (localtime_r(&now, &local) == nullptr) return CivilDate::FromDayCount(now / 86400 - (now % 86400 < 0 ? 1 : 0));
  return CivilDate::Make(local.tm_year + 1900LL, local.tm_mon + 1LL, local.tm_mday).value_or(CivilDate{});
}

int DefaultPlannerYear(const CivilDate& today) {
  const int year = today.Month() > 6 ? today.Year() + 1 : today.Year();
  return std::clamp(year, kFirstYear, kLastYear);
}

}  // namespace mwv
