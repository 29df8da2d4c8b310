#pragma once

#include "pdf_planner.h"

namespace mwv {

// The renderer that draws with cairo and Pango and writes the structure itself; the PDF
// module hands it out (pdf_module.cpp).
PdfRendererLoad MakeCairoPdfRenderer();

}  // namespace mwv
