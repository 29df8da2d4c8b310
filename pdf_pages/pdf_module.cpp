// The PDF module: the PdfRendererModule interface over cairo and Pango.
#include "cairo_pdf_renderer.h"
#include "module_entry.h"
#include "pdf_planner.h"

namespace mwv {
namespace {

// The renderer as the program holds it: whatever the drawing throws stays here.
class GuardedRenderer final : public PdfRenderer {
 public:
  std::optional<std::string> Render(const PdfPlanner& planner, std::string& pdf) noexcept override {
    try {
      return renderer_.Render(planner, pdf);
    } catch (...) {
      return ModuleFailure("PDF", "drawing the pages");
    }
  }
  std::optional<std::string> DrawPage(const PdfPlanner& planner, const PdfPageWanted& wanted, int width, int height,
                                      PdfPixels& pixels) noexcept override {
    try {
      return renderer_.DrawPage(planner, wanted, width, height, pixels);
    } catch (...) {
      pixels = {};
      return ModuleFailure("PDF", "drawing a page");
    }
  }
  std::vector<std::string> Warnings() const noexcept override {
    try {
      return renderer_.Warnings();
    } catch (...) {
      return {};
    }
  }

 private:
  CairoPdfRenderer renderer_;
};

class CairoModule final : public PdfRendererModule {
 public:
  PdfRendererLoad Make() const noexcept override {
    try {
      return {std::make_unique<GuardedRenderer>(), {}};
    } catch (...) {
      return {nullptr, ModuleFailure("PDF", "starting the renderer")};
    }
  }
};

const CairoModule kModule;

}  // namespace
}  // namespace mwv

MWV_MODULE(mwv::kPdfRendererModule, mwv::kModule)
