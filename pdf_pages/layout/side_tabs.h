#pragma once

#include "page_canvas.h"

namespace mwv::pdf {

// The tabs, in a column along the edge away from the toolbar or in rows along
// the bottom (page_geometry.h): the year, each month of the span, the notes index when there is one; the tab of the page's
// own month (or the year, or the notes) is marked. Each tab state is one stamp.
void DrawTabs(const PageCanvas& canvas);

}  // namespace mwv::pdf
