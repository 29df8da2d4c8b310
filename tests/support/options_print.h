#pragma once

#include <cstdio>
#include <ostream>

#include "planner_options.h"

namespace mwv {

// Options as a test failure lists them, field by field.
inline void PrintTo(const PlannerOptions& options, std::ostream* out) {
  const auto hex = [](const Rgb& colour) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", colour.red, colour.green, colour.blue);
    return std::string(text);
  };
  *out << "{language \"" << options.sources.language << "\", dates";
  for (const std::string& file : options.sources.datesFiles) *out << " " << file;
  *out << ", zone \"" << options.sources.timeZone << "\", start month " << options.startMonth << ", week numbers "
       << options.weekNumbers << ", days";
  for (int weekday = 1; weekday <= 7; ++weekday) {
    if (options.highlightDays.Contains(weekday)) *out << " " << weekday;
  }
  *out << ", colour " << hex(options.colour) << ", dates colour "
       << (options.datesColour ? hex(*options.datesColour) : "none") << ", page " << options.page << ", pages";
  for (const PdfPageKind kind : {PdfPageKind::Year, PdfPageKind::Month, PdfPageKind::Week, PdfPageKind::Day}) {
    if (options.pdf.pages.Contains(kind)) *out << " " << static_cast<int>(kind);
  }
  *out << ", paper " << static_cast<int>(options.pdf.paper) << ", week start " << options.pdf.weekStart
       << ", left-handed " << options.pdf.leftHanded << "}";
}

}  // namespace mwv
