#include "paper_pattern.h"

#include <cmath>

#include "page_canvas.h"

namespace mwv::pdf {
namespace {

constexpr double kDotDiameter = 1.5;

// Whole squares across `length`, centred with at least a quarter square
// either side, so no line of the paper crowds the frame around it.
struct Lattice {
  int squares;
  double first;
};

Lattice LatticeAlong(double length) {
  const int squares = std::max(0, static_cast<int>(std::floor((length - kDotSpacing / 2) / kDotSpacing)));
  return {squares, (length - squares * kDotSpacing) / 2};
}

}  // namespace

void DrawPaper(cairo_t* cr, PdfPaper paper, double w, double h) {
  cairo_set_line_width(cr, kRuleWidth);
  SetGrey(cr, kRuleGrey);
  if (paper == PdfPaper::Lined) {
    for (double y = kLineSpacing; y <= h - kLineSpacing / 2; y += kLineSpacing) HorizontalLine(cr, 0, w, y);
    cairo_stroke(cr);
    return;
  }
  if (paper == PdfPaper::Blank) return;
  const Lattice across = LatticeAlong(w), down = LatticeAlong(h);
  if (across.squares == 0 || down.squares == 0) return;
  const double right = across.first + across.squares * kDotSpacing;
  const double bottom = down.first + down.squares * kDotSpacing;
  if (paper == PdfPaper::Grid) {
    for (int row = 0; row <= down.squares; ++row) {
      HorizontalLine(cr, across.first, right, down.first + row * kDotSpacing);
    }
    for (int column = 0; column <= across.squares; ++column) {
      VerticalLine(cr, across.first + column * kDotSpacing, down.first, bottom);
    }
    cairo_stroke(cr);
    return;
  }
  // Filled, not round caps on lines of no length: cairo works out a stroke's
  // extents anew on each page that shows the form.
  for (int row = 0; row <= down.squares; ++row) {
    for (int column = 0; column <= across.squares; ++column) {
      const double x = across.first + column * kDotSpacing, y = down.first + row * kDotSpacing;
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, kDotDiameter / 2, 0, 2 * M_PI);
    }
  }
  cairo_fill(cr);
}

}  // namespace mwv::pdf
