#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "page_index.h"
#include "pdf_planner.h"

namespace mwv::pdf {

// The pages alone, as cairo writes them, and the links each page holds; the
// file structure is added apart (pdf_structure.h). Keeps Pango's fonts and
// layouts between planners.
class PageDrawing {
 public:
  PageDrawing();
  ~PageDrawing();
  PageDrawing(const PageDrawing&) = delete;
  PageDrawing& operator=(const PageDrawing&) = delete;

  std::optional<std::string> Draw(const PdfPlanner& planner, const PageIndex& index, std::string& drawn,
                                  std::vector<std::vector<Link>>& links);
  // One page alone, as Draw draws it, scaled to fit `width` x `height` pixels.
  std::optional<std::string> DrawPixels(const PdfPlanner& planner, const PageIndex& index, int page, int width,
                                        int height, PdfPixels& pixels);
  // What the last planner drawn warned of: characters no font drew.
  const std::vector<std::string>& Warnings() const { return warnings_; }

 private:
  struct Fonts;
  std::unique_ptr<Fonts> fonts_;
  std::vector<std::string> warnings_;
};

}  // namespace mwv::pdf
