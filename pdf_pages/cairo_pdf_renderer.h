#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pdf_planner.h"

namespace mwv {

// Draws planners with cairo and Pango and writes the file structure itself.
// It may throw (no memory, or a fault in the core's code linked in); the PDF
// module's entry points catch everything (pdf_module.cpp).
class CairoPdfRenderer {
 public:
  CairoPdfRenderer();
  ~CairoPdfRenderer();
  CairoPdfRenderer(const CairoPdfRenderer&) = delete;
  CairoPdfRenderer& operator=(const CairoPdfRenderer&) = delete;

  // The whole file into `pdf`, or what failed.
  std::optional<std::string> Render(const PdfPlanner& planner, std::string& pdf);
  // What the last planner rendered warned of.
  const std::vector<std::string>& Warnings() const;

 private:
  struct Engine;
  std::unique_ptr<Engine> engine_;
};

}  // namespace mwv
