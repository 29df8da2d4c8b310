#include "paper_pattern.h"

#include <cmath>

#include "cairo_handles.h"
#include "page_canvas.h"

namespace mwv::pdf {

void DrawPaper(cairo_t* cr, PdfPaper paper, double w, double h) {
  cairo_set_line_width(cr, kRuleWidth);
  SetGrey(cr, kRuleGrey);
  if (paper == PdfPaper::Lined) {
    for (double y = kLineSpacing; y <= h - kLineSpacing / 2; y += kLineSpacing) HorizontalLine(cr, 0, w, y);
    cairo_stroke(cr);
    return;
  }
  if (paper == PdfPaper::Blank) return;
  const cairo_rectangle_t tileExtents{0, 0, kDotSpacing, kDotSpacing};
  const CairoSurface tile(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &tileExtents));
  {
    const CairoContext tileCr(cairo_create(tile.get()));
    SetGrey(tileCr.get(), kRuleGrey);
    if (paper == PdfPaper::Dotted) {
      cairo_arc(tileCr.get(), kDotSpacing / 2, kDotSpacing / 2, 0.75, 0, 2 * M_PI);
      cairo_fill(tileCr.get());
    } else {
      // Half of each edge falls outside the tile; the next tile draws the other half.
      cairo_set_line_width(tileCr.get(), kRuleWidth);
      cairo_rectangle(tileCr.get(), 0, 0, kDotSpacing, kDotSpacing);
      cairo_stroke(tileCr.get());
    }
  }
  const CairoPattern pattern(cairo_pattern_create_for_surface(tile.get()));
  cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_REPEAT);
  // Whole tiles only, centred in the area.
  const double columns = std::floor(w / kDotSpacing), rows = std::floor(h / kDotSpacing);
  const double x0 = (w - columns * kDotSpacing) / 2, y0 = (h - rows * kDotSpacing) / 2;
  cairo_matrix_t matrix;
  cairo_matrix_init_translate(&matrix, -x0, -y0);
  cairo_pattern_set_matrix(pattern.get(), &matrix);
  cairo_set_source(cr, pattern.get());
  cairo_rectangle(cr, x0, y0, columns * kDotSpacing, rows * kDotSpacing);
  cairo_fill(cr);
}

}  // namespace mwv::pdf
