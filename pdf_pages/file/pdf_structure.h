#pragma once

#include <optional>
#include <string>
#include <vector>

#include "page_index.h"
#include "pdf_planner.h"

namespace mwv::pdf {

// Takes the drawn pages and writes the finished file: links, a named
// destination and a label for every page, the planner's outline as bookmarks,
// title and creator, with object streams. Returns what failed, or nothing.
std::optional<std::string> WriteStructure(const std::string& drawnPages, const PdfPlanner& planner,
                                          const PageIndex& index, const std::vector<std::vector<Link>>& links,
                                          std::string& pdf);

}  // namespace mwv::pdf
