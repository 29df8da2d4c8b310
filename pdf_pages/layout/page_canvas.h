#pragma once

#include <cairo.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "page_geometry.h"
#include "local_digits.h"
#include "page_index.h"
#include "pdf_planner.h"
#include "stamps.h"
#include "text_drawer.h"

namespace mwv::pdf {

inline void SetGrey(cairo_t* cr, double grey) { cairo_set_source_rgb(cr, grey, grey, grey); }

inline void Fill(cairo_t* cr, const Box& box, Rgb colour) {
  cairo_set_source_rgb(cr, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
  cairo_rectangle(cr, box.x, box.y, box.w, box.h);
  cairo_fill(cr);
}

// WCAG's relative luminance of a colour, 0 for black to 1 for white.
inline double RelativeLuminance(Rgb colour) {
  const auto linear = [](std::uint8_t channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

// The grey of text on a fill: black, or white where white contrasts more.
// The better of the two is always at least 4.58:1.
inline double InkGreyOn(Rgb fill) {
  const double luminance = RelativeLuminance(fill);
  return (luminance + 0.05) / 0.05 >= 1.05 / (luminance + 0.05) ? 0 : 1;
}

inline double InkGreyOn(const std::optional<Rgb>& shade) { return shade ? InkGreyOn(*shade) : 0; }

inline void HorizontalLine(cairo_t* cr, double x0, double x1, double y) {
  cairo_move_to(cr, x0, y);
  cairo_line_to(cr, x1, y);
}

inline void VerticalLine(cairo_t* cr, double x, double y0, double y1) {
  cairo_move_to(cr, x, y0);
  cairo_line_to(cr, x, y1);
}

inline void Stroke(cairo_t* cr, double width, double grey) {
  cairo_set_line_width(cr, width);
  SetGrey(cr, grey);
  cairo_stroke(cr);
}

// What every kind of page draws with: the planner, where its pages go, the
// page's geometry, the shared text layouts and stamps, and the page being
// drawn with the links it collects.
struct PageCanvas {
  const PdfPlanner& planner;
  const PageIndex& index;
  const PageGeometry& geometry;
  TextDrawer& text;
  Stamps& stamps;
  cairo_t* cr = nullptr;
  int page = 0;
  std::vector<Link>* links = nullptr;
  // A right-to-left page is drawn as its left-to-right one, in coordinates
  // mirrored about the body's middle: x on the page is mirrorAxis - x.
  bool mirrored = false;
  double mirrorAxis = 0;

  // A link from `box` to a page; none to the page itself or to no page.
  void AddLink(const Box& box, int target) const {
    if (target < 0 || target == page) return;
    links->push_back(Link{mirrored ? mirrorAxis - box.Right() : box.x, box.y, box.w, box.h, target});
  }
  // Ink for text and frames.
  void Ink() const { SetGrey(cr, 0); }
  // Ink that reads on a day's shade, where it has one.
  void InkOn(const std::optional<Rgb>& shade) const { SetGrey(cr, InkGreyOn(shade)); }
  double Size() const { return geometry.text; }
  const Box& Body() const { return geometry.body; }
  const PdfMonth& Month(int month) const { return planner.months[static_cast<std::size_t>(month)]; }
  // A day of the month, 1..31, in the language's digits.
  std::string DayNumber(int day) const { return NumberText(day, planner.names.get()); }
  // Any number in the language's digits.
  std::string Number(long long value, int minimumDigits = 1) const {
    return NumberText(value, planner.names.get(), minimumDigits);
  }
};

}  // namespace mwv::pdf
