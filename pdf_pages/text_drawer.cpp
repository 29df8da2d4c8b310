#include "text_drawer.h"

namespace mwv::pdf {
namespace {

// Every text is laid out at one size and scaled where drawn: Pango picks
// fonts for each size anew, and with many fonts installed that costs.
constexpr double kLayoutSize = 10;

}  // namespace

TextDrawer::TextDrawer()
    : fontMap_(pango_cairo_font_map_new()), context_(pango_font_map_create_context(fontMap_.get())) {
  pango_cairo_context_set_resolution(context_.get(), 72);  // sizes in points
  const CairoFontOptions options(cairo_font_options_create());
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(context_.get(), options.get());
}

void TextDrawer::Draw(cairo_t* cr, std::string_view text, const Box& box, const Style& style) {
  if (text.empty() || box.w <= 0 || box.h <= 0) return;
  const double scale = style.size / kLayoutSize;
  PangoLayout* layout = Layout(text, Box{0, 0, box.w / scale, box.h / scale}, style);
  int width = 0, height = 0;
  pango_layout_get_size(layout, &width, &height);
  const double textHeight = scale * height / static_cast<double>(PANGO_SCALE);
  const double y = style.middle ? box.y + (box.h - textHeight) / 2 : box.y;
  const SavedState saved(cr);
  cairo_translate(cr, box.x, y);
  cairo_scale(cr, scale, scale);
  cairo_move_to(cr, 0, 0);
  pango_cairo_show_layout(cr, layout);
}

double TextDrawer::Width(std::string_view text, const Style& style) {
  PangoLayout* layout = Layout(text, Box{0, 0, 0, 0}, style);
  int width = 0, height = 0;
  pango_layout_get_size(layout, &width, &height);
  return style.size / kLayoutSize * width / static_cast<double>(PANGO_SCALE);
}

PangoFontDescription* TextDrawer::Font(bool bold) {
  auto found = fonts_.find(bold);
  if (found != fonts_.end()) return found->second.get();
  PangoFontDescriptionHandle font(pango_font_description_new());
  pango_font_description_set_family(font.get(), "Noto Sans");
  pango_font_description_set_weight(font.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font.get(), kLayoutSize * PANGO_SCALE);
  return fonts_.emplace(bold, std::move(font)).first->second.get();
}

PangoLayout* TextDrawer::Layout(std::string_view text, const Box& box, const Style& style) {
  key_.assign(text);
  const int numbers[] = {static_cast<int>(box.w * 64),      static_cast<int>(box.h * 64),
                         static_cast<int>(style.size * 64), style.bold,
                         static_cast<int>(style.align),     style.wrap};
  key_.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
  auto found = layouts_.find(key_);
  if (found != layouts_.end()) return found->second.get();
  GObjectHandle<PangoLayout> layout(pango_layout_new(context_.get()));
  pango_layout_set_font_description(layout.get(), Font(style.bold));
  pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
  if (box.w > 0) {
    pango_layout_set_width(layout.get(), static_cast<int>(box.w * PANGO_SCALE));
    pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
    pango_layout_set_alignment(layout.get(), style.align);
    if (style.wrap) {
      pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
      pango_layout_set_height(layout.get(), static_cast<int>(box.h * PANGO_SCALE));
    }
  }
  return layouts_.emplace(key_, std::move(layout)).first->second.get();
}

}  // namespace mwv::pdf
