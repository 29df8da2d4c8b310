#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "clock_text.h"
#include "page_canvas.h"

namespace mwv::pdf {

// A special date as one line of a list; a holiday stands out in bold.
struct EventLine {
  std::string text;
  bool holiday = false;
};

// A summary set apart from the line around it (Unicode's first strong
// isolate): its own right-to-left text, or a direction override it holds,
// stays within it and leaves the times and the rest of the line in order.
std::string Isolated(std::string_view summary);

// A special date that is no timed event as a line: a public holiday of the
// whole day in bold; with a clock, one from a time of its day after it
// ("14:00\u2013 Heiliger Abend").
EventLine DateLine(const PdfEvent& event, const ClockText* clock);

// The lines of the first `most` of a day's special dates, holidays marked;
// with a clock, a timed event's line starts with its time.
std::vector<EventLine> EventLinesOf(const std::vector<PdfEvent>& events, std::size_t most,
                                    const ClockText* clock = nullptr);

// One line per date down `box`, in `columns` columns filled one after the
// other, each cut with an ellipsis, in the grey `ink`. When they do not all
// fit, or `alsoHidden` more were left out elsewhere, the last place says "+N"
// for all those not shown.
void DrawEventLines(const PageCanvas& canvas, const std::vector<EventLine>& lines, const Box& box, double size,
                    int columns = 1, long long alsoHidden = 0, double ink = 0);

// A day's dates down `box` in one column: those that fit, and "+N" for the
// rest, those the planner left out among them.
void DrawDayDates(const PageCanvas& canvas, const PdfDay& day, const Box& box, double size,
                  const ClockText* clock = nullptr, double ink = 0);

// How many lines of `size` a box of this height holds.
int LinesIn(double height, double size);

}  // namespace mwv::pdf
