// The reference the PDF engine is timed against: a bare cairo + Pango program
// drawing a planner of the same shape (431 A4 pages, each with a heading, a
// navigation row of eight links, a column of thirteen tabs with their names
// and links, and a day's schedule of fifteen labelled hours in half-hour
// rules beside ruled lines) page by page with cairo's own link tags, reusing
// nothing from one page to the next.
//   bare_cairo_pages OUT.pdf
#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdio>

namespace {

constexpr int kPages = 431;
constexpr double kWidth = 595.276, kHeight = 841.89;
constexpr const char* kTabs[] = {"2027", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul",  "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int kTabCount = sizeof kTabs / sizeof *kTabs;

void ShowText(cairo_t* cr, PangoLayout* layout, const char* text, double x, double y) {
  pango_layout_set_text(layout, text, -1);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.pdf\n", argv[0]);
    return 2;
  }
  cairo_surface_t* surface = cairo_pdf_surface_create(argv[1], kWidth, kHeight);
  cairo_t* cr = cairo_create(surface);
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("Noto Sans 12");
  PangoFontDescription* small = pango_font_description_from_string("Noto Sans 7");
  char text[64];
  for (int page = 0; page < kPages; ++page) {
    pango_layout_set_font_description(layout, font);
    std::snprintf(text, sizeof text, "Page %d of the planner, a day heading", page + 1);
    ShowText(cr, layout, text, 36, 72);
    for (int link = 0; link < 8; ++link) {
      std::snprintf(text, sizeof text, "rect=[%d 36 30 30] page=%d", 36 + link * 60, (page + link * 37) % kPages + 1);
      cairo_tag_begin(cr, CAIRO_TAG_LINK, text);
      std::snprintf(text, sizeof text, "%d", link + 1);
      ShowText(cr, layout, text, 40 + link * 60, 40);
      cairo_tag_end(cr, CAIRO_TAG_LINK);
    }
    // The tabs: a frame, a name and a link each, the page's own filled.
    pango_layout_set_font_description(layout, small);
    const double tabH = (kHeight - 54) / kTabCount;
    for (int tab = 0; tab < kTabCount; ++tab) {
      const double y = 27 + tab * tabH;
      cairo_rectangle(cr, kWidth - 57, y + 1, 28, tabH - 2);
      if (tab == 1 + page % 12) {
        cairo_fill(cr);
      } else {
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
      }
      std::snprintf(text, sizeof text, "rect=[%.0f %.0f 30 %.0f] page=%d", kWidth - 57, y, tabH, tab + 1);
      cairo_tag_begin(cr, CAIRO_TAG_LINK, text);
      ShowText(cr, layout, kTabs[tab], kWidth - 52, y + tabH / 2 - 5);
      cairo_tag_end(cr, CAIRO_TAG_LINK);
    }
    // The schedule: a label an hour, a rule every half hour, writing lines beside.
    const double hourH = (kHeight - 180) / 15;
    for (int hour = 0; hour < 15; ++hour) {
      std::snprintf(text, sizeof text, "%d", 7 + hour);
      ShowText(cr, layout, text, 36, 140 + hour * hourH);
    }
    cairo_set_line_width(cr, 0.5);
    for (int slot = 0; slot <= 30; ++slot) {
      cairo_move_to(cr, 52, 140 + slot * hourH / 2);
      cairo_line_to(cr, 330, 140 + slot * hourH / 2);
    }
    for (double y = 140; y < kHeight - 36; y += 22.68) {
      cairo_move_to(cr, 340, y);
      cairo_line_to(cr, kWidth - 66, y);
    }
    cairo_stroke(cr);
    cairo_show_page(cr);
  }
  pango_font_description_free(small);
  pango_font_description_free(font);
  g_object_unref(layout);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const int failed = cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return failed;
}
