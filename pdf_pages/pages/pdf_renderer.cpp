// Draws the planner's pages with cairo, text shaped by Pango, without links:
// cairo 1.16 writes a damaged cross-reference table once it writes link
// annotations itself. The links, bookmarks and labels are added after.
#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "calendar.h"

#include "cairo_handles.h"
#include "cairo_pdf_renderer.h"
#include "page_canvas.h"
#include "page_drawing.h"
#include "page_geometry.h"
#include "page_index.h"
#include "page_kinds.h"
#include "pdf_planner.h"
#include "pdf_structure.h"
#include "script_faces.h"
#include "side_tabs.h"
#include "stamps.h"
#include "text_drawer.h"

namespace mwv {
namespace pdf {
namespace {

// Called by cairo: no exception may cross its frames.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) noexcept {
  try {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  } catch (...) {
    return CAIRO_STATUS_NO_MEMORY;
  }
}

void DrawPageBody(const PageCanvas& canvas) {
  const PageIndex::PageOf what = canvas.index.What(canvas.page);
  switch (what.kind) {
    case PageIndex::Kind::Year:
      return DrawYearPage(canvas);
    case PageIndex::Kind::Month:
      return DrawMonthPage(canvas, what.item);
    case PageIndex::Kind::Week:
      return DrawWeekPage(canvas, what.item);
    case PageIndex::Kind::Day:
      return DrawDayPage(canvas, what.item);
    case PageIndex::Kind::NotesIndex:
      return DrawNotesIndexPage(canvas, what.item);
    case PageIndex::Kind::Notes:
      return DrawNotesPage(canvas, what.item);
  }
}

// The tabs stand where the geometry puts them; a right-to-left page's body
// is its left-to-right one mirrored.
void DrawPage(const PageCanvas& canvas) {
  DrawTabs(canvas);
  if (!canvas.planner.names.get().rightToLeft) return DrawPageBody(canvas);
  PageCanvas mirrored = canvas;
  mirrored.mirrored = true;
  mirrored.mirrorAxis = canvas.geometry.body.x + canvas.geometry.body.Right();
  const SavedState saved(canvas.cr);
  cairo_translate(canvas.cr, mirrored.mirrorAxis, 0);
  cairo_scale(canvas.cr, -1, 1);
  DrawPageBody(mirrored);
}

}  // namespace

struct PageDrawing::Fonts {
  TextDrawer text;
};

PageDrawing::PageDrawing() : fonts_(std::make_unique<Fonts>()) {}
PageDrawing::~PageDrawing() = default;

std::optional<std::string> PageDrawing::Draw(const PdfPlanner& planner, const PageIndex& index, std::string& drawn,
                                             std::vector<std::vector<Link>>& links) {
  const PageGeometry geometry(planner.choices, planner.names.get().rightToLeft);
  fonts_->text.StartPlanner(planner.names.get());
  Stamps stamps;
  links.assign(static_cast<std::size_t>(index.PageCount()), {});
  cairo_status_t status = CAIRO_STATUS_SUCCESS;
  {
    const CairoSurface surface(cairo_pdf_surface_create_for_stream(Append, &drawn, geometry.width, geometry.height));
    cairo_pdf_surface_restrict_to_version(surface.get(), CAIRO_PDF_VERSION_1_5);
    {
      const CairoContext cr(cairo_create(surface.get()));
      cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_BUTT);
      PageCanvas canvas{planner, index, geometry, fonts_->text, stamps, cr.get(), 0, nullptr};
      for (canvas.page = 0; canvas.page < index.PageCount(); ++canvas.page) {
        canvas.links = &links[static_cast<std::size_t>(canvas.page)];
        DrawPage(canvas);
        cairo_show_page(cr.get());
      }
    }
    // The stamps' recordings are written as the file finishes.
    cairo_surface_finish(surface.get());
    status = cairo_surface_status(surface.get());
  }
  warnings_ = MissingCharacterWarnings(fonts_->text.Missing());
  fonts_->text.Clear();
  if (status != CAIRO_STATUS_SUCCESS)
    return std::string("cairo could not draw the PDF pages: ") + cairo_status_to_string(status);
  return std::nullopt;
}

std::optional<std::string> PageDrawing::DrawPixels(const PdfPlanner& planner, const PageIndex& index, int page,
                                                   int width, int height, PdfPixels& pixels) {
  if (width < 1 || height < 1 || width > kMaxPdfPixelSide || height > kMaxPdfPixelSide) {
    return "a page cannot be drawn into " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
  }
  const PageGeometry geometry(planner.choices, planner.names.get().rightToLeft);
  const double scale = std::min(width / geometry.width, height / geometry.height);
  pixels.width = std::clamp(static_cast<int>(std::lround(geometry.width * scale)), 1, width);
  pixels.height = std::clamp(static_cast<int>(std::lround(geometry.height * scale)), 1, height);
  // cairo's rows of 32-bit pixels are as wide as the page, and so are ours.
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, pixels.width);
  if (stride != pixels.width * 4) return std::string("cairo lays out rows of pixels otherwise");
  pixels.rgb.assign(static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height), 0xFFFFFF);
  fonts_->text.StartPlanner(planner.names.get());
  Stamps stamps;
  std::vector<Link> links;
  cairo_status_t status = CAIRO_STATUS_SUCCESS;
  {
    const CairoSurface surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.rgb.data()), CAIRO_FORMAT_RGB24, pixels.width, pixels.height, stride));
    {
      const CairoContext cr(cairo_create(surface.get()));
      cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_BUTT);
      cairo_scale(cr.get(), scale, scale);
      DrawPage(PageCanvas{planner, index, geometry, fonts_->text, stamps, cr.get(), page, &links});
      status = cairo_status(cr.get());
    }
    cairo_surface_flush(surface.get());
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface.get());
  }
  warnings_ = MissingCharacterWarnings(fonts_->text.Missing());
  fonts_->text.Clear();
  if (status != CAIRO_STATUS_SUCCESS) {
    pixels = {};
    return std::string("cairo could not draw the page: ") + cairo_status_to_string(status);
  }
  return std::nullopt;
}

}  // namespace pdf

struct CairoPdfRenderer::Engine {
  pdf::PageDrawing drawing;
  std::vector<std::string> warnings;  // of the last planner
};

CairoPdfRenderer::CairoPdfRenderer() : engine_(std::make_unique<Engine>()) {}
CairoPdfRenderer::~CairoPdfRenderer() = default;

const std::vector<std::string>& CairoPdfRenderer::Warnings() const { return engine_->warnings; }

std::optional<std::string> CairoPdfRenderer::Render(const PdfPlanner& planner, std::string& pdf) {
  engine_->warnings.clear();
  std::string error;
  const std::optional<pdf::PageIndex> index = pdf::PageIndex::Make(planner, error);
  if (!index) return error;
  std::string drawn;
  std::vector<std::vector<pdf::Link>> links;
  if (auto drawError = engine_->drawing.Draw(planner, *index, drawn, links)) return drawError;
  engine_->warnings = engine_->drawing.Warnings();
  return pdf::WriteStructure(drawn, planner, *index, links, pdf);
}

namespace {

// The page that shows what is wanted, or -1 when the planner has none.
int PageShowing(const pdf::PageIndex& index, const PdfPlanner& planner, const PdfPageWanted& wanted) {
  if (wanted.wholeMonth) {
    for (std::size_t m = 0; m < planner.months.size(); ++m) {
      if (planner.months[m].year == wanted.date.Year() && planner.months[m].month == wanted.date.Month()) {
        return index.PageShowingMonth(static_cast<int>(m));
      }
    }
    return -1;
  }
  const int day = index.DayAt(wanted.date.DayCount());
  return day < 0 ? -1 : index.PageShowingDay(day);
}

}  // namespace

std::optional<std::string> CairoPdfRenderer::DrawPage(const PdfPlanner& planner, const PdfPageWanted& wanted, int width,
                                                      int height, PdfPixels& pixels) {
  engine_->warnings.clear();
  pixels = {};
  std::string error;
  const std::optional<pdf::PageIndex> index = pdf::PageIndex::Make(planner, error);
  if (!index) return error;
  const int page = PageShowing(*index, planner, wanted);
  if (page < 0) return std::string("the planner has no page that shows that date");
  if (auto drawError = engine_->drawing.DrawPixels(planner, *index, page, width, height, pixels)) return drawError;
  engine_->warnings = engine_->drawing.Warnings();
  return std::nullopt;
}

}  // namespace mwv
