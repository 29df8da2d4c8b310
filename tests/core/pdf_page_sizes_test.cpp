#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "pdf_page_sizes.h"
#include "pdf_rules.h"

namespace mwv {
namespace {

constexpr double kPointsPerCm = 72 / 2.54;

// Each device page has its screen's shape and its real size: the screens as
// their makers give them, not read from the table under test.
TEST(PdfPageSizes, DevicePagesAreTheirScreensAtRealSize) {
  struct Screen {
    const char* name;
    double widthPixels;
    double heightPixels;
    double pixelsPerInch;
  };
  const std::vector<Screen> screens{
      {"remarkable", 1404, 1872, 226},    {"remarkable-pro", 1620, 2160, 229},  {"supernote-a5x", 1404, 1872, 226},
      {"supernote-a6x", 1404, 1872, 300}, {"supernote-manta", 1920, 2560, 300}, {"kindle-scribe", 1860, 2480, 300},
      {"boox-note-air", 1404, 1872, 227},
  };
  for (const Screen& screen : screens) {
    const PdfPageSizeRead read = PdfPageSizeNamed(screen.name);
    ASSERT_TRUE(read.size) << screen.name << ": " << read.error;
    const PdfPageSize& page = *read.size;
    const double aspect = page.width / page.height;
    const double screenAspect = screen.widthPixels / screen.heightPixels;
    EXPECT_LT(std::abs(aspect / screenAspect - 1), 0.005) << screen.name;
    // Real size: the screen's width in inches, in points, within half a percent.
    EXPECT_LT(std::abs(page.width / (screen.widthPixels / screen.pixelsPerInch * 72) - 1), 0.005) << screen.name;
    EXPECT_NEAR(page.toolbarMargin, 1.4 * kPointsPerCm, 1.0) << screen.name;
  }
}

TEST(PdfPageSizes, PaperAndMillimetresHaveNoToolbarMargin) {
  struct Case {
    const char* name;
    double widthMm;
    double heightMm;
  };
  const std::vector<Case> cases{
      {"a4", 210, 297},
      {"a5", 148, 210},
      {"letter", 215.9, 279.4},
      {"148x210mm", 148, 210},
      {"200.5x105mm", 200.5, 105},
      {"105x148mm", 105, 148},
      {"105x315mm", 105, 315},
      {"1000x1000mm", 1000, 1000},
  };
  for (const Case& c : cases) {
    const PdfPageSizeRead read = PdfPageSizeNamed(c.name);
    ASSERT_TRUE(read.size) << c.name << ": " << read.error;
    EXPECT_NEAR(read.size->width, c.widthMm / 10 * kPointsPerCm, 0.5) << c.name;
    EXPECT_NEAR(read.size->height, c.heightMm / 10 * kPointsPerCm, 0.5) << c.name;
    EXPECT_EQ(read.size->toolbarMargin, 0) << c.name;
  }
  EXPECT_EQ(*PdfPageSizeNamed("a4").size, PdfPageSize{}) << "the default page is A4";
}

TEST(PdfPageSizes, RefusesWhatIsNoSaneSizeNamingTheValue) {
  struct Case {
    const char* name;
    const char* says;
  };
  const std::vector<Case> cases{
      {"A4", "'A4' is not a page size; use one of a4, a5, a6, letter, remarkable,"},
      {"", "'' is not a page size"},
      {"remarkable2", "'remarkable2' is not a page size"},
      {"50x50mm", "'50x50mm' has a side outside 105 to 1000 mm, the sizes its pages are laid out for"},
      {"104.9x148mm", "'104.9x148mm' has a side outside 105 to 1000 mm"},
      {"400x1001mm", "'400x1001mm' has a side outside 105 to 1000 mm"},
      {"105x315.5mm",
       "'105x315.5mm' is too narrow to lay out its pages: the long side may be at most 3 times the short one"},
      {"700x200mm", "'700x200mm' is too narrow to lay out its pages"},
      {"0x0mm", "'0x0mm' has a side outside"},
      {"x210mm", "'x210mm' is not a page size; write WIDTHxHEIGHTmm"},
      {"148x210", "'148x210' is not a page size"},
      {"148X210mm", "'148X210mm' is not a page size; write WIDTHxHEIGHTmm"},
      {"-148x210mm", "'-148x210mm' is not a page size"},
      {"148x-210mm", "'148x-210mm' is not a page size"},
      {"1e2x210mm", "'1e2x210mm' is not a page size"},
      {"148x210x5mm", "'148x210x5mm' is not a page size"},
      {"nanxnanmm", "'nanxnanmm' is not a page size"},
      {"mm", "'mm' is not a page size"},
  };
  for (const Case& c : cases) {
    const PdfPageSizeRead read = PdfPageSizeNamed(c.name);
    EXPECT_FALSE(read.size) << c.name;
    EXPECT_EQ(read.error.rfind(c.says, 0), 0u) << c.name << ": " << read.error;
  }
}

// The reader of --page and the PDF module's guard ask one rule: every name
// read is a page the guard lays out, every size refused by name is refused in
// points too, and every paper and tablet keeps it.
TEST(PdfRules, ThePageReaderAndTheGuardAskOneRule) {
  for (const char* name : {"a4", "a6", "letter", "remarkable", "boox-note-air", "105x105mm", "105x315mm", "1000x999.9mm",
                           "104.9x148mm", "148x1000.1mm", "105x315.1mm", "110x400mm"}) {
    const PdfPageSizeRead read = PdfPageSizeNamed(name);
    const std::string text(name);
    if (text.ends_with("mm") && !read.size) {
      double width = 0, height = 0;
      ASSERT_EQ(std::sscanf(name, "%lfx%lfmm", &width, &height), 2) << name;
      const double points = 72 / 25.4;
      EXPECT_NE(PageSizeProblemOf({width * points, height * points, 0}), PageSizeProblem::None) << name;
    } else {
      ASSERT_TRUE(read.size) << name << ": " << read.error;
      EXPECT_EQ(PageSizeProblemOf(*read.size), PageSizeProblem::None) << name;
    }
  }
  EXPECT_EQ(PageSizeProblemOf({595.276, 841.89, 595.276 / 3 + 1}), PageSizeProblem::ToolbarTooWide);
  EXPECT_EQ(PageSizeProblemOf({std::nan(""), 841.89, 0}), PageSizeProblem::SideOutOfRange);
}

TEST(PdfRules, HoursAreWholeHoursThatShowSomeInSlotsTheScheduleDraws) {
  struct Case {
    PdfHours hours;
    HoursProblem problem;
  };
  for (const Case& c : {Case{{true, 7, 22, 30}, HoursProblem::None}, Case{{true, 20, 4, 15}, HoursProblem::None},
                        Case{{true, 0, 24, 60}, HoursProblem::None}, Case{{true, 24, 24, 30}, HoursProblem::None},
                        Case{{true, 8, 8, 30}, HoursProblem::NoHours}, Case{{true, 0, 0, 30}, HoursProblem::NoHours},
                        Case{{true, -1, 8, 30}, HoursProblem::OutOfRange}, Case{{true, 8, 25, 30}, HoursProblem::OutOfRange},
                        Case{{true, 7, 22, 20}, HoursProblem::Slot}, Case{{false, 8, 8, 20}, HoursProblem::None}}) {
    EXPECT_EQ(HoursProblemOf(c.hours), c.problem) << c.hours.from << "-" << c.hours.to << " by " << c.hours.slotMinutes;
  }
}

}  // namespace
}  // namespace mwv
