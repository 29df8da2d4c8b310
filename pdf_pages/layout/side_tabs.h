#pragma once

#include "page_canvas.h"

namespace mwv::pdf {

// The column of tabs along the edge away from the toolbar: the year, each
// month of the span, the notes index when there is one; the tab of the page's
// own month (or the year, or the notes) is marked. Each tab state is one stamp.
void DrawTabs(const PageCanvas& canvas);

}  // namespace mwv::pdf
