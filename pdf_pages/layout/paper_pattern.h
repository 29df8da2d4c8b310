#pragma once

#include <cairo.h>

#include "planner_choices.h"

namespace mwv::pdf {

// A writing area of `paper` filling w by h from (0, 0). Grid squares and dots
// are a lattice of whole squares centred in the area: each line and each dot
// drawn once, none cut at the area's edge.
void DrawPaper(cairo_t* cr, PdfPaper paper, double w, double h);

}  // namespace mwv::pdf
