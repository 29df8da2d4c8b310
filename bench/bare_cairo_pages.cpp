// The reference the PDF engine is timed against: a bare cairo + Pango program
// drawing a planner of the same shape (431 A4 pages, a heading, a navigation
// row of eight links and ruled lines on each, drawn page by page) with cairo's
// own link tags, and nothing else.
//   bare_cairo_pages OUT.pdf
#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.pdf\n", argv[0]);
    return 2;
  }
  constexpr int kPages = 431;
  constexpr double kWidth = 595.276, kHeight = 841.89;
  cairo_surface_t* surface = cairo_pdf_surface_create(argv[1], kWidth, kHeight);
  cairo_t* cr = cairo_create(surface);
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("Noto Sans 12");
  pango_layout_set_font_description(layout, font);
  char text[64];
  for (int page = 0; page < kPages; ++page) {
    std::snprintf(text, sizeof text, "Page %d of the planner, a day heading", page + 1);
    pango_layout_set_text(layout, text, -1);
    cairo_move_to(cr, 36, 72);
    pango_cairo_show_layout(cr, layout);
    for (int link = 0; link < 8; ++link) {
      std::snprintf(text, sizeof text, "rect=[%d 36 30 30] page=%d", 36 + link * 60, (page + link * 37) % kPages + 1);
      cairo_tag_begin(cr, CAIRO_TAG_LINK, text);
      std::snprintf(text, sizeof text, "%d", link + 1);
      pango_layout_set_text(layout, text, -1);
      cairo_move_to(cr, 40 + link * 60, 40);
      pango_cairo_show_layout(cr, layout);
      cairo_tag_end(cr, CAIRO_TAG_LINK);
    }
    cairo_set_line_width(cr, 0.5);
    for (double y = 120; y < kHeight - 36; y += 22.68) {
      cairo_move_to(cr, 36, y);
      cairo_line_to(cr, kWidth - 36, y);
    }
    cairo_stroke(cr);
    cairo_show_page(cr);
  }
  pango_font_description_free(font);
  g_object_unref(layout);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const int failed = cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return failed;
}
