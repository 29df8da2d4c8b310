#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "pdf_rules.h"
#include "planner_choices.h"

namespace mwv {

// A tablet's screen: a device page is the screen's real size, so a length in
// points on it is that length on the glass.
struct PdfDeviceProfile {
  std::string_view name;  // as --page takes it
  int widthPixels;
  int heightPixels;
  int pixelsPerInch;
};

inline constexpr std::array<PdfDeviceProfile, 7> kPdfDeviceProfiles{{
    {"remarkable", 1404, 1872, 226},
    {"remarkable-pro", 1620, 2160, 229},
    {"supernote-a5x", 1404, 1872, 226},
    {"supernote-a6x", 1404, 1872, 300},
    {"supernote-manta", 1920, 2560, 300},
    {"kindle-scribe", 1860, 2480, 300},
    {"boox-note-air", 1404, 1872, 227},
}};

// Paper sizes by name, in points.
struct PdfPaperSize {
  std::string_view name;
  double width;
  double height;
};

inline constexpr std::array<PdfPaperSize, 4> kPdfPaperSizes{{
    {"a4", 595.276, 841.89},
    {"a5", 419.528, 595.276},
    {"a6", 297.638, 419.528},
    {"letter", 612, 792},
}};

// The margin a device page keeps clear of the toolbar, about 1.4 cm.
inline constexpr double kPdfToolbarMargin = 1.4 / 2.54 * 72;

struct PdfPageSizeRead {
  std::optional<PdfPageSize> size;
  std::string error;  // otherwise: names the value and what is taken
};

// The page a name stands for: a paper size, a device profile or
// WIDTHxHEIGHTmm such as 148x210mm (decimals allowed), whose size is checked
// by PageSizeProblemOf.
PdfPageSizeRead PdfPageSizeNamed(std::string_view name);

// The name PdfPageSizeNamed takes for the page: the first paper or device of
// that size, else its sides as WIDTHxHEIGHTmm to a tenth of a millimetre.
std::string PdfPageNameOf(const PdfPageSize& page);

// A length in millimetres as WIDTHxHEIGHTmm writes it: "148", "148.5".
std::string MillimetreText(double millimetres);

// Every name PdfPageSizeNamed takes, papers then devices, joined by `between`.
std::string PdfPageNames(std::string_view between);

}  // namespace mwv
