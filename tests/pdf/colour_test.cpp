// Colours as a reader sees them, rendered by pdftoppm: day numbers and
// entries light on a dark highlight and dark on a light one, and a PDF made
// with its own highlight shows no colour at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "calendar.h"
#include "pdf_highlight.h"
#include "rendered_pdf.h"

namespace mwv {
namespace {

using namespace testing_support;

constexpr int kDpi = 144;

// Pixels of a word's box: those near white and those near black.
struct Ink {
  int light = 0, dark = 0;
};

Ink InkOf(const Raster& page, const Word& word) {
  Ink ink;
  const double scale = page.pixelsPerPoint;
  for (int y = static_cast<int>(word.yMin * scale); y < static_cast<int>(std::ceil(word.yMax * scale)); ++y) {
    for (int x = static_cast<int>(word.xMin * scale); x < static_cast<int>(std::ceil(word.xMax * scale)); ++x) {
      const unsigned char* pixel = page.At(x, y);
      const int low = std::min({pixel[0], pixel[1], pixel[2]}), high = std::max({pixel[0], pixel[1], pixel[2]});
      ink.light += low > 200 ? 1 : 0;
      ink.dark += high < 80 ? 1 : 0;
    }
  }
  return ink;
}

const Word& WordOf(const std::vector<Word>& words, const std::string& text) {
  const auto found = std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.text == text; });
  if (found == words.end()) throw std::runtime_error("no word " + text);
  return *found;
}

struct ShadeCase {
  const char* name;
  Rgb colour;
  bool lightText;
};
void PrintTo(const ShadeCase& c, std::ostream* out) { *out << c.name; }

class PdfTextOnShade : public testing::TestWithParam<ShadeCase> {};

// Monday 9 August 2027 highlighted: its number in the month's grid and its
// entry on the week page.
TEST_P(PdfTextOnShade, ReadsInWhiteOnDarkAndInBlackOnLight) {
  PlannerChoices choices = Choices(2027);
  choices.datesColour.reset();
  choices.highlight = Highlight::Monday;
  choices.colour = GetParam().colour;
  choices.pdf.pages = PdfPageKinds();
  choices.pdf.pages.Add(PdfPageKind::Month);
  choices.pdf.pages.Add(PdfPageKind::Week);
  const RenderedPdf pdf(choices, EnglishNames(), nullptr, RenderedPdf::Reading::FileOnly);
  // Twelve month pages, then the weeks from Monday 28 December 2026.
  const int monthPage = 8;
  const int weekPage = 13 + static_cast<int>((CivilDate{2027, 8, 9}.DayCount() - CivilDate{2026, 12, 28}.DayCount()) / 7);
  for (const auto& [page, text] :
       {std::pair{monthPage, std::string("9")}, std::pair{weekPage, std::string("Monday")}}) {
    const Raster raster = RenderPage(pdf.Path(), page, kDpi, true);
    const Ink ink = InkOf(raster, WordOf(PageWords(pdf.Path(), page), text));
    if (GetParam().lightText) {
      EXPECT_GT(ink.light, 4) << text << " on page " << page;
      EXPECT_EQ(ink.dark, 0) << text << " on page " << page << ": black ink on a dark highlight";
    } else {
      EXPECT_GT(ink.dark, 4) << text << " on page " << page;
      EXPECT_EQ(ink.light, 0) << text << " on page " << page;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shades, PdfTextOnShade,
                         testing::Values(ShadeCase{"Navy", {0x00, 0x00, 0x80}, true},
                                         ShadeCase{"DarkRed", {0x8B, 0x00, 0x00}, true},
                                         ShadeCase{"Gold", {0xFF, 0xD7, 0x00}, false},
                                         ShadeCase{"Aqua", {0x00, 0xFF, 0xFF}, false}),
                         [](const testing::TestParamInfo<ShadeCase>& param) { return std::string(param.param.name); });

// How many pixels of a page have a colour, not a grey, and how many are the
// weekends' tint.
struct Colours {
  int coloured = 0, tinted = 0;
};

Colours ColoursOf(const Raster& page) {
  Colours colours;
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      const unsigned char* pixel = page.At(x, y);
      const int low = std::min({pixel[0], pixel[1], pixel[2]}), high = std::max({pixel[0], pixel[1], pixel[2]});
      colours.coloured += high - low > 24 ? 1 : 0;
      colours.tinted += high - low <= 2 && std::abs(low - kPdfWeekendTint.red) <= 2 ? 1 : 0;
    }
  }
  return colours;
}

TEST(PdfOwnHighlight, TheYearPageShowsNoColourOnlyTheWeekendsTint) {
  PlannerChoices window;  // Monday in aqua
  window.year = 2027;
  window.format = OutputFormat::Pdf;
  window.pdf.pages = PdfPageKinds();
  window.pdf.pages.Add(PdfPageKind::Year);
  PlannerChoices own = window;
  UsePdfHighlightDefaults(own, false, false);

  const RenderedPdf ownPdf(own, EnglishNames(), nullptr, RenderedPdf::Reading::FileOnly);
  const Colours ownColours = ColoursOf(RenderPage(ownPdf.Path(), 1, 50, true));
  EXPECT_EQ(ownColours.coloured, 0);
  EXPECT_GT(ownColours.tinted, 0) << "the weekends are tinted";
  // The same page with the window's highlight does show its colour.
  const RenderedPdf windowPdf(window, EnglishNames(), nullptr, RenderedPdf::Reading::FileOnly);
  EXPECT_GT(ColoursOf(RenderPage(windowPdf.Path(), 1, 50, true)).coloured, 0);
}

}  // namespace
}  // namespace mwv
