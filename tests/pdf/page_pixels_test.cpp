// One page drawn into pixels, as the options dialog previews it: the page the
// file has for the day or month asked, as poppler draws it from the file at
// the same size (and not its neighbour), fitted to the box whatever the page's
// shape; a date outside the planner, or a box of no pixels, refused.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>

#include "pdf_page_sizes.h"
#include "pdf_planner_builder.h"
#include "rendered_pdf.h"
#include "row_names.h"

namespace mwv {
namespace {

using namespace testing_support;

struct Grey {
  int width = 0, height = 0;
  std::vector<int> values;  // 0..255, row after row
};

Grey GreyOf(const PdfPixels& pixels) {
  Grey grey{pixels.width, pixels.height, {}};
  for (const std::uint32_t rgb : pixels.rgb) {
    grey.values.push_back(static_cast<int>(((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF)) / 3);
  }
  return grey;
}

// A page of the file as poppler draws it with cairo at exactly that size, 1-based.
Grey FilePage(const RenderedPdf& file, int page, int width, int height) {
  const std::string picture = file.Path() + "-" + std::to_string(page);
  const ProgramRun run =
      RunProgram({"pdftocairo", "-png", "-singlefile", "-f", std::to_string(page), "-l", std::to_string(page),
                  "-scale-to-x", std::to_string(width), "-scale-to-y", std::to_string(height), file.Path(), picture});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  cairo_surface_t* png = cairo_image_surface_create_from_png((picture + ".png").c_str());
  Grey grey;
  if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(png);
    grey.width = cairo_image_surface_get_width(png);
    grey.height = cairo_image_surface_get_height(png);
    const int stride = cairo_image_surface_get_stride(png);
    const unsigned char* data = cairo_image_surface_get_data(png);
    for (int y = 0; y < grey.height; ++y) {
      for (int x = 0; x < grey.width; ++x) {
        std::uint32_t rgb = 0;
        std::memcpy(&rgb, data + y * stride + x * 4, 4);
        grey.values.push_back(static_cast<int>(((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF)) / 3);
      }
    }
  } else {
    ADD_FAILURE() << "pdftocairo wrote no picture";
  }
  cairo_surface_destroy(png);
  return grey;
}

// The page a named destination opens, as poppler reads the file, 1-based; 0 for none.
int PageNamed(const std::string& path, const std::string& name) {
  const ProgramRun run = RunProgram({"pdfinfo", "-dests", path});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with(" \"" + name + "\"")) return std::atoi(line.c_str());
  }
  ADD_FAILURE() << "no destination " << name;
  return 0;
}

// How far apart two pictures of one size are, a pixel's rounding aside: the
// share of their pixels whose greys differ by more than an edge's smoothing.
double Apart(const Grey& a, const Grey& b) {
  if (std::abs(a.width - b.width) > 1 || std::abs(a.height - b.height) > 1) return 1;
  const int width = std::min(a.width, b.width);
  const int height = std::min(a.height, b.height);
  long long differ = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      differ += std::abs(a.values[static_cast<std::size_t>(y * a.width + x)] -
                         b.values[static_cast<std::size_t>(y * b.width + x)]) > 96;
    }
  }
  return static_cast<double>(differ) / (static_cast<double>(width) * height);
}

PdfPageKinds OnlyPagesOf(PdfPageKind kind) {
  PdfPageKinds kinds;
  kinds.Add(kind);
  return kinds;
}

struct PageCase {
  const char* name;
  std::function<void(PlannerChoices&)> edit;
  bool hebrew;
  PdfPageWanted wanted;
  const char* page;       // the named destination of the page it is
  const char* neighbour;  // of a page like it
};

void PrintTo(const PageCase& c, std::ostream* out) { *out << c.name; }

const PageCase kPages[] = {
    {"ADayPage",
     [](PlannerChoices& c) { c.pdf.pages = OnlyPagesOf(PdfPageKind::Day); },
     false,
     {false, CivilDate{2027, 8, 6}},
     "2027-08-06",
     "2027-08-07"},
    {"AMonthPageRightToLeft",
     [](PlannerChoices& c) {
       c.pdf.weekStart = 7;
       c.pdf.pages = OnlyPagesOf(PdfPageKind::Month);
     },
     true,
     {true, CivilDate{2027, 3, 1}},
     "2027-03",
     "2027-04"},
    {"TheWeekPageOfADayWithoutDayPages",
     [](PlannerChoices& c) { c.pdf.pages = OnlyPagesOf(PdfPageKind::Week); },
     false,
     {false, CivilDate{2027, 8, 6}},
     "2027-W31",
     "2027-W32"},
    {"ATabletsMonthPage",
     [](PlannerChoices& c) {
       c.pdf.page = *PdfPageSizeNamed("remarkable").size;
       c.pdf.pages = OnlyPagesOf(PdfPageKind::Month);
     },
     false,
     {true, CivilDate{2027, 8, 1}},
     "2027-08",
     "2027-09"},
};

class PagePixels : public testing::TestWithParam<PageCase> {};

// Two pixels a point, where the file's thinnest rules are a pixel wide and
// poppler draws them as cairo does.
TEST_P(PagePixels, AreTheFilesPageAsPopplerDrawsIt) {
  const PageCase& c = GetParam();
  PlannerChoices choices = Choices(2027);
  c.edit(choices);
  const PdfPlanner planner = BuildPdfPlanner(choices, NamesOf(c.hebrew ? "he" : nullptr));
  const RenderedPdf file(planner, RenderedPdf::Reading::FileOnly);
  PdfRendererLoad load = LoadPdfRenderer();
  ASSERT_TRUE(load.renderer) << load.error;
  PdfPixels pixels;
  const PdfPageSize& page = choices.pdf.page;
  ASSERT_EQ(load.renderer->DrawPage(planner, c.wanted, static_cast<int>(std::lround(2 * page.width)),
                                    static_cast<int>(std::lround(2 * page.height)), pixels),
            std::nullopt);
  const Grey drawn = GreyOf(pixels);
  const double same = Apart(drawn, FilePage(file, PageNamed(file.Path(), c.page), pixels.width, pixels.height));
  const double other = Apart(drawn, FilePage(file, PageNamed(file.Path(), c.neighbour), pixels.width, pixels.height));
  EXPECT_LT(same, 0.0015) << "against " << c.page;
  EXPECT_GT(other, 3 * same) << "against " << c.neighbour << ", " << c.page << " is " << same << " apart";
}

INSTANTIATE_TEST_SUITE_P(Pages, PagePixels, testing::ValuesIn(kPages), RowName());

TEST(DrawPage, FitsThePageToTheBoxKeepingItsShape) {
  struct Case {
    const char* page;
    int boxWidth, boxHeight;
    int width, height;
  };
  PdfRendererLoad load = LoadPdfRenderer();
  ASSERT_TRUE(load.renderer) << load.error;
  for (const Case& c :
       {Case{"a4", 300, 424, 300, 424}, Case{"a4", 600, 424, 300, 424}, Case{"a4", 300, 900, 300, 424},
        Case{"297x210mm", 300, 424, 300, 212}, Case{"remarkable", 400, 400, 300, 400}, Case{"a6", 1, 1, 1, 1}}) {
    PlannerChoices choices = Choices(2027);
    choices.pdf.page = *PdfPageSizeNamed(c.page).size;
    choices.pdf.pages = OnlyPagesOf(PdfPageKind::Year);
    const PdfPlanner planner = BuildPdfPlanner(choices);
    PdfPixels pixels;
    ASSERT_EQ(load.renderer->DrawPage(planner, {true, CivilDate{2027, 1, 1}}, c.boxWidth, c.boxHeight, pixels), std::nullopt)
        << c.page;
    EXPECT_NEAR(pixels.width, c.width, 1) << c.page << " in " << c.boxWidth << " x " << c.boxHeight;
    EXPECT_NEAR(pixels.height, c.height, 1) << c.page << " in " << c.boxWidth << " x " << c.boxHeight;
    EXPECT_EQ(pixels.rgb.size(), static_cast<std::size_t>(pixels.width * pixels.height)) << c.page;
  }
}

TEST(DrawPage, RefusesADateOutsideThePlannerAndABoxOfNoPixels) {
  const PdfPlanner planner = BuildPdfPlanner(Choices(2027, 9));
  PdfRendererLoad load = LoadPdfRenderer();
  ASSERT_TRUE(load.renderer) << load.error;
  PdfPixels pixels;
  EXPECT_EQ(load.renderer->DrawPage(planner, {false, CivilDate{2027, 8, 6}}, 300, 424, pixels),
            "the planner has no page that shows that date");
  EXPECT_TRUE(pixels.rgb.empty());
  EXPECT_EQ(load.renderer->DrawPage(planner, {true, CivilDate{2029, 1, 1}}, 300, 424, pixels),
            "the planner has no page that shows that date");
  for (const auto& [width, height] : {std::pair{0, 100}, std::pair{100, -1}, std::pair{kMaxPdfPixelSide + 1, 10}}) {
    EXPECT_EQ(load.renderer->DrawPage(planner, {false, CivilDate{2028, 8, 6}}, width, height, pixels),
              "a page cannot be drawn into " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
  }
  EXPECT_EQ(load.renderer->DrawPage(planner, {false, CivilDate{2028, 8, 6}}, 30, 40, pixels), std::nullopt);
  EXPECT_EQ(pixels.height, 40);
}

}  // namespace
}  // namespace mwv
