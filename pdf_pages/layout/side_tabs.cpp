#include "side_tabs.h"

#include <algorithm>
#include <string>
#include <vector>

namespace mwv::pdf {
namespace {

constexpr double kTabTextShare = 0.24;  // of the tab's width: a short month name fits
constexpr double kTabInset = 0.75;      // between neighbouring tabs

struct Tab {
  std::string text;
  int target;
};

std::vector<Tab> TabsOf(const PageCanvas& canvas) {
  const PageIndex& index = canvas.index;
  std::vector<Tab> tabs;
  if (index.YearPage() >= 0) {
    // A school year's tab names both its years, as its year page does.
    std::string years = canvas.Number(canvas.Month(0).year);
    if (canvas.Month(11).year != canvas.Month(0).year) years.append("\n").append(canvas.Number(canvas.Month(11).year));
    tabs.push_back({years, index.YearPage()});
  }
  for (int month = 0; month < 12; ++month) {
    tabs.push_back(
        {std::string(canvas.planner.names.get().shortMonthAlone[static_cast<std::size_t>(canvas.Month(month).month)]),
         index.PageShowingMonth(month)});
  }
  if (index.NotesPageCount() > 0) tabs.push_back({std::string(canvas.planner.names.get().words.notesTab), index.NotesIndexPage()});
  return tabs;
}

// The tab marked on a page: its year, its month or its notes.
int MarkedTab(const PageCanvas& canvas) {
  const PageIndex& index = canvas.index;
  const int firstMonth = index.YearPage() >= 0 ? 1 : 0;
  const PageIndex::PageOf what = index.What(canvas.page);
  switch (what.kind) {
    case PageIndex::Kind::Year:
      return 0;
    case PageIndex::Kind::Month:
      return firstMonth + what.item;
    case PageIndex::Kind::Week:
      return firstMonth + index.MonthOfWeek(what.item);
    case PageIndex::Kind::Day:
      return firstMonth + index.MonthOfDay(what.item);
    case PageIndex::Kind::NotesIndex:
    case PageIndex::Kind::Notes:
      break;
  }
  return firstMonth + 12;
}

}  // namespace

void DrawTabs(const PageCanvas& canvas) {
  const PageGeometry& geometry = canvas.geometry;
  const std::vector<Tab> tabs = TabsOf(canvas);
  const int marked = MarkedTab(canvas);
  const Box& place = geometry.tabs;
  const double narrowest = geometry.TabIn(0).w;
  double size = std::clamp(narrowest * kTabTextShare, 5.5, 8.0);
  // Smaller where a name, in bold as when marked, would not fit its tab
  // (Arabic's and Tamil's short month names are long).
  double widest = 0;
  for (const Tab& tab : tabs) {
    std::size_t start = 0;
    for (std::size_t end = 0; end != std::string::npos; start = end + 1) {
      end = tab.text.find('\n', start);
      widest = std::max(widest, canvas.text.Width(tab.text.substr(start, end - start), {size, true}));
    }
  }
  const double room = narrowest - 2 * kTabInset - 3;
  if (widest > room) size = std::max(4.0, size * room / widest);
  canvas.stamps.Paint(canvas.cr, SizeKey(("tabs " + std::to_string(marked)).c_str(), place.w, place.h), place,
                      [&](cairo_t* cr) {
                        for (std::size_t t = 0; t < tabs.size(); ++t) {
                          const Box cell = geometry.TabIn(static_cast<int>(t));
                          const Box tab{cell.x + kTabInset, cell.y + kTabInset, cell.w - 2 * kTabInset,
                                        cell.h - 2 * kTabInset};
                          cairo_rectangle(cr, tab.x, tab.y, tab.w, tab.h);
                          const bool isMarked = static_cast<int>(t) == marked;
                          if (isMarked) {
                            // Dark, not coloured: it reads on greyscale e-ink.
                            SetGrey(cr, kFrameGrey);
                            cairo_fill(cr);
                            SetGrey(cr, 1);
                          } else {
                            Stroke(cr, kFrameWidth, kFrameGrey);
                            SetGrey(cr, 0);
                          }
                          canvas.text.Draw(cr, tabs[t].text, Box{tab.x + 1, tab.y, tab.w - 2, tab.h},
                                           {size, isMarked, PANGO_ALIGN_CENTER});
                        }
                      });
  for (std::size_t t = 0; t < tabs.size(); ++t) {
    const Box cell = geometry.TabIn(static_cast<int>(t));
    canvas.AddLink(Box{place.x + cell.x, place.y + cell.y, cell.w, cell.h}, tabs[t].target);
  }
}

}  // namespace mwv::pdf
