#include "schedule_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "page_geometry.h"
#include "pdf_page_sizes.h"

namespace mwv::pdf {
namespace {

constexpr double kMmPerPoint = 25.4 / 72;

std::string Mm(double points) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f mm", points * kMmPerPoint);
  return text;
}

}  // namespace

ScheduleFit FitSchedule(const PdfChoices& choices) {
  ScheduleFit fit;
  const PdfHours& hours = choices.hours;
  fit.slotMinutes = hours.slotMinutes;
  if (!choices.pages.Contains(PdfPageKind::Day) || !hours.shown || hours.Count() == 0 || !hours.SlotAllowed()) {
    return fit;
  }
  const PageGeometry geometry(choices);
  const double line = geometry.WritingLine();
  const double hourH = geometry.DayPage().schedule.h / hours.Count();
  const double slotH = hourH * hours.slotMinutes / 60;
  // Rounded down a little: a ruling that misses by a rounding still writes.
  const auto fits = [line](double room) { return room >= line - 0.01; };
  if (fits(slotH)) return fit;
  const std::string page = PdfPageNameOf(choices.page);
  const std::string slot = "the day pages' " + std::to_string(hours.slotMinutes) + "-minute slots would be " +
                           Mm(slotH) + " high with " + std::to_string(hours.Count()) + " hours on " + page +
                           ", less than a writing line (" + Mm(line) + "): ";
  fit.slotMinutes = 60;
  if (fits(hourH)) {
    if (hours.slotMinutes != 60) fit.note = slot + "they have a rule each hour instead, as with --slot 60";
    return fit;
  }
  if (fits(2 * hourH)) {
    fit.hoursPerRule = 2;
    fit.note = slot + "they have a rule every other hour instead, each hour with its label";
    return fit;
  }
  const int most = std::max(1, static_cast<int>(std::floor(geometry.DayPage().schedule.h / (line / 2) + 1e-6)));
  const int to = hours.from + most > 24 ? hours.from + most - 24 : hours.from + most;
  fit.refusal = std::to_string(hours.Count()) + " hours leave " + Mm(2 * hourH) +
                " between rules every other hour on day pages of " + page + ", less than a writing line (" + Mm(line) +
                "); at most " + std::to_string(most) + " fit, such as " + std::to_string(hours.from) + "-" +
                std::to_string(to);
  return fit;
}

}  // namespace mwv::pdf
