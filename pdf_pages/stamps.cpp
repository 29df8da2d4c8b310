#include "stamps.h"

#include <cstdio>

namespace mwv::pdf {

void Stamps::Paint(cairo_t* cr, const std::string& key, const Box& box, const std::function<void(cairo_t*)>& draw) {
  auto found = stamps_.find(key);
  if (found == stamps_.end()) {
    const cairo_rectangle_t extents{0, 0, box.w, box.h};
    CairoSurface surface(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents));
    {
      const CairoContext recorder(cairo_create(surface.get()));
      cairo_set_line_cap(recorder.get(), CAIRO_LINE_CAP_BUTT);
      draw(recorder.get());
    }
    found = stamps_.emplace(key, std::move(surface)).first;
  }
  const SavedState saved(cr);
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
