// A PDF planner rendered by the real module and read back by qpdf's JSON and
// poppler, shared by the PDF suites.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "calendar_names.h"
#include "day_events.h"
#include "external_program.h"
#include "pdf_planner.h"
#include "planner_choices.h"

namespace mwv::testing_support {

using Json = nlohmann::json;

// qpdf writes text strings as "u:" and the rest as "b:".
std::string Text(const Json& value);

// A link as read back: its rectangle in PDF points (y up) and its page, 1-based.
struct ReadLink {
  double left, bottom, right, top;
  int target;
};

// One rendered planner, its file on disk and what qpdf reads from it.
class RenderedPdf {
 public:
  // What is read back at once: qpdf's JSON of every object, or the file
  // alone for tests that read only a page or two.
  enum class Reading { Objects, FileOnly };
  RenderedPdf(const PlannerChoices& choices, const CalendarNames& names, const DayEvents* events,
              Reading reading = Reading::Objects);
  // A planner built by hand.
  explicit RenderedPdf(PdfPlanner planner, Reading reading = Reading::Objects);
  const std::string& Path() const { return path_; }
  const Json& Read() const { return json_; }
  const PdfPlanner& Planner() const { return planner_; }
  const Json& Object(const std::string& reference) const { return json_["qpdf"][1]["obj:" + reference]["value"]; }
  // The 1-based page a destination array points at.
  int PageOf(const Json& destination) const { return pageOfObject_.at(destination[0].get<std::string>()); }
  int PageCount() const { return static_cast<int>(json_["pages"].size()); }
  // Every named destination and its page.
  std::map<std::string, int> NamedPages() const;
  // The links of a page, 1-based.
  std::vector<ReadLink> Links(int page) const;
  // A page's label.
  std::string Label(int page) const;

 private:
  void Read(const std::string& pdf);

  TemporaryFolder folder_{"mwv-pdf"};
  std::string path_;
  PdfPlanner planner_;
  Json json_;
  std::map<std::string, int> pageOfObject_;
};

// The names of a language as ICU gives them, loaded once a process; the
// built-in English for nullptr. Throws when ICU has none for the tag.
const CalendarNames& NamesOf(const char* tag);

// A PDF planner's choices as the tests start from: week numbers, a dates colour.
PlannerChoices Choices(int year, int startMonth = 1);

// The bookmarks as qpdf's JSON lists them, each with its "title",
// "destpageposfrom1" and "kids".
Json Bookmarks(const std::string& path);

// A page's text as pdftotext reads it, 1-based.
std::string PageText(const std::string& path, int page);

// Whether pdftotext's text of a page shows `expected`: in order for
// left-to-right text. Right to left, pdftotext gives runs in the page's
// visual order and splits ligatures its own way, so there every character
// must be on the page. Blanks, line breaks and direction marks do not count.
bool Shows(const std::string& page, const std::string& expected);

// The words pdftotext -bbox finds on a page, with their boxes (y down).
struct Word {
  std::string text;
  double xMin, yMin, xMax, yMax;
};
std::vector<Word> PageWords(const std::string& path, int page);

// Each text run of a page and the font pypdf reads it in, 1-based.
std::map<std::string, std::string> TextFonts(const std::string& path, int page);

// A page as pdftoppm renders it: rows of pixels from the top, each one grey
// byte or three of red, green and blue.
struct Raster {
  int width = 0, height = 0, channels = 1;
  double pixelsPerPoint = 1;
  std::vector<unsigned char> bytes;
  const unsigned char* At(int x, int y) const {
    return &bytes[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
                  static_cast<std::size_t>(channels)];
  }
};
// Page `page` (1-based) at `dpi`, in grey or in colour.
Raster RenderPage(const std::string& path, int page, int dpi, bool colour);

}  // namespace mwv::testing_support
