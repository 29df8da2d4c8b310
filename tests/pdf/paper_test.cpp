// The writing paper as a reader sees it, rendered by pdftoppm: grid squares
// and dots at 5 mm, each line drawn once and the lattice of whole squares
// inside its area, lined paper at 8 mm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "page_geometry.h"
#include "rendered_pdf.h"

namespace mwv {
namespace {

using namespace testing_support;

constexpr double kFiveMillimetres = 5 * 72 / 25.4;
constexpr double kEightMillimetres = 8 * 72 / 25.4;
constexpr int kDpi = 144;

// A run of neighbouring rows (or columns) of pixels that hold a line of ink.
struct InkRun {
  int first, width;
  double Middle() const { return first + (width - 1) / 2.0; }
};

// The runs of rows (`rows`) or columns between `from` and `to` in which more
// than `share` of the pixels across [across0, across1) are dark.
std::vector<InkRun> InkRuns(const Raster& raster, bool rows, int from, int to, int across0, int across1, double share) {
  std::vector<InkRun> runs;
  for (int at = from; at < to; ++at) {
    int dark = 0;
    for (int other = across0; other < across1; ++other) {
      dark += *(rows ? raster.At(other, at) : raster.At(at, other)) < 200 ? 1 : 0;
    }
    if (dark <= share * (across1 - across0)) continue;
    if (!runs.empty() && runs.back().first + runs.back().width == at) {
      ++runs.back().width;
    } else {
      runs.push_back({at, 1});
    }
  }
  return runs;
}

struct PaperCase {
  const char* name;
  PdfPaper paper;
  double pitch;  // points between lines or dots, down (and across for a lattice)
  bool lattice;  // lines or dots both ways, whole squares centred in the area
  double share;  // of a row or column that its line or dots darken
  int widest;    // pixels of a line or a dot
};
void PrintTo(const PaperCase& c, std::ostream* out) { *out << c.name; }

class PdfPaperSpacing : public testing::TestWithParam<PaperCase> {};

// A notes page: its writing area is the body below the heading, nothing else on it.
TEST_P(PdfPaperSpacing, LinesAndDotsStandAtTheirTrueDistanceOnceEach) {
  const PaperCase& c = GetParam();
  PlannerChoices choices = Choices(2027);
  choices.pdf.pages = PdfPageKinds();
  choices.pdf.pages.Add(PdfPageKind::Month);
  choices.pdf.notesPages = 1;
  choices.pdf.paper = c.paper;
  const RenderedPdf pdf(choices, EnglishNames(), nullptr, RenderedPdf::Reading::FileOnly);
  const int notesPage = 12 + 2;  // after the months and the notes index
  const Raster page = RenderPage(pdf.Path(), notesPage, kDpi, false);
  const pdf::PageGeometry geometry(choices.pdf);
  const double scale = page.pixelsPerPoint;
  // Inside the area, clear of the rule above it.
  const int top = static_cast<int>(std::ceil(geometry.BelowHeading() * scale)) + 3;
  const int bottom = static_cast<int>(geometry.body.Bottom() * scale) - 2;
  const int left = static_cast<int>(std::ceil(geometry.body.x * scale)) + 2;
  const int right = static_cast<int>(geometry.body.Right() * scale) - 2;

  for (const bool rows : {true, false}) {
    const std::vector<InkRun> runs = rows ? InkRuns(page, true, top, bottom, left, right, c.share)
                                          : InkRuns(page, false, left, right, top, bottom, c.share);
    const char* way = rows ? "down the page" : "across the page";
    if (!rows && !c.lattice) {
      EXPECT_TRUE(runs.empty()) << "lined paper has no lines across its rows";
      continue;
    }
    ASSERT_GE(runs.size(), 10U) << way;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_LE(runs[i].width, c.widest) << way << ": a line drawn twice or thick at pixel " << runs[i].first;
      if (i > 0) {
        EXPECT_NEAR(runs[i].Middle() - runs[i - 1].Middle(), c.pitch * scale, 1.0) << way << " at " << runs[i].first;
      }
    }
    if (c.lattice) {
      // Whole squares only, centred: less than a square left over at either end.
      const double start = rows ? geometry.BelowHeading() * scale : geometry.body.x * scale;
      const double end = rows ? geometry.body.Bottom() * scale : geometry.body.Right() * scale;
      const double before = runs.front().Middle() - start, after = end - runs.back().Middle();
      EXPECT_LT(before, c.pitch * scale) << way;
      EXPECT_LT(after, c.pitch * scale) << way;
      EXPECT_NEAR(before, after, 2.0) << way;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Papers, PdfPaperSpacing,
                         testing::Values(PaperCase{"Grid", PdfPaper::Grid, kFiveMillimetres, true, 0.5, 2},
                                         PaperCase{"Dotted", PdfPaper::Dotted, kFiveMillimetres, true, 0.04, 4},
                                         PaperCase{"Lined", PdfPaper::Lined, kEightMillimetres, false, 0.5, 2}),
                         [](const testing::TestParamInfo<PaperCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace mwv
