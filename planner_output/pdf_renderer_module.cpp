#include "module_loader.h"
#include "module_packages.h"
#include "pdf_planner.h"

namespace mwv {

PdfRendererLoad LoadPdfRenderer() {
  const auto module = LoadModule(kPdfRendererModule, "PDF planners", MWV_MODULE_PACKAGE_PDF_CAIRO);
  if (module.interface == nullptr) return {nullptr, module.error};
  return module.interface->Make();
}

}  // namespace mwv
