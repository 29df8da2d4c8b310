#pragma once

#include <pango/pangocairo.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "cairo_handles.h"
#include "calendar_names.h"
#include "page_box.h"

namespace mwv::pdf {

// Pango layouts made once per text and style, so a text drawn on many pages is
// shaped once. Text is drawn in cairo's current source colour, in the
// planner's language: its fonts, and its direction, where every line reads
// right to left and starts at its box's right edge. Drawn where cairo's
// coordinates are mirrored (a right-to-left page), text is not: it fills the
// box as it shows on the page.
class TextDrawer {
 public:
  struct Style {
    double size = 10;
    bool bold = false;
    PangoAlignment align = PANGO_ALIGN_LEFT;  // LEFT: at the line's start, RIGHT: at its end
    bool wrap = false;                        // several lines down the box, the last cut with an ellipsis
    bool middle = true;                       // centred down the box, else at its top
  };

  TextDrawer();
  TextDrawer(const TextDrawer&) = delete;
  TextDrawer& operator=(const TextDrawer&) = delete;

  // Starts a planner in this language; its layouts are kept for the planner
  // alone, as texts rarely repeat between runs.
  void StartPlanner(const CalendarNames& names);
  void Clear() { layouts_.clear(); }
  // The characters no installed font drew since the planner started.
  const std::set<char32_t>& Missing() const { return missing_; }

  // One line cut with an ellipsis where it does not fit the box's width, or
  // with `wrap` as many lines as the box holds.
  void Draw(cairo_t* cr, std::string_view text, const Box& box, const Style& style);
  // The width of one line of `text`, uncut.
  double Width(std::string_view text, const Style& style);

 private:
  PangoFontDescription* Font(bool bold);
  PangoLayout* Layout(std::string_view text, const Box& box, const Style& style);
  void NoteMissing(PangoLayout* layout);

  GObjectHandle<PangoFontMap> fontMap_;
  GObjectHandle<PangoContext> context_;
  std::string families_ = "Noto Sans";
  bool rightToLeft_ = false;
  std::set<char32_t> missing_;
  std::map<bool, PangoFontDescriptionHandle> fonts_;
  std::unordered_map<std::string, GObjectHandle<PangoLayout>> layouts_;
  std::string key_;
};

}  // namespace mwv::pdf
