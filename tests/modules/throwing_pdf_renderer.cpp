// Stands in for the PDF module's drawing in a module built from its real
// entry file: it throws what a fault in the core's code would, so a test can
// show that the entry point catches it and the program reports it.
#include <stdexcept>

#include "cairo_pdf_renderer.h"

namespace mwv {

struct CairoPdfRenderer::Engine {};

CairoPdfRenderer::CairoPdfRenderer() = default;
CairoPdfRenderer::~CairoPdfRenderer() = default;

std::optional<std::string> CairoPdfRenderer::Render(const PdfPlanner&, std::string& pdf) {
  pdf = "%PDF-1.5 half a file";
  throw std::logic_error("a fault made for the test");
}

const std::vector<std::string>& CairoPdfRenderer::Warnings() const {
  throw std::logic_error("a fault made for the test");
}

}  // namespace mwv
