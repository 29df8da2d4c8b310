#include "page_index.h"

#include <cstdio>
#include <utility>

#include "page_geometry.h"
#include "pdf_page_sizes.h"
#include "pdf_rules.h"
#include "word_text.h"

namespace mwv::pdf {

std::optional<PageIndex> PageIndex::Make(const PdfPlanner& planner, std::string& error) {
  PageIndex index;
  if (std::optional<std::string> wrong = index.TakeDays(planner)) {
    error = std::move(*wrong);
    return std::nullopt;
  }
  // Choices that reached the module unchecked: the rule every caller asks first.
  if (const PdfRule broken = PdfRuleBroken(planner.choices); broken != PdfRule::None) {
    error = PdfRuleText(broken);
    return std::nullopt;
  }
  index.LayOut();
  return index;
}

std::optional<std::string> PageIndex::TakeDays(const PdfPlanner& planner) {
  planner_ = &planner;
  if (planner.months.size() != 12 || planner.months.front().days.empty()) {
    return "the PDF planner needs twelve months of days";
  }
  firstDay_ = planner.months.front().days.front().date.DayCount();
  for (std::size_t m = 0; m < planner.months.size(); ++m) {
    const PdfMonth& month = planner.months[m];
    firstDayOfMonth_.push_back(static_cast<int>(days_.size()));
    // Each month whole and in order, each day its own date: the grids and
    // labels are worked out from these numbers.
    const bool wholeMonth = month.month >= 1 && month.month <= 12 &&
                            static_cast<int>(month.days.size()) == DaysInMonthOfYear(month.year, month.month);
    for (std::size_t d = 0; wholeMonth && d < month.days.size(); ++d) {
      const PdfDay& day = month.days[d];
      if (day.date.Year() != month.year || day.date.Month() != month.month || day.date.Day() != static_cast<int>(d) + 1 ||
          day.date.DayCount() != firstDay_ + static_cast<std::int64_t>(days_.size())) {
        break;
      }
      days_.push_back(&day);
      monthOfDay_.push_back(static_cast<int>(m));
    }
    if (!wholeMonth || days_.size() != static_cast<std::size_t>(firstDayOfMonth_.back()) + month.days.size()) {
      return "the PDF planner's months are not twelve whole months one after another";
    }
  }
  return std::nullopt;
}

void PageIndex::LayOut() {
  const PdfPlanner& planner = *planner_;
  numbering_ =
      PlannerWeekNumbering(planner.choices.weekStart, planner.names.get().minimalDaysInFirstWeek);
  for (std::int64_t day = WeekRowOf(firstDay_, numbering_).firstDay;
       day < firstDay_ + static_cast<std::int64_t>(days_.size()); day += 7) {
    weeks_.push_back(WeekRowOf(day, numbering_));
  }

  const PdfPageKinds kinds = planner.choices.pages;
  int page = 0;
  if (kinds.Contains(PdfPageKind::Year)) yearPage_ = page++;
  if (kinds.Contains(PdfPageKind::Month)) {
    firstMonthPage_ = page;
    page += 12;
  }
  if (kinds.Contains(PdfPageKind::Week)) {
    firstWeekPage_ = page;
    page += WeekCount();
  }
  if (kinds.Contains(PdfPageKind::Day)) {
    firstDayPage_ = page;
    page += DayCount();
  }
  const int notes = planner.choices.notesPages;
  if (notes > 0) {
    // As many index pages as its lines need, each line a tap high.
    notesPages_ = notes;
    notesLinesPerIndexPage_ = PageGeometry(planner.choices).NotesIndexLinesPerPage();
    notesIndexPages_ = (notes + notesLinesPerIndexPage_ - 1) / notesLinesPerIndexPage_;
    firstNotesIndexPage_ = page;
    page += notesIndexPages_;
    firstNotesPage_ = page;
    page += notes;
  }
  pageCount_ = page;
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
      std::snprintf(text, sizeof text, "%d", days_.front()->date.Year());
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
      std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.date.Year(), day.date.Month(), day.date.Day());
      break;
    }
    case Kind::NotesIndex:
      // Not "Notes 2": that is the heading of notes page 2.
      if (what.item == 0) return std::string(planner_->names.get().words.notesIndex);
      return WordWithNumber(planner_->names.get().words.notesIndexPage, what.item + 1, planner_->names.get());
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
