#include "text_drawer.h"

#include "script_faces.h"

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

void TextDrawer::StartPlanner(const CalendarNames& names) {
  layouts_.clear();
  missing_.clear();
  std::string families = FamiliesFor(names.textLanguage);
  if (families != families_) {
    families_ = std::move(families);
    fonts_.clear();
  }
  rightToLeft_ = names.rightToLeft;
  const std::string language(names.textLanguage);
  pango_context_set_language(context_.get(), pango_language_from_string(language.c_str()));
  pango_context_set_base_dir(context_.get(), rightToLeft_ ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_WEAK_LTR);
}

void TextDrawer::Draw(cairo_t* cr, std::string_view text, const Box& box, const Style& style) {
  if (text.empty() || box.w <= 0 || box.h <= 0) return;
  const double scale = style.size / kLayoutSize;
  PangoLayout* layout = Layout(text, Box{0, 0, box.w / scale, box.h / scale}, style);
  int width = 0, height = 0;
  pango_layout_get_size(layout, &width, &height);
  const double textHeight = scale * height / static_cast<double>(PANGO_SCALE);
  const double y = style.middle ? box.y + (box.h - textHeight) / 2 : box.y;
  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  const bool mirrored = matrix.xx < 0;
  const SavedState saved(cr);
  // In mirrored coordinates the box's far edge is its left on the page.
  cairo_translate(cr, mirrored ? box.Right() : box.x, y);
  cairo_scale(cr, mirrored ? -scale : scale, scale);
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
  pango_font_description_set_family(font.get(), families_.c_str());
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
  // A right-to-left planner's lines all read right to left, a date or an
  // English name among them too; a left-to-right one finds each line's own.
  pango_layout_set_auto_dir(layout.get(), !rightToLeft_);
  pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
  if (box.w > 0) {
    pango_layout_set_width(layout.get(), static_cast<int>(box.w * PANGO_SCALE));
    pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
    PangoAlignment align = style.align;
    if (rightToLeft_ && align != PANGO_ALIGN_CENTER)
      align = align == PANGO_ALIGN_LEFT ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
    pango_layout_set_alignment(layout.get(), align);
    if (style.wrap) {
      pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
      pango_layout_set_height(layout.get(), static_cast<int>(box.h * PANGO_SCALE));
    }
  }
  NoteMissing(layout.get());
  return layouts_.emplace(key_, std::move(layout)).first->second.get();
}

// Pango draws a box, its "unknown glyph", for a character no font has.
void TextDrawer::NoteMissing(PangoLayout* layout) {
  if (pango_layout_get_unknown_glyphs_count(layout) == 0) return;
  const PangoLayoutIterHandle iter(pango_layout_get_iter(layout));
  do {
    const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter.get());
    if (run == nullptr) continue;
    for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
      const PangoGlyph glyph = run->glyphs->glyphs[i].glyph;
      if ((glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0 && glyph != PANGO_GLYPH_INVALID_INPUT) {
        missing_.insert(static_cast<char32_t>(glyph & ~PANGO_GLYPH_UNKNOWN_FLAG));
      }
    }
  } while (pango_layout_iter_next_run(iter.get()));
}

}  // namespace mwv::pdf
