#include "planner_refusal.h"

#include "calendar.h"
#include "output_formats.h"
#include "utf8_text.h"
#include "year_walk.h"

namespace mwv {

std::optional<Refusal> RefusalOf(const PlannerChoices& choices) {
  if (choices.dateLayout == DateLayout::Unselected) {
    return Refusal{RefusalReason::NoDateLayout, std::string(kNoCalendarStyle)};
  }
  if (choices.monthFormat == MonthFormat::Unselected) {
    return Refusal{RefusalReason::NoMonthFormat, std::string(kNoMonthStyle)};
  }
  const int startMonth = choices.startMonth;
  if (startMonth < 1 || startMonth > 12) {
    return Refusal{RefusalReason::StartMonthOutOfRange, "The start month " + std::to_string(startMonth) +
                                                            " is outside 1 to 12. Choose a month in that range."};
  }
  if (InOtherCalendar(choices)) {
    // The calendar's years that lie wholly inside the planner's Gregorian ones.
    const CalendarSystem& calendar = *choices.calendar;
    const std::string name(CalendarKey(calendar.Kind()));
    if (choices.year < calendar.FirstYear() || choices.year > calendar.LastYear()) {
      return Refusal{RefusalReason::YearOutOfRange, "The year " + std::to_string(choices.year) + " is outside " +
                                                        std::to_string(calendar.FirstYear()) + " to " +
                                                        std::to_string(calendar.LastYear()) + " in the " + name +
                                                        " calendar. Choose a year in that range."};
    }
    if (choices.startMonth > 1 && choices.year + 1 > calendar.LastYear()) {
      return Refusal{RefusalReason::YearOutOfRange,
                     "A planner from month " + std::to_string(startMonth) + " of " + std::to_string(choices.year) +
                         " runs into " + std::to_string(choices.year + 1) + ", past " +
                         std::to_string(calendar.LastYear()) + " in the " + name +
                         " calendar. Choose an earlier year or start at its first month."};
    }
  } else if (choices.year < kFirstYear || choices.year > kLastYear) {
    return Refusal{RefusalReason::YearOutOfRange, "The year " + std::to_string(choices.year) + " is outside " +
                                                      std::to_string(kFirstYear) + " to " + std::to_string(kLastYear) +
                                                      ". Choose a year in that range."};
  }
  if (!InOtherCalendar(choices) && LastYearOf(choices) > kLastYear) {
    return Refusal{RefusalReason::YearOutOfRange,
                   "A planner from " + std::string(MonthNames[static_cast<std::size_t>(startMonth)]) + " " +
                       std::to_string(choices.year) + " runs into " + std::to_string(LastYearOf(choices)) + ", past " +
                       std::to_string(kLastYear) + ". Choose an earlier year or start in January."};
  }
  const std::string root = RootText(choices);
  if (!IsPlainText(root)) {
    return Refusal{RefusalReason::TitleHasControlCharacter,
                   "The title holds a tab, a line break, another control character or bytes that are not UTF-8 "
                   "text. Remove them and try again."};
  }
  const OutputFormatFacts& format = FactsOf(choices.format);
  if (root.size() > format.maxRootTextBytes) {
    return Refusal{RefusalReason::TitleTooLong,
                   "The title is too long: with the year it makes " + std::to_string(root.size()) + " bytes, and " +
                       std::string(format.kindOfFile) + " holds at most " + std::to_string(format.maxRootTextBytes) +
                       ". Choose a shorter title."};
  }
  if (format.textProblem) {
    if (const std::optional<std::string_view> problem = format.textProblem(root)) {
      return Refusal{RefusalReason::TitleUnfitForFormat, "The title " + std::string(*problem) + ", so " +
                                                             std::string(format.kindOfFile) +
                                                             " cannot hold it as typed. Change the title."};
    }
  }
  return std::nullopt;
}

}  // namespace mwv
