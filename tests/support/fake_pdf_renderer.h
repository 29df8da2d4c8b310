#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "pdf_planner.h"
#include "writer_context.h"

namespace mwv::testing_support {

// Stands in for the page engine: "draws" the planner it is handed as lines of
// text, one per node and one for the choices, so a test can read back exactly
// what the PDF writer collected. Can be told to be missing or to fail.
class FakePdfRenderer final : public PdfRenderer {
 public:
  explicit FakePdfRenderer(std::optional<std::string> failure = std::nullopt) : failure_(std::move(failure)) {}

  std::optional<std::string> Render(const PdfPlanner& planner, std::string& pdf) noexcept override {
    if (failure_) return failure_;
    pdf = Describe(planner);
    return std::nullopt;
  }

  // A blank page as large as asked.
  std::optional<std::string> DrawPage(const PdfPlanner&, const PdfPageWanted&, int width, int height,
                                      PdfPixels& pixels) noexcept override {
    if (failure_) return failure_;
    pixels.width = width;
    pixels.height = height;
    pixels.rgb.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFFFFFF);
    return std::nullopt;
  }

  static std::string Describe(const PdfPlanner& planner) {
    const PdfChoices& c = planner.choices;
    std::string text = "%FAKE-PDF " + planner.creator + "\n";
    char line[160];
    std::snprintf(line, sizeof line, "choices %d%d%d%d %.3f %.3f %.3f %d %d %d\n", c.pages.Contains(PdfPageKind::Year),
                  c.pages.Contains(PdfPageKind::Month), c.pages.Contains(PdfPageKind::Week),
                  c.pages.Contains(PdfPageKind::Day), c.page.width, c.page.height, c.page.toolbarMargin, c.weekStart,
                  static_cast<int>(c.paper), c.leftHanded);
    text += line;
    text += "names " + std::string(planner.names.get().monthAlone[8]) + "\n";
    text += "0\t" + planner.rootText + "\n";
    for (const PdfMonth& month : planner.months) {
      std::snprintf(line, sizeof line, "%04d-%02d", month.year, month.month);
      text += "1\t" + month.heading + "\t" + line + "\n";
      for (const PdfDay& day : month.days) {
        std::snprintf(line, sizeof line, "%04d-%02d-%02d %d", day.date.Year(), day.date.Month(), day.date.Day(), day.weekday);
        text += "2\t" + day.entry + "\t" + line;
        if (day.shade) {
          std::snprintf(line, sizeof line, " #%02X%02X%02X", day.shade->red, day.shade->green, day.shade->blue);
          text += line;
        }
        text += "\n";
        for (const PdfEvent& event : day.events) text += "3\t" + event.text + "\n";
        if (day.datesLeftOut > 0) text += "3\t+" + std::to_string(day.datesLeftOut) + "\n";
      }
    }
    return text;
  }

 private:
  std::optional<std::string> failure_;
};

// A renderer source: the fake, or a load that fails with `loadError`.
inline PdfRendererSource FakePdfRendererSource(std::optional<std::string> renderFailure = std::nullopt,
                                               std::optional<std::string> loadError = std::nullopt) {
  return [renderFailure, loadError]() -> PdfRendererLoad {
    if (loadError) return {nullptr, *loadError};
    return {std::make_unique<FakePdfRenderer>(renderFailure), {}};
  };
}

}  // namespace mwv::testing_support
