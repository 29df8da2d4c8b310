#pragma once

#include <cairo.h>

#include <functional>
#include <map>
#include <string>

#include "cairo_handles.h"
#include "page_box.h"

namespace mwv::pdf {

// Drawing that repeats from page to page, recorded once: cairo writes each
// recording as one form the pages share.
class Stamps {
 public:
  // Paints the stamp named `key` over `box`, recording it with `draw`, in
  // the box's own coordinates, the first time.
  void Paint(cairo_t* cr, const std::string& key, const Box& box, const std::function<void(cairo_t*)>& draw);

 private:
  std::map<std::string, CairoSurface> stamps_;
};

// A stamp's name with the size it was recorded at.
std::string SizeKey(const char* name, double w, double h);

}  // namespace mwv::pdf
