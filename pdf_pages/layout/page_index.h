#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pdf_planner.h"
#include "week_rows.h"

namespace mwv::pdf {

// A link's target, a rectangle in points from the page's top left corner.
struct Link {
  double x, y, width, height;
  int page;  // 0-based
};

// Where every page of the planner goes, and the planner's days by their place
// in the span: the one numbering both the drawing and the file structure use.
class PageIndex {
 public:
  // Nothing when the planner is not twelve whole months of consecutive days,
  // or its choices break a rule of PdfRuleBroken.
  static std::optional<PageIndex> Make(const PdfPlanner& planner, std::string& error);

  int PageCount() const { return pageCount_; }
  int DayCount() const { return static_cast<int>(days_.size()); }
  int WeekCount() const { return static_cast<int>(weeks_.size()); }
  const PdfDay& Day(int index) const { return *days_[static_cast<std::size_t>(index)]; }
  const WeekRow& Week(int index) const { return weeks_[static_cast<std::size_t>(index)]; }
  std::int64_t FirstDay() const { return firstDay_; }
  // How the week rows start and are numbered: ISO 8601 for Monday rows, else
  // by the language's minimal days in a first week.
  WeekNumbering Numbering() const { return numbering_; }
  // The span's day at this day number, or -1 outside the span.
  int DayAt(std::int64_t dayNumber) const;
  int MonthOfDay(int day) const { return monthOfDay_[static_cast<std::size_t>(day)]; }
  int WeekOfDay(int day) const;
  // The month a week page belongs to: that of its fourth day, kept inside the span.
  int MonthOfWeek(int week) const;
  int FirstDayOfMonth(int month) const { return firstDayOfMonth_[static_cast<std::size_t>(month)]; }

  // Page numbers, -1 when the planner has no pages of that kind.
  int YearPage() const { return yearPage_; }
  int MonthPage(int month) const { return firstMonthPage_ < 0 ? -1 : firstMonthPage_ + month; }
  int WeekPage(int week) const { return firstWeekPage_ < 0 ? -1 : firstWeekPage_ + week; }
  int DayPage(int day) const { return firstDayPage_ < 0 ? -1 : firstDayPage_ + day; }
  // The notes index and the notes pages after the days; -1 when there are none.
  int NotesPageCount() const { return notesPages_; }
  int NotesIndexPageCount() const { return notesIndexPages_; }
  int NotesIndexPage(int indexPage = 0) const {
    return firstNotesIndexPage_ < 0 ? -1 : firstNotesIndexPage_ + indexPage;
  }
  int NotesPage(int note) const { return firstNotesPage_ < 0 ? -1 : firstNotesPage_ + note; }
  int NotesLinesPerIndexPage() const { return notesLinesPerIndexPage_; }
  // The index page that lists a notes page.
  int IndexPageOfNote(int note) const { return NotesIndexPage(note / notesLinesPerIndexPage_); }
  // The year page, or the first page when there is none.
  int FirstPage() const { return yearPage_ >= 0 ? yearPage_ : 0; }
  // The page that shows a day or a month best among those there are.
  int PageShowingDay(int day) const;
  int PageShowingMonth(int month) const;

  // What kind of page a page is, and which of its kind (a month, week, day or note).
  enum class Kind { Year, Month, Week, Day, NotesIndex, Notes };
  struct PageOf {
    Kind kind;
    int item;
  };
  PageOf What(int page) const;

  // Page labels: "2027", "2027-08", "2027-W31", "2027-08-06", "Notes index",
  // "Notes index 2" for more of the index, "notes-7".
  std::string Label(int page) const;
  // Named destinations: the labels, with "notes" for the index and
  // "notes-index-2" for more of it.
  std::string Name(int page) const;

 private:
  // The planner's days by their place in the span; why they are not twelve
  // whole months one after another, if they are not.
  std::optional<std::string> TakeDays(const PdfPlanner& planner);
  // Where each page goes, for choices that keep PdfRuleBroken's rules.
  void LayOut();

  std::vector<const PdfDay*> days_;
  std::vector<int> monthOfDay_;
  std::vector<int> firstDayOfMonth_;
  std::vector<WeekRow> weeks_;
  const PdfPlanner* planner_ = nullptr;
  std::int64_t firstDay_ = 0;
  WeekNumbering numbering_ = kIsoWeeks;
  int yearPage_ = -1, firstMonthPage_ = -1, firstWeekPage_ = -1, firstDayPage_ = -1, pageCount_ = 0;
  int notesPages_ = 0, notesIndexPages_ = 0, notesLinesPerIndexPage_ = 1;
  int firstNotesIndexPage_ = -1, firstNotesPage_ = -1;
};

}  // namespace mwv::pdf
