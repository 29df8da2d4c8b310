#include "stamps.h"

#include <cstdio>

namespace mwv::pdf {

namespace {

bool Mirrored(cairo_t* cr) {
  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  return matrix.xx < 0;
}

// Mirrors x within a box `w` wide, from its own left edge.
void MirrorWithin(cairo_t* cr, double x, double w) {
  cairo_translate(cr, x + w, 0);
  cairo_scale(cr, -1, 1);
  cairo_translate(cr, -x, 0);
}

}  // namespace

void Stamps::Paint(cairo_t* cr, const std::string& key, const Box& box, const std::function<void(cairo_t*)>& draw) {
  // On a mirrored page the recording is mirrored itself, its text kept as it
  // reads (text_drawer.h), and is then painted unmirrored.
  const bool mirrored = Mirrored(cr);
  auto found = stamps_.find(mirrored ? key + " mirrored" : key);
  if (found == stamps_.end()) {
    const cairo_rectangle_t extents{0, 0, box.w, box.h};
    CairoSurface surface(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents));
    {
      const CairoContext recorder(cairo_create(surface.get()));
      cairo_set_line_cap(recorder.get(), CAIRO_LINE_CAP_BUTT);
      if (mirrored) MirrorWithin(recorder.get(), 0, box.w);
      draw(recorder.get());
    }
    found = stamps_.emplace(mirrored ? key + " mirrored" : key, std::move(surface)).first;
  }
  const SavedState saved(cr);
  if (mirrored) MirrorWithin(cr, box.x, box.w);
  cairo_set_source_surface(cr, found->second.get(), box.x, box.y);
  cairo_rectangle(cr, box.x, box.y, box.w, box.h);
  cairo_fill(cr);
}

std::string SizeKey(const char* name, double w, double h) {
  char key[96];
  std::snprintf(key, sizeof key, "%s %.2f %.2f", name, w, h);
  return key;
}

}  // namespace mwv::pdf
