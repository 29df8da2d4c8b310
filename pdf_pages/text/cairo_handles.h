#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>

namespace mwv::pdf {

// Owners of cairo's and Pango's handles, each freed by its own function.
template <class Handle, void (*Free)(Handle*)>
struct HandleFreer {
  void operator()(Handle* handle) const noexcept {
    if (handle != nullptr) Free(handle);
  }
};

struct GObjectFreer {
  void operator()(void* object) const noexcept {
    if (object != nullptr) g_object_unref(object);
  }
};

using CairoContext = std::unique_ptr<cairo_t, HandleFreer<cairo_t, cairo_destroy>>;
using CairoSurface = std::unique_ptr<cairo_surface_t, HandleFreer<cairo_surface_t, cairo_surface_destroy>>;
using CairoPattern = std::unique_ptr<cairo_pattern_t, HandleFreer<cairo_pattern_t, cairo_pattern_destroy>>;
using CairoFontOptions =
    std::unique_ptr<cairo_font_options_t, HandleFreer<cairo_font_options_t, cairo_font_options_destroy>>;
using PangoFontDescriptionHandle =
    std::unique_ptr<PangoFontDescription, HandleFreer<PangoFontDescription, pango_font_description_free>>;
using PangoLayoutIterHandle = std::unique_ptr<PangoLayoutIter, HandleFreer<PangoLayoutIter, pango_layout_iter_free>>;
template <class Object>
using GObjectHandle = std::unique_ptr<Object, GObjectFreer>;

// cairo's drawing state saved for a scope and restored at its end.
class SavedState {
 public:
  explicit SavedState(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
  ~SavedState() { cairo_restore(cr_); }
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;

 private:
  cairo_t* cr_;
};

}  // namespace mwv::pdf
