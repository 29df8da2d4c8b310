#include "page_index.h"

#include <cstdio>

namespace mwv::pdf {

std::optional<PageIndex> PageIndex::Make(const PdfPlanner& planner, std::string& error) {
  PageIndex index;
  index.planner_ = &planner;
  if (planner.months.size() != 12 || planner.months.front().days.empty()) {
    error = "the PDF planner needs twelve months of days";
    return std::nullopt;
  }
  const PdfDay& first = planner.months.front().days.front();
  if (first.month < 1 || first.month > 12 || first.day < 1 || first.day > 31) {
    error = "the PDF planner's first day is not a date";
    return std::nullopt;
  }
  index.firstDay_ = DaysFromCivil(first.year, first.month, first.day);
  for (std::size_t m = 0; m < planner.months.size(); ++m) {
    const PdfMonth& month = planner.months[m];
    index.firstDayOfMonth_.push_back(static_cast<int>(index.days_.size()));
    // Each month whole and in order, each day its own date: the grids and
    // labels are worked out from these numbers.
    const bool wholeMonth = month.month >= 1 && month.month <= 12 &&
                            static_cast<int>(month.days.size()) == DaysInMonthOfYear(month.year, month.month);
    for (std::size_t d = 0; wholeMonth && d < month.days.size(); ++d) {
      const PdfDay& day = month.days[d];
      if (day.year != month.year || day.month != month.month || day.day != static_cast<int>(d) + 1 ||
          DaysFromCivil(day.year, day.month, day.day) !=
              index.firstDay_ + static_cast<std::int64_t>(index.days_.size())) {
        break;
      }
      index.days_.push_back(&day);
      index.monthOfDay_.push_back(static_cast<int>(m));
    }
    if (!wholeMonth ||
        index.days_.size() != static_cast<std::size_t>(index.firstDayOfMonth_.back()) + month.days.size()) {
      error = "the PDF planner's months are not twelve whole months one after another";
      return std::nullopt;
    }
  }
  const PdfPageSize& size = planner.choices.page;
  // From an inch to the 200 inches a PDF page may have; the toolbar leaves room to write.
  if (!(size.width >= 72 && size.width <= 14400 && size.height >= 72 && size.height <= 14400) ||
      !(size.toolbarMargin >= 0 && size.toolbarMargin <= size.width / 3)) {
    error = "the PDF page size must lie between 1 and 200 inches a side, with a toolbar margin of at most a third";
    return std::nullopt;
  }
  if (planner.choices.weekStart < 1 || planner.choices.weekStart > 7) {
    error = "the week start must be a weekday from 1 (Monday) to 7 (Sunday)";
    return std::nullopt;
  }
  for (std::int64_t day = WeekRowOf(index.firstDay_, planner.choices.weekStart).firstDay;
       day < index.firstDay_ + static_cast<std::int64_t>(index.days_.size()); day += 7) {
    index.weeks_.push_back(WeekRowOf(day, planner.choices.weekStart));
  }

  const PdfPageKinds kinds = planner.choices.pages;
  int page = 0;
  if (kinds.Contains(PdfPageKind::Year)) index.yearPage_ = page++;
  if (kinds.Contains(PdfPageKind::Month)) {
    index.firstMonthPage_ = page;
    page += 12;
  }
  if (kinds.Contains(PdfPageKind::Week)) {
    index.firstWeekPage_ = page;
    page += index.WeekCount();
  }
  if (kinds.Contains(PdfPageKind::Day)) {
    index.firstDayPage_ = page;
    page += index.DayCount();
  }
  index.pageCount_ = page;
  if (page == 0) {
    error = "the PDF planner has no kind of page to show";
    return std::nullopt;
  }
  return index;
}

int PageIndex::DayAt(std::int64_t dayNumber) const {
  const std::int64_t offset = dayNumber - firstDay_;
  return offset < 0 || offset >= DayCount() ? -1 : static_cast<int>(offset);
}

int PageIndex::WeekOfDay(int day) const { return static_cast<int>((firstDay_ + day - weeks_.front().firstDay) / 7); }

int PageIndex::MonthOfWeek(int week) const {
  std::int64_t fourth = Week(week).firstDay + 3;
  if (fourth < firstDay_) fourth = firstDay_;
  if (fourth >= firstDay_ + DayCount()) fourth = firstDay_ + DayCount() - 1;
  return MonthOfDay(DayAt(fourth));
}

int PageIndex::PageShowingDay(int day) const {
  if (DayPage(day) >= 0) return DayPage(day);
  if (WeekPage(WeekOfDay(day)) >= 0) return WeekPage(WeekOfDay(day));
  if (MonthPage(MonthOfDay(day)) >= 0) return MonthPage(MonthOfDay(day));
  return yearPage_;
}

int PageIndex::PageShowingMonth(int month) const {
  if (MonthPage(month) >= 0) return MonthPage(month);
  return PageShowingDay(FirstDayOfMonth(month));
}

std::string PageIndex::Label(int page) const {
  char text[32];
  if (page == yearPage_) {
    std::snprintf(text, sizeof text, "%d", days_.front()->year);
  } else if (firstDayPage_ >= 0 && page >= firstDayPage_) {
    const PdfDay& day = Day(page - firstDayPage_);
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
  } else if (firstWeekPage_ >= 0 && page >= firstWeekPage_) {
    const WeekRow& week = Week(page - firstWeekPage_);
    std::snprintf(text, sizeof text, "%04d-W%02d", week.isoYear, week.isoWeek);
  } else {
    const PdfMonth& month = planner_->months[static_cast<std::size_t>(page - firstMonthPage_)];
    std::snprintf(text, sizeof text, "%04d-%02d", month.year, month.month);
  }
  return text;
}

}  // namespace mwv::pdf
