#include "page_index.h"

#include <algorithm>
#include <cstdio>

#include "page_geometry.h"
#include "schedule_fit.h"
#include "pdf_page_sizes.h"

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
  // The sizes the pages are laid out for; the toolbar leaves room to write.
  constexpr double kPointsPerMm = 72 / 25.4;
  const double smallest = kPdfSmallestSideMm * kPointsPerMm - 0.01, largest = kPdfLargestSideMm * kPointsPerMm + 0.01;
  if (!(size.width >= smallest && size.width <= largest && size.height >= smallest && size.height <= largest) ||
      std::max(size.width, size.height) > kPdfLongestRatio * std::min(size.width, size.height) + 0.01 ||
      !(size.toolbarMargin >= 0 && size.toolbarMargin <= size.width / 3)) {
    error = "the PDF page size must be " + std::to_string(static_cast<int>(kPdfSmallestSideMm)) + " to " +
            std::to_string(static_cast<int>(kPdfLargestSideMm)) + " mm a side, the long side at most " +
            std::to_string(static_cast<int>(kPdfLongestRatio)) +
            " times the short one, with a toolbar margin of at most a third of its width";
    return std::nullopt;
  }
  if (planner.choices.weekStart < 1 || planner.choices.weekStart > 7) {
    error = "the week start must be a weekday from 1 (Monday) to 7 (Sunday)";
    return std::nullopt;
  }
  const PdfHours& hours = planner.choices.hours;
  if (hours.shown && (hours.Count() == 0 || !hours.SlotAllowed())) {
    error = "the day's hours must run from one whole hour 0 to 24 to another, in slots of 15, 30 or 60 minutes";
    return std::nullopt;
  }
  if (const ScheduleFit fit = FitSchedule(planner.choices); !fit.refusal.empty()) {
    error = fit.refusal;
    return std::nullopt;
  }
  index.numbering_ = PlannerWeekNumbering(planner.choices.weekStart,
                                          planner.names != nullptr ? planner.names->minimalDaysInFirstWeek : 4);
  for (std::int64_t day = WeekRowOf(index.firstDay_, index.numbering_).firstDay;
       day < index.firstDay_ + static_cast<std::int64_t>(index.days_.size()); day += 7) {
    index.weeks_.push_back(WeekRowOf(day, index.numbering_));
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
  const int notes = planner.choices.notesPages;
  if (notes < 0 || notes > kMaxPdfNotesPages) {
    error = "the PDF planner's notes pages must number 0 to " + std::to_string(kMaxPdfNotesPages);
    return std::nullopt;
  }
  if (notes > 0) {
    // As many index pages as its lines need, each line a tap high.
    index.notesPages_ = notes;
    index.notesLinesPerIndexPage_ = PageGeometry(planner.choices).NotesIndexLinesPerPage();
    index.notesIndexPages_ = (notes + index.notesLinesPerIndexPage_ - 1) / index.notesLinesPerIndexPage_;
    index.firstNotesIndexPage_ = page;
    page += index.notesIndexPages_;
    index.firstNotesPage_ = page;
    page += notes;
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

PageIndex::PageOf PageIndex::What(int page) const {
  if (page == yearPage_) return {Kind::Year, 0};
  if (firstNotesPage_ >= 0 && page >= firstNotesPage_) return {Kind::Notes, page - firstNotesPage_};
  if (firstNotesIndexPage_ >= 0 && page >= firstNotesIndexPage_) return {Kind::NotesIndex, page - firstNotesIndexPage_};
  if (firstDayPage_ >= 0 && page >= firstDayPage_) return {Kind::Day, page - firstDayPage_};
  if (firstWeekPage_ >= 0 && page >= firstWeekPage_) return {Kind::Week, page - firstWeekPage_};
  return {Kind::Month, page - firstMonthPage_};
}

std::string PageIndex::Label(int page) const {
  char text[32];
  const PageOf what = What(page);
  switch (what.kind) {
    case Kind::Year:
      std::snprintf(text, sizeof text, "%d", days_.front()->year);
      break;
    case Kind::Month: {
      const PdfMonth& month = planner_->months[static_cast<std::size_t>(what.item)];
      std::snprintf(text, sizeof text, "%04d-%02d", month.year, month.month);
      break;
    }
    case Kind::Week: {
      const WeekRow& week = Week(what.item);
      std::snprintf(text, sizeof text, "%04d-W%02d", week.weekYear, week.week);
      break;
    }
    case Kind::Day: {
      const PdfDay& day = Day(what.item);
      std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
      break;
    }
    case Kind::NotesIndex:
      // Not "Notes 2": that is the heading of notes page 2.
      if (what.item == 0) return "Notes index";
      std::snprintf(text, sizeof text, "Notes index %d", what.item + 1);
      break;
    case Kind::Notes:
      std::snprintf(text, sizeof text, "notes-%d", what.item + 1);
      break;
  }
  return text;
}

std::string PageIndex::Name(int page) const {
  const PageOf what = What(page);
  if (what.kind != Kind::NotesIndex) return Label(page);
  return what.item == 0 ? "notes" : "notes-index-" + std::to_string(what.item + 1);
}

}  // namespace mwv::pdf
