// Draws the planner's pages with cairo, text shaped by Pango, without links:
// cairo 1.16 writes a damaged cross-reference table once it writes link
// annotations itself. The links, bookmarks and labels are added after.
#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cairo_pdf_renderer.h"
#include "page_drawing.h"
#include "page_index.h"
#include "pdf_planner.h"
#include "pdf_structure.h"

namespace mwv {
namespace pdf {
namespace {

constexpr double kTap = 30;  // the smallest side of a link a finger or pen can hit
constexpr double kFrameWidth = 0.6;
constexpr double kFrameGrey = 0.15;
constexpr double kRuleWidth = 0.5;
constexpr double kRuleGrey = 0.3;       // dark enough to show on e-ink
constexpr double kLineSpacing = 22.68;  // 8 mm between writing lines
constexpr double kDotSpacing = 14.17;   // 5 mm dot and grid pitch
constexpr int kDayEventLines = 3;       // special dates a day page keeps room for

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  double Right() const { return x + w; }
  double Bottom() const { return y + h; }
};

std::string WeekText(const WeekRow& week) {
  char text[8];
  std::snprintf(text, sizeof text, "W%02d", week.isoWeek % 100);
  return text;
}

// The page's margins and text size. A device page keeps its toolbar side clear.
struct Geometry {
  double width = 0, height = 0;
  Box content;
  double text = 10;  // body text size in points

  explicit Geometry(const PdfChoices& choices) : width(choices.page.width), height(choices.page.height) {
    const double toolbar = std::max(0.0, choices.page.toolbarMargin);
    // Screens have no unprintable edge; paper keeps a printer's margin.
    const double margin = toolbar > 0 ? 8 : std::clamp(0.045 * std::min(width, height), 12.0, 36.0);
    const double left = margin + (choices.leftHanded ? 0 : toolbar);
    const double right = margin + (choices.leftHanded ? toolbar : 0);
    content = {left, margin, std::max(1.0, width - left - right), std::max(1.0, height - 2 * margin)};
    text = std::clamp(content.w / 48, 7.0, 11.0);
  }
};

// Pango layouts made once per text and style, so a text drawn on many pages is
// shaped once.
class TextDrawer {
 public:
  struct Style {
    double size = 10;
    bool bold = false;
    PangoAlignment align = PANGO_ALIGN_LEFT;
    bool wrap = false;   // several lines down the box, the last cut with an ellipsis
    bool middle = true;  // centred down the box, else at its top
  };

  TextDrawer() : fontMap_(pango_cairo_font_map_new()), context_(pango_font_map_create_context(fontMap_)) {
    pango_cairo_context_set_resolution(context_, 72);  // sizes in points
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
  }
  ~TextDrawer() {
    Clear();
    for (auto& [key, font] : fonts_) pango_font_description_free(font);
    g_object_unref(context_);
    g_object_unref(fontMap_);
  }
  TextDrawer(const TextDrawer&) = delete;
  TextDrawer& operator=(const TextDrawer&) = delete;

  void Clear() {
    for (auto& [key, layout] : layouts_) g_object_unref(layout);
    layouts_.clear();
  }

  void Draw(cairo_t* cr, std::string_view text, const Box& box, const Style& style) {
    if (text.empty() || box.w <= 0 || box.h <= 0) return;
    // Every text is laid out at one size and scaled where drawn: Pango picks
    // fonts for each size anew, and with many fonts installed that costs.
    const double scale = style.size / kLayoutSize;
    PangoLayout* layout = Layout(text, Box{0, 0, box.w / scale, box.h / scale}, style);
    int width = 0, height = 0;
    pango_layout_get_size(layout, &width, &height);
    const double textHeight = scale * height / static_cast<double>(PANGO_SCALE);
    const double y = style.middle ? box.y + (box.h - textHeight) / 2 : box.y;
    cairo_save(cr);
    cairo_translate(cr, box.x, y);
    cairo_scale(cr, scale, scale);
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
  }

  // The width of one line of `text`, uncut.
  double Width(std::string_view text, const Style& style) {
    PangoLayout* layout = Layout(text, Box{0, 0, 0, 0}, style);
    int width = 0, height = 0;
    pango_layout_get_size(layout, &width, &height);
    return style.size / kLayoutSize * width / static_cast<double>(PANGO_SCALE);
  }

 private:
  static constexpr double kLayoutSize = 10;

  PangoFontDescription* Font(bool bold) {
    const double size = kLayoutSize;
    const auto key = std::make_pair(0, bold);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, "Noto Sans");
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    fonts_.emplace(key, font);
    return font;
  }

  PangoLayout* Layout(std::string_view text, const Box& box, const Style& style) {
    key_.assign(text);
    const int numbers[] = {static_cast<int>(box.w * 64),      static_cast<int>(box.h * 64),
                           static_cast<int>(style.size * 64), style.bold,
                           static_cast<int>(style.align),     style.wrap};
    key_.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
    auto found = layouts_.find(key_);
    if (found != layouts_.end()) return found->second;
    PangoLayout* layout = pango_layout_new(context_);
    pango_layout_set_font_description(layout, Font(style.bold));
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    if (box.w > 0) {
      pango_layout_set_width(layout, static_cast<int>(box.w * PANGO_SCALE));
      pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
      pango_layout_set_alignment(layout, style.align);
      if (style.wrap) {
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_height(layout, static_cast<int>(box.h * PANGO_SCALE));
      }
    }
    layouts_.emplace(key_, layout);
    return layout;
  }

  PangoFontMap* fontMap_;
  PangoContext* context_;
  std::map<std::pair<int, bool>, PangoFontDescription*> fonts_;
  std::unordered_map<std::string, PangoLayout*> layouts_;
  std::string key_;
};

void SetGrey(cairo_t* cr, double grey) { cairo_set_source_rgb(cr, grey, grey, grey); }

void Fill(cairo_t* cr, const Box& box, Rgb colour) {
  cairo_set_source_rgb(cr, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
  cairo_rectangle(cr, box.x, box.y, box.w, box.h);
  cairo_fill(cr);
}

void HorizontalLine(cairo_t* cr, double x0, double x1, double y) {
  cairo_move_to(cr, x0, y);
  cairo_line_to(cr, x1, y);
}

void VerticalLine(cairo_t* cr, double x, double y0, double y1) {
  cairo_move_to(cr, x, y0);
  cairo_line_to(cr, x, y1);
}

// Drawing that repeats from page to page, recorded once: cairo writes each
// recording as one form the pages share.
class Stamps {
 public:
  ~Stamps() { Clear(); }
  void Clear() {
    for (auto& [key, surface] : stamps_) cairo_surface_destroy(surface);
    stamps_.clear();
  }

  // Paints the stamp named `key` of this size at (x, y), recording it with
  // `draw` the first time.
  template <class Draw>
  void Paint(cairo_t* cr, const std::string& key, double x, double y, double w, double h, Draw draw) {
    auto found = stamps_.find(key);
    if (found == stamps_.end()) {
      const cairo_rectangle_t extents{0, 0, w, h};
      cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
      cairo_t* recorder = cairo_create(surface);
      draw(recorder);
      cairo_destroy(recorder);
      found = stamps_.emplace(key, surface).first;
    }
    cairo_save(cr);
    cairo_set_source_surface(cr, found->second, x, y);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_restore(cr);
  }

 private:
  std::map<std::string, cairo_surface_t*> stamps_;
};

std::string SizeKey(const char* name, double w, double h) {
  char key[96];
  std::snprintf(key, sizeof key, "%s %.2f %.2f", name, w, h);
  return key;
}

// A writing area of `paper` filling w by h; dots and grid squares are one
// small tile repeated.
void DrawPaper(cairo_t* cr, PdfPaper paper, double w, double h) {
  cairo_set_line_width(cr, kRuleWidth);
  SetGrey(cr, kRuleGrey);
  if (paper == PdfPaper::Lined) {
    for (double y = kLineSpacing; y <= h - kLineSpacing / 2; y += kLineSpacing) HorizontalLine(cr, 0, w, y);
    cairo_stroke(cr);
    return;
  }
  if (paper == PdfPaper::Blank) return;
  const cairo_rectangle_t tileExtents{0, 0, kDotSpacing, kDotSpacing};
  cairo_surface_t* tile = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &tileExtents);
  cairo_t* tileCr = cairo_create(tile);
  SetGrey(tileCr, kRuleGrey);
  if (paper == PdfPaper::Dotted) {
    cairo_arc(tileCr, kDotSpacing / 2, kDotSpacing / 2, 0.75, 0, 6.283185307179586);
    cairo_fill(tileCr);
  } else {
    // Half of each edge falls outside the tile; the next tile draws the other half.
    cairo_set_line_width(tileCr, kRuleWidth);
    cairo_rectangle(tileCr, 0, 0, kDotSpacing, kDotSpacing);
    cairo_stroke(tileCr);
  }
  cairo_destroy(tileCr);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  // Whole tiles only, centred in the area.
  const double columns = std::floor(w / kDotSpacing), rows = std::floor(h / kDotSpacing);
  const double x0 = (w - columns * kDotSpacing) / 2, y0 = (h - rows * kDotSpacing) / 2;
  cairo_matrix_t matrix;
  cairo_matrix_init_translate(&matrix, -x0, -y0);
  cairo_pattern_set_matrix(pattern, &matrix);
  cairo_set_source(cr, pattern);
  cairo_rectangle(cr, x0, y0, columns * kDotSpacing, rows * kDotSpacing);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
  cairo_surface_destroy(tile);
}

class PageDrawer {
 public:
  PageDrawer(const PdfPlanner& planner, const PageIndex& index, TextDrawer& text, Stamps& stamps)
      : planner_(planner), index_(index), text_(text), stamps_(stamps), geometry_(planner.choices) {}

  std::optional<std::string> DrawAll(std::string& drawn, std::vector<std::vector<Link>>& links) {
    links.assign(static_cast<std::size_t>(index_.PageCount()), {});
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(Append, &drawn, geometry_.width, geometry_.height);
    cairo_pdf_surface_restrict_to_version(surface, CAIRO_PDF_VERSION_1_5);
    cr_ = cairo_create(surface);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
    for (page_ = 0; page_ < index_.PageCount(); ++page_) {
      links_ = &links[static_cast<std::size_t>(page_)];
      DrawPage();
      cairo_show_page(cr_);
    }
    cairo_destroy(cr_);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
      return std::string("cairo could not draw the PDF pages: ") + cairo_status_to_string(status);
    return std::nullopt;
  }

 private:
  // Called by cairo: no exception may cross its frames.
  static cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) noexcept {
    try {
      static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
      return CAIRO_STATUS_SUCCESS;
    } catch (...) {
      return CAIRO_STATUS_NO_MEMORY;
    }
  }

  void DrawPage() {
    if (page_ == index_.YearPage()) return YearPage();
    for (int month = 0; month < 12; ++month) {
      if (page_ == index_.MonthPage(month)) return MonthPage(month);
    }
    if (index_.WeekPage(0) >= 0 && page_ >= index_.WeekPage(0) && page_ < index_.WeekPage(0) + index_.WeekCount()) {
      return WeekPage(page_ - index_.WeekPage(0));
    }
    DayPage(page_ - index_.DayPage(0));
  }

  void AddLink(const Box& box, int target) {
    if (target < 0 || target == page_) return;
    links_->push_back(Link{box.x, box.y, box.w, box.h, target});
  }

  // Ink for text and frames.
  void Ink() { SetGrey(cr_, 0); }

  void Stroke(double width, double grey) {
    cairo_set_line_width(cr_, width);
    SetGrey(cr_, grey);
    cairo_stroke(cr_);
  }

  double Size() const { return geometry_.text; }
  const Box& Content() const { return geometry_.content; }

  // The links up to the page's month, week and year, and to the pages before
  // and after, each at least a tap wide; labels are the planner's own texts.
  struct NavItem {
    std::string text;
    int target;
  };
  double NavBar(const std::vector<NavItem>& left, const std::vector<NavItem>& right) {
    const Box& content = Content();
    const TextDrawer::Style style{Size(), false, PANGO_ALIGN_CENTER};
    const double pad = Size();
    double rightEdge = content.Right();
    Ink();
    for (auto item = right.rbegin(); item != right.rend(); ++item) {
      if (item->target < 0) continue;
      const double w = std::max(kTap, text_.Width(item->text, style) + pad);
      const Box box{rightEdge - w, content.y, w, kTap};
      text_.Draw(cr_, item->text, box, style);
      AddLink(box, item->target);
      rightEdge -= w;
    }
    double x = content.x;
    int remaining = 0;
    for (const NavItem& item : left) remaining += item.target >= 0 ? 1 : 0;
    for (const NavItem& item : left) {
      if (item.target < 0) continue;
      const double room = (rightEdge - x) / remaining--;
      const double w = std::clamp(text_.Width(item.text, style) + pad, kTap, std::max(kTap, room));
      const Box box{x, content.y, w, kTap};
      text_.Draw(cr_, item.text, box, style);
      AddLink(box, item.target);
      x += w;
    }
    HorizontalLine(cr_, content.x, content.Right(), content.y + kTap);
    Stroke(kFrameWidth, kFrameGrey);
    return content.y + kTap;
  }

  double Heading(std::string_view text, double top, double size) {
    const Box box{Content().x, top, Content().w, size * 1.9};
    Ink();
    text_.Draw(cr_, text, box, {size, true});
    return box.Bottom();
  }

  std::string RootNav() const { return planner_.rootText; }

  void YearPage() {
    const Box& content = Content();
    const bool portrait = geometry_.height >= geometry_.width;
    const int columns = portrait ? 3 : 4, rows = portrait ? 4 : 3;
    const double gapX = Size(), gapY = Size() * 0.4;
    // The heading gives way first so the day cells keep their size on small screens.
    const double headingSize =
        std::clamp((content.h - rows * (kTap + 6 * 13.0) - (rows - 1) * gapY) / 1.9, 7.0, Size() * 2);
    const double top = Heading(planner_.rootText, content.y, headingSize);
    const double blockW = (content.w - (columns - 1) * gapX) / columns;
    const double blockH = (content.Bottom() - top - (rows - 1) * gapY) / rows;
    const double cellW = blockW / 7, cellH = (blockH - kTap) / 6;
    const double numberSize = std::min({Size(), cellH * 0.62, cellW * 0.5});
    const int weekStart = planner_.choices.weekStart;
    for (int m = 0; m < 12; ++m) {
      const PdfMonth& month = planner_.months[static_cast<std::size_t>(m)];
      const Box block{content.x + (m % columns) * (blockW + gapX), top + (m / columns) * (blockH + gapY), blockW,
                      blockH};
      // The month's name and the weekday initials under it make one link a tap high.
      const double initialsH = std::min(cellH, kTap * 0.4);
      const Box title{block.x, block.y, block.w, kTap - initialsH};
      Ink();
      text_.Draw(cr_, planner_.names->monthAlone[static_cast<std::size_t>(month.month)], title, {Size(), true});
      AddLink(Box{block.x, block.y, block.w, kTap}, index_.PageShowingMonth(m));
      for (int column = 0; column < 7; ++column) {
        const int weekday = (weekStart - 1 + column) % 7 + 1;
        text_.Draw(cr_, planner_.names->narrowWeekday[static_cast<std::size_t>(weekday)],
                   Box{block.x + column * cellW, title.Bottom(), cellW, initialsH},
                   {std::min(numberSize, initialsH * 0.8), false, PANGO_ALIGN_CENTER});
      }
      const std::vector<WeekRow> weeks = MonthWeekRows(month.year, month.month, weekStart);
      const int firstDay = index_.FirstDayOfMonth(m);
      for (std::size_t row = 0; row < weeks.size(); ++row) {
        for (int column = 0; column < 7; ++column) {
          const int day = index_.DayAt(weeks[row].firstDay + column);
          if (day < 0 || index_.MonthOfDay(day) != m) continue;
          const Box cell{block.x + column * cellW, block.y + kTap + static_cast<double>(row) * cellH, cellW, cellH};
          const PdfDay& pdfDay = index_.Day(day);
          if (pdfDay.shade) Fill(cr_, cell, *pdfDay.shade);
          Ink();
          text_.Draw(cr_, kDayNumbers[static_cast<std::size_t>(pdfDay.day)], cell,
                     {numberSize, false, PANGO_ALIGN_CENTER});
          AddLink(cell, index_.PageShowingDay(day));
        }
      }
      (void)firstDay;
    }
  }

  void MonthPage(int m) {
    const PdfMonth& month = planner_.months[static_cast<std::size_t>(m)];
    const double navBottom = NavBar({{RootNav(), index_.YearPage()}}, {});
    const double top = Heading(month.heading, navBottom + Size() * 0.3, Size() * 1.8);
    const Box& content = Content();
    const int weekStart = planner_.choices.weekStart;
    const std::vector<WeekRow> weeks = MonthWeekRows(month.year, month.month, weekStart);
    const double weekW = std::max(kTap, Size() * 3.2);
    const double cellW = (content.w - weekW) / 7;
    const double headerH = Size() * 2;
    const Box grid{content.x, top + Size() * 0.3, content.w, content.Bottom() - top - Size() * 0.3};
    const double rowH = (grid.h - headerH) / static_cast<double>(weeks.size());
    Ink();
    for (int column = 0; column < 7; ++column) {
      const int weekday = (weekStart - 1 + column) % 7 + 1;
      text_.Draw(cr_, planner_.names->shortWeekday[static_cast<std::size_t>(weekday)],
                 Box{grid.x + weekW + column * cellW, grid.y, cellW, headerH}, {Size(), true, PANGO_ALIGN_CENTER});
    }
    const double pad = Size() * 0.35;
    for (std::size_t row = 0; row < weeks.size(); ++row) {
      const double y = grid.y + headerH + static_cast<double>(row) * rowH;
      int dayInRow = -1;
      for (int column = 0; column < 7; ++column) {
        const int day = index_.DayAt(weeks[row].firstDay + column);
        if (day < 0 || index_.MonthOfDay(day) != m) continue;
        if (dayInRow < 0) dayInRow = day;
        const Box cell{grid.x + weekW + column * cellW, y, cellW, rowH};
        const PdfDay& pdfDay = index_.Day(day);
        if (pdfDay.shade) Fill(cr_, cell, *pdfDay.shade);
        Ink();
        const Box number{cell.x + pad, cell.y + pad * 0.5, cell.w - 2 * pad, Size() * 1.5};
        text_.Draw(cr_, kDayNumbers[static_cast<std::size_t>(pdfDay.day)], number, {Size(), true});
        if (!pdfDay.events.empty()) {
          const Box events{number.x, number.Bottom(), number.w, cell.Bottom() - number.Bottom() - pad * 0.5};
          text_.Draw(cr_, Joined(pdfDay.events), events, {Size() * 0.78, false, PANGO_ALIGN_LEFT, true, false});
        }
        AddLink(cell, index_.PageShowingDay(day));
      }
      if (dayInRow >= 0) {
        const int week = index_.WeekOfDay(dayInRow);
        const Box weekBox{grid.x, y, weekW, rowH};
        Ink();
        text_.Draw(cr_, WeekText(index_.Week(week)), weekBox, {Size() * 0.9, false, PANGO_ALIGN_CENTER});
        AddLink(weekBox, index_.WeekPage(week));
      }
    }
    const std::size_t rowCount = weeks.size();
    stamps_.Paint(cr_,
                  SizeKey(rowCount == 4   ? "grid4"
                          : rowCount == 5 ? "grid5"
                                          : "grid6",
                          grid.w, grid.h),
                  grid.x, grid.y, grid.w + 1, grid.h + 1, [&](cairo_t* cr) {
                    const double half = kFrameWidth / 2;
                    for (std::size_t row = 0; row <= rowCount; ++row) {
                      HorizontalLine(cr, half, grid.w - half, headerH + static_cast<double>(row) * rowH);
                    }
                    VerticalLine(cr, half, headerH, grid.h - half);
                    for (int column = 0; column <= 7; ++column) {
                      VerticalLine(cr, std::min(weekW + column * cellW, grid.w - half), headerH, grid.h - half);
                    }
                    cairo_set_line_width(cr, kFrameWidth);
                    SetGrey(cr, kFrameGrey);
                    cairo_stroke(cr);
                  });
  }

  std::string Joined(const std::vector<PdfEvent>& events) {
    std::string joined;
    for (const PdfEvent& event : events) {
      if (!joined.empty()) joined += '\n';
      joined += event.text;
    }
    return joined;
  }

  void WeekPage(int w) {
    const WeekRow& week = index_.Week(w);
    const int month = index_.MonthOfWeek(w);
    std::string previous = w > 0 ? "\u2039 " + WeekText(index_.Week(w - 1)) : std::string();
    std::string next = w + 1 < index_.WeekCount() ? WeekText(index_.Week(w + 1)) + " \u203A" : std::string();
    const double navBottom =
        NavBar({{RootNav(), index_.YearPage()},
                {planner_.months[static_cast<std::size_t>(month)].heading, index_.MonthPage(month)}},
               {{previous, w > 0 ? index_.WeekPage(w - 1) : -1},
                {next, w + 1 < index_.WeekCount() ? index_.WeekPage(w + 1) : -1}});
    const double top = Heading(WeekText(week), navBottom + Size() * 0.3, Size() * 1.8);
    const Box& content = Content();
    const double boxH = (content.Bottom() - top) / 7;
    const double headerH = std::min(kTap, boxH / 2);
    const double pad = Size() * 0.4;
    for (int column = 0; column < 7; ++column) {
      const Box box{content.x, top + column * boxH, content.w, boxH};
      const Box header{box.x, box.y, box.w, std::max(kTap, headerH)};
      const int day = index_.DayAt(week.firstDay + column);
      if (day >= 0) {
        const PdfDay& pdfDay = index_.Day(day);
        if (pdfDay.shade) Fill(cr_, Box{box.x, box.y, box.w, headerH}, *pdfDay.shade);
        Ink();
        const TextDrawer::Style entryStyle{Size(), true};
        const double entryW = std::min(text_.Width(pdfDay.entry, entryStyle) + pad, (box.w - 2 * pad) * 0.62);
        text_.Draw(cr_, pdfDay.entry, Box{box.x + pad, box.y, entryW, headerH}, entryStyle);
        if (!pdfDay.events.empty()) {
          const Box events{box.x + pad + entryW + pad, box.y, box.w - entryW - 3 * pad, headerH};
          text_.Draw(cr_, JoinedOnOneLine(pdfDay.events), events, {Size() * 0.85, false, PANGO_ALIGN_RIGHT});
        }
        AddLink(header, index_.DayPage(day));
      }
      if (planner_.choices.paper != PdfPaper::Blank) {
        const double paperH = boxH - headerH;
        stamps_.Paint(cr_, SizeKey("weekpaper", content.w, paperH), box.x, box.y + headerH, content.w, paperH,
                      [&](cairo_t* cr) { DrawPaper(cr, planner_.choices.paper, content.w, paperH); });
      }
    }
    stamps_.Paint(cr_, SizeKey("weekframe", content.w, content.Bottom() - top), content.x, top, content.w + 1,
                  content.Bottom() - top + 1, [&](cairo_t* cr) {
                    const double half = kFrameWidth / 2;
                    for (int column = 0; column <= 7; ++column) {
                      HorizontalLine(cr, 0, content.w, std::min(column * boxH, content.Bottom() - top - half));
                    }
                    for (int column = 0; column < 7; ++column) {
                      HorizontalLine(cr, 0, content.w, column * boxH + headerH);
                    }
                    cairo_set_line_width(cr, kFrameWidth);
                    SetGrey(cr, kFrameGrey);
                    cairo_stroke(cr);
                  });
  }

  static std::string JoinedOnOneLine(const std::vector<PdfEvent>& events) {
    std::string joined;
    for (const PdfEvent& event : events) {
      if (!joined.empty()) joined += " \u00B7 ";
      joined += event.text;
    }
    return joined;
  }

  void DayPage(int d) {
    const PdfDay& day = index_.Day(d);
    const int month = index_.MonthOfDay(d);
    const int week = index_.WeekOfDay(d);
    std::string previous =
        d > 0 ? "\u2039 " + std::string(kDayNumbers[static_cast<std::size_t>(index_.Day(d - 1).day)]) : "";
    std::string next = d + 1 < index_.DayCount()
                           ? std::string(kDayNumbers[static_cast<std::size_t>(index_.Day(d + 1).day)]) + " \u203A"
                           : "";
    const double navBottom =
        NavBar({{RootNav(), index_.YearPage()},
                {planner_.months[static_cast<std::size_t>(month)].heading, index_.MonthPage(month)},
                {WeekText(index_.Week(week)), index_.WeekPage(week)}},
               {{previous, d > 0 ? index_.DayPage(d - 1) : -1},
                {next, d + 1 < index_.DayCount() ? index_.DayPage(d + 1) : -1}});
    const Box& content = Content();
    double top = navBottom + Size() * 0.3;
    if (day.shade) Fill(cr_, Box{content.x, top, Size() * 0.5, Size() * 1.6 * 1.9}, *day.shade);
    const Box heading{content.x + Size(), top, content.w - Size(), Size() * 1.6 * 1.9};
    Ink();
    text_.Draw(cr_, day.entry, heading, {Size() * 1.6, true});
    top = heading.Bottom();
    const Box events{content.x, top, content.w, kDayEventLines * Size() * 1.45};
    if (!day.events.empty())
      text_.Draw(cr_, Joined(day.events), events, {Size(), false, PANGO_ALIGN_LEFT, true, false});
    top = events.Bottom() + Size() * 0.5;
    HorizontalLine(cr_, content.x, content.Right(), top);
    Stroke(kFrameWidth, kFrameGrey);
    const double paperH = content.Bottom() - top;
    if (planner_.choices.paper != PdfPaper::Blank) {
      stamps_.Paint(cr_, SizeKey("daypaper", content.w, paperH), content.x, top, content.w, paperH,
                    [&](cairo_t* cr) { DrawPaper(cr, planner_.choices.paper, content.w, paperH); });
    }
  }

  static constexpr std::array<const char*, 32> kDayNumbers{
      "",   "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14", "15",
      "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31"};

  const PdfPlanner& planner_;
  const PageIndex& index_;
  TextDrawer& text_;
  Stamps& stamps_;
  Geometry geometry_;
  cairo_t* cr_ = nullptr;
  int page_ = 0;
  std::vector<Link>* links_ = nullptr;
};

}  // namespace

struct PageDrawing::Fonts {
  TextDrawer text;
};

PageDrawing::PageDrawing() : fonts_(std::make_unique<Fonts>()) {}
PageDrawing::~PageDrawing() = default;

std::optional<std::string> PageDrawing::Draw(const PdfPlanner& planner, const PageIndex& index, std::string& drawn,
                                             std::vector<std::vector<Link>>& links) {
  if (planner.names == nullptr) return "the PDF planner has no month and weekday names";
  Stamps stamps;
  std::optional<std::string> error = PageDrawer(planner, index, fonts_->text, stamps).DrawAll(drawn, links);
  // Layouts are kept only for one planner: texts rarely repeat between runs.
  fonts_->text.Clear();
  return error;
}

}  // namespace pdf

struct CairoPdfRenderer::Engine {
  pdf::PageDrawing drawing;
};

CairoPdfRenderer::CairoPdfRenderer() : engine_(std::make_unique<Engine>()) {}
CairoPdfRenderer::~CairoPdfRenderer() = default;

std::optional<std::string> CairoPdfRenderer::Render(const PdfPlanner& planner, std::string& pdf) {
  if (planner.names == nullptr) return "the PDF planner has no month and weekday names";
  std::string error;
  const std::optional<pdf::PageIndex> index = pdf::PageIndex::Make(planner, error);
  if (!index) return error;
  std::string drawn;
  std::vector<std::vector<pdf::Link>> links;
  if (auto drawError = engine_->drawing.Draw(planner, *index, drawn, links)) return drawError;
  return pdf::WriteStructure(drawn, planner, *index, links, pdf);
}

}  // namespace mwv
