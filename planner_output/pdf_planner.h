#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar_names.h"
#include "civil_date.h"
#include "day_events.h"
#include "module_name.h"
#include "planner_choices.h"

namespace mwv {

// The whole planner as PDF pages show it: the outline's own texts, collected
// by the PDF writer from the year walk, so every page says what the outline says.
// A special date as the pages show it: its text, its kind, and for a timed
// event its place on the day's hours (DayEvent's fields).
struct PdfEvent {
  std::string text;
  DayEventKind kind = DayEventKind::AllDay;
  std::int16_t startMinute = 0;
  std::int16_t endMinute = 0;
  bool beganEarlier = false;
  bool endsLater = false;
  HolidayLook holiday = {};

  static PdfEvent Of(const DayEvent& event) {
    return {std::string(event.text), event.kind,      event.startMinute, event.endMinute,
            event.beganEarlier,      event.endsLater, event.holiday};
  }
};

struct PdfDay {
  std::string entry;  // the day's outline text
  CivilDate date;
  int weekday;                   // 1 = Monday .. 7 = Sunday
  std::optional<Rgb> shade;      // highlight or dates colour, as the outline colours the day
  std::vector<PdfEvent> events;  // its special dates, in outline order, as many as the pages can show
  long long datesLeftOut = 0;    // the rest, counted in the pages' "+N"
  // Of those, the timed ones by the quarter hour they start in (none, or
  // kQuarterHours counts), so a schedule counts each at its own place.
  std::vector<int> timedLeftOut;
  static constexpr int kQuarterHours = 24 * 4;
};

// Of a day's dates without a time, and of its timed ones, the PDF keeps the
// first this many each: more than any page lists of one day, and so a dates
// file of any size costs the pages no more.
inline constexpr int kPdfDayDatesKept = 200;

// Collects the special dates of one day after another as the pages can show them.
class PdfDayDates {
 public:
  // `day` takes the dates added until the next Start.
  void Start(PdfDay& day) {
    day_ = &day;
    untimed_ = timed_ = 0;
  }
  void Add(const DayEvent& event) {
    int& kept = event.kind == DayEventKind::Timed ? timed_ : untimed_;
    if (kept < kPdfDayDatesKept) {
      ++kept;
      day_->events.push_back(PdfEvent::Of(event));
      return;
    }
    ++day_->datesLeftOut;
    if (event.kind != DayEventKind::Timed) return;
    if (day_->timedLeftOut.empty()) day_->timedLeftOut.assign(PdfDay::kQuarterHours, 0);
    const int start = event.beganEarlier ? 0 : event.startMinute;
    ++day_->timedLeftOut[static_cast<std::size_t>(std::clamp(start / 15, 0, PdfDay::kQuarterHours - 1))];
  }

 private:
  PdfDay* day_ = nullptr;
  int untimed_ = 0, timed_ = 0;
};

struct PdfMonth {
  std::string heading;  // the month's outline text
  int year;
  int month;
  std::vector<PdfDay> days;
};

struct PdfPlanner {
  std::string rootText;
  std::vector<PdfMonth> months;  // twelve, from the start month
  PdfChoices choices;
  // The planner's language: month names, weekday initials, digits and words.
  std::reference_wrapper<const CalendarNames> names = EnglishNames();
  std::string creator;  // the program and its version
};

// One page of a planner to draw into pixels: the page that shows a day best
// (its day page, else its week's, its month's or the year page), or the one
// that shows a month best.
struct PdfPageWanted {
  bool wholeMonth = false;  // the month's page, not the day's
  CivilDate date;           // the day, or a day of the month
};

// A page drawn into pixels: 0x00RRGGBB each, row after row from the top.
struct PdfPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;
};

// The largest side of a page drawn into pixels.
inline constexpr int kMaxPdfPixelSide = 4096;

// Draws the pages and writes the finished file. Lives with the heavy libraries
// it needs, apart from the core.
class PdfRenderer {
 public:
  virtual ~PdfRenderer() = default;
  // The whole file into `pdf`, or what failed.
  virtual std::optional<std::string> Render(const PdfPlanner& planner, std::string& pdf) noexcept = 0;
  // The one page `wanted` of the planner, drawn as it is in the file, scaled
  // to fit `width` x `height` pixels (each 1..kMaxPdfPixelSide) keeping its
  // shape, on white, into `pixels`; or what failed. The other pages are not drawn.
  virtual std::optional<std::string> DrawPage(const PdfPlanner& planner, const PdfPageWanted& wanted, int width,
                                              int height, PdfPixels& pixels) noexcept = 0;
  // What the last planner rendered has that its reader should know of, such
  // as characters no installed font draws, each a sentence for the user.
  virtual std::vector<std::string> Warnings() const noexcept { return {}; }
};

struct PdfRendererLoad {
  std::unique_ptr<PdfRenderer> renderer;  // set when it could be made
  std::string error;                      // otherwise: what is missing and how to get it
};

// What the PDF module offers (cairo and Pango, apart from the core).
class PdfRendererModule {
 public:
  // A renderer for one run.
  virtual PdfRendererLoad Make() const noexcept = 0;

 protected:
  ~PdfRendererModule() = default;
};

// The module's name and interface, for MWV_MODULE and the loader.
inline constexpr ModuleName<PdfRendererModule> kPdfRendererModule{"pdf_cairo"};

// A renderer from the PDF module, which is opened on the first call. When the
// module or one of its libraries is missing, the error says what to install.
PdfRendererLoad LoadPdfRenderer();

}  // namespace mwv
