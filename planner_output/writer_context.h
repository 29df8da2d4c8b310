#pragma once

#include <functional>
#include <string>

#include "calendar_names.h"
#include "pdf_planner.h"

namespace mwv {

// Where the PDF format gets its renderer: LoadPdfRenderer in the programs, a
// fake in tests. Empty: this build draws no PDF pages.
using PdfRendererSource = std::function<PdfRendererLoad()>;

// What the PDF format needs from the program that writes it.
struct PdfRendering {
  PdfRendererSource renderer;
  std::string creator;  // the program and its version, named in the file
  // Told each warning of a written planner; empty: they are dropped.
  std::function<void(const std::string& warning)> warn = {};
};

// What a format's writer may need beyond the choices and the sink.
struct WriterContext {
  const CalendarNames& names;  // the planner's language
  const PdfRendering& pdf;
};

}  // namespace mwv
