#include "file_extension.h"

#include "output_formats.h"

namespace mwv {

std::string ForceExtension(std::string_view path, OutputFormat format) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  const bool hasExtension = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
  std::string forced(hasExtension ? path.substr(0, dot) : path);
  forced += FactsOf(format).extension;
  return forced;
}

}  // namespace mwv
