// The PDF module: the PdfRendererModule interface over cairo and Pango.
#include <new>

#include "cairo_pdf_renderer.h"
#include "module_entry.h"
#include "pdf_planner.h"

namespace mwv {
namespace {

class CairoModule final : public PdfRendererModule {
 public:
  PdfRendererLoad Make() const override {
    // No exception may cross into the program.
    try {
      return MakeCairoPdfRenderer();
    } catch (const std::bad_alloc&) {
      return {nullptr, "not enough memory to start the PDF renderer"};
    }
  }
};

const CairoModule kModule;

}  // namespace
}  // namespace mwv

MWV_MODULE(mwv::kPdfRendererModule, mwv::PdfRendererModule, mwv::kModule)
