#pragma once

#include <pango/pangocairo.h>

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "cairo_handles.h"
#include "page_geometry.h"

namespace mwv::pdf {

// Pango layouts made once per text and style, so a text drawn on many pages is
// shaped once. Text is drawn in cairo's current source colour.
class TextDrawer {
 public:
  struct Style {
    double size = 10;
    bool bold = false;
    PangoAlignment align = PANGO_ALIGN_LEFT;
    bool wrap = false;   // several lines down the box, the last cut with an ellipsis
    bool middle = true;  // centred down the box, else at its top
  };

  TextDrawer();
  TextDrawer(const TextDrawer&) = delete;
  TextDrawer& operator=(const TextDrawer&) = delete;

  // Layouts are kept for one planner: texts rarely repeat between runs.
  void Clear() { layouts_.clear(); }

  // One line cut with an ellipsis where it does not fit the box's width, or
  // with `wrap` as many lines as the box holds.
  void Draw(cairo_t* cr, std::string_view text, const Box& box, const Style& style);
  // The width of one line of `text`, uncut.
  double Width(std::string_view text, const Style& style);

 private:
  PangoFontDescription* Font(bool bold);
  PangoLayout* Layout(std::string_view text, const Box& box, const Style& style);

  GObjectHandle<PangoFontMap> fontMap_;
  GObjectHandle<PangoContext> context_;
  std::map<bool, PangoFontDescriptionHandle> fonts_;
  std::unordered_map<std::string, GObjectHandle<PangoLayout>> layouts_;
  std::string key_;
};

}  // namespace mwv::pdf
