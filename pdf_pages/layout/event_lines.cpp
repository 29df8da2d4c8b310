#include "event_lines.h"

#include <algorithm>
#include <cmath>

#include "word_text.h"

namespace mwv::pdf {

std::string Isolated(std::string_view summary) {
  std::string isolated = "\u2068";
  isolated.append(summary).append("\u2069");
  return isolated;
}

EventLine DateLine(const PdfEvent& event, const ClockText* clock) {
  if (event.kind != DayEventKind::Holiday) return {Isolated(event.text), false};
  if (clock == nullptr || event.holiday.fromMinute == 0) return {Isolated(event.text), event.holiday.StandsOut()};
  return {clock->Time(event.holiday.fromMinute) + "\u2013 " + Isolated(event.text), false};
}

std::vector<EventLine> EventLinesOf(const std::vector<PdfEvent>& events, std::size_t most, const ClockText* clock) {
  std::vector<EventLine> lines;
  lines.reserve(std::min(most, events.size()));
  for (const PdfEvent& event : events) {
    if (lines.size() == most) break;
    if (clock != nullptr && event.kind == DayEventKind::Timed) {
      lines.push_back(
          {(event.beganEarlier ? std::string("\u2026") : clock->Time(event.startMinute)) + " " + Isolated(event.text),
           false});
    } else {
      lines.push_back(DateLine(event, clock));
    }
  }
  return lines;
}

int LinesIn(double height, double size) {
  return std::max(0, static_cast<int>(std::floor(height / (size * kLineHeight) + 1e-6)));
}

void DrawEventLines(const PageCanvas& canvas, const std::vector<EventLine>& lines, const Box& box, double size,
                    int columns, long long alsoHidden, double ink) {
  const int rows = LinesIn(box.h, size);
  const int places = rows * columns;
  if (places == 0 || (lines.empty() && alsoHidden == 0)) return;
  const int count = static_cast<int>(lines.size());
  const bool overflow = count > places || (alsoHidden > 0 && count >= places);
  const int shown = overflow ? std::min(count, places - 1) : count;
  const double lineH = size * kLineHeight, columnW = box.w / columns;
  const auto place = [&](int at) {
    return Box{box.x + (at / rows) * columnW, box.y + (at % rows) * lineH, columnW - size * 0.5, lineH};
  };
  SetGrey(canvas.cr, ink);
  for (int i = 0; i < shown; ++i) {
    const EventLine& line = lines[static_cast<std::size_t>(i)];
    canvas.text.Draw(canvas.cr, line.text, place(i), {size, line.holiday});
  }
  if (shown < count || alsoHidden > 0) {
    canvas.text.Draw(canvas.cr, MoreText(count - shown + alsoHidden, canvas.planner.names.get()), place(shown),
                     {size, true});
  }
}

void DrawDayDates(const PageCanvas& canvas, const PdfDay& day, const Box& box, double size, const ClockText* clock,
                  double ink) {
  // Only the lines that can show are made; the rest are counted.
  const std::vector<EventLine> lines = EventLinesOf(day.events, static_cast<std::size_t>(LinesIn(box.h, size)), clock);
  DrawEventLines(canvas, lines, box, size, 1,
                 static_cast<long long>(day.events.size() - lines.size()) + day.datesLeftOut, ink);
}

}  // namespace mwv::pdf
