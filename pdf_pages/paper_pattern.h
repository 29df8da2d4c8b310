#pragma once

#include <cairo.h>

#include "planner_choices.h"

namespace mwv::pdf {

// A writing area of `paper` filling w by h from (0, 0); dots and grid squares
// are one small tile repeated.
void DrawPaper(cairo_t* cr, PdfPaper paper, double w, double h);

}  // namespace mwv::pdf
