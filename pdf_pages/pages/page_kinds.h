#pragma once

#include "page_canvas.h"

namespace mwv::pdf {

// One function per kind of page, each in its own file; the tabs are drawn
// apart (side_tabs.h), on every page alike.
void DrawYearPage(const PageCanvas& canvas);
void DrawMonthPage(const PageCanvas& canvas, int month);
void DrawWeekPage(const PageCanvas& canvas, int week);
void DrawDayPage(const PageCanvas& canvas, int day);
void DrawNotesIndexPage(const PageCanvas& canvas, int indexPage);
void DrawNotesPage(const PageCanvas& canvas, int note);

}  // namespace mwv::pdf
