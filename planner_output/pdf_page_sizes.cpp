#include "pdf_page_sizes.h"

#include <charconv>
#include <cmath>

#include "utf8_text.h"

namespace mwv {
namespace {

constexpr double kPointsPerInch = 72;
constexpr double kMillimetresPerInch = 25.4;

// A plain positive decimal such as 148 or 148.5, or nothing.
std::optional<double> Decimal(std::string_view text) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::string Bounds() {
  return std::to_string(static_cast<int>(kPdfSmallestSideMm)) + " to " +
         std::to_string(static_cast<int>(kPdfLargestSideMm)) + " mm";
}

PdfPageSizeRead Millimetres(std::string_view name) {
  const std::string_view sides = name.substr(0, name.size() - 2);
  const std::size_t by = sides.find('x');
  const std::optional<double> width = by == std::string_view::npos ? std::nullopt : Decimal(sides.substr(0, by));
  const std::optional<double> height = by == std::string_view::npos ? std::nullopt : Decimal(sides.substr(by + 1));
  if (!width || !height) {
    return {std::nullopt, Quoted(name) + " is not a page size; write WIDTHxHEIGHTmm such as 148x210mm"};
  }
  const double points = kPointsPerInch / kMillimetresPerInch;
  const PdfPageSize page{*width * points, *height * points, 0};
  switch (PageSizeProblemOf(page)) {
    case PageSizeProblem::None:
    case PageSizeProblem::ToolbarTooWide:  // paper has none
      return {page, {}};
    case PageSizeProblem::SideOutOfRange:
      return {std::nullopt,
              Quoted(name) + " has a side outside " + Bounds() + ", the sizes its pages are laid out for"};
    case PageSizeProblem::TooNarrow:
      break;
  }
  return {std::nullopt, Quoted(name) + " is too narrow to lay out its pages: the long side may be at most " +
                            std::to_string(static_cast<int>(kPdfLongestRatio)) + " times the short one"};
}

bool EndsWithMillimetres(std::string_view name) { return name.size() > 2 && name.substr(name.size() - 2) == "mm"; }

}  // namespace

PdfPageSizeRead PdfPageSizeNamed(std::string_view name) {
  for (const PdfPaperSize& paper : kPdfPaperSizes) {
    if (paper.name == name) return {PdfPageSize{paper.width, paper.height, 0}, {}};
  }
  for (const PdfDeviceProfile& device : kPdfDeviceProfiles) {
    if (device.name != name) continue;
    const double inches = 1.0 / device.pixelsPerInch;
    return {PdfPageSize{device.widthPixels * inches * kPointsPerInch, device.heightPixels * inches * kPointsPerInch,
                        kPdfToolbarMargin},
            {}};
  }
  if (EndsWithMillimetres(name)) return Millimetres(name);
  return {std::nullopt, Quoted(name) + " is not a page size; use one of " + PdfPageNames(", ") +
                            ", or WIDTHxHEIGHTmm such as 148x210mm"};
}

std::string MillimetreText(double millimetres) {
  const long tenths = std::lround(millimetres * 10);
  std::string text = std::to_string(tenths / 10);
  // Appended: GCC 12 warns falsely of overlapping copies in "." + std::to_string at -O2.
  if (tenths % 10 != 0) text.append(".").append(std::to_string(tenths % 10));
  return text;
}

std::string PdfPageNameOf(const PdfPageSize& page) {
  for (const PdfPaperSize& paper : kPdfPaperSizes) {
    if (PdfPageSizeNamed(paper.name).size == page) return std::string(paper.name);
  }
  for (const PdfDeviceProfile& device : kPdfDeviceProfiles) {
    if (PdfPageSizeNamed(device.name).size == page) return std::string(device.name);
  }
  const double millimetresPerPoint = kMillimetresPerInch / kPointsPerInch;
  return MillimetreText(page.width * millimetresPerPoint) + "x" + MillimetreText(page.height * millimetresPerPoint) +
         "mm";
}

std::string PdfPageNames(std::string_view between) {
  std::string names;
  const auto add = [&names, between](std::string_view name) {
    if (!names.empty()) names += between;
    names += name;
  };
  for (const PdfPaperSize& paper : kPdfPaperSizes) add(paper.name);
  for (const PdfDeviceProfile& device : kPdfDeviceProfiles) add(device.name);
  return names;
}

}  // namespace mwv
