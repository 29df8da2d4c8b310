#include "rendered_pdf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <stdexcept>

#include "icu_calendar_names.h"
#include "pdf_planner_builder.h"

namespace mwv::testing_support {
namespace {

// A failing check keeps the files it was reading, as cairo's tests leave
// their output to be opened: every temporary folder alive then stays, and
// the test's output says where.
class KeepFilesOfFailures final : public testing::EmptyTestEventListener {
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (!result.failed()) return;
    for (const std::filesystem::path& folder : TemporaryFolder::KeepAllAlive()) {
      for (const std::string& name : FolderContents(folder)) std::cout << "kept: " << (folder / name).string() << '\n';
    }
  }
};

[[maybe_unused]] const bool kFailuresKeepTheirFiles =
    (testing::UnitTest::GetInstance()->listeners().Append(new KeepFilesOfFailures), true);

}  // namespace

std::string Text(const Json& value) {
  const std::string text = value.get<std::string>();
  return text.substr(0, 2) == "u:" ? text.substr(2) : text;
}

const CalendarNames& NamesOf(const char* tag) {
  if (tag == nullptr) return EnglishNames();
  static std::map<std::string, IcuCalendarNames> loaded;
  auto found = loaded.find(tag);
  if (found == loaded.end()) {
    IcuNamesResult result = LoadIcuCalendarNames(tag);
    if (!result.names) throw std::runtime_error(result.error);
    found = loaded.emplace(tag, std::move(*result.names)).first;
  }
  return found->second.Names();
}

RenderedPdf::RenderedPdf(const PlannerChoices& choices, const CalendarNames& names, const DayEvents* events,
                         Reading reading)
    : RenderedPdf(BuildPdfPlanner(choices, names, events), reading) {}

RenderedPdf::RenderedPdf(PdfPlanner planner, Reading reading)
    : path_(folder_.Path("planner.pdf")), planner_(std::move(planner)) {
  PdfRendererLoad load = LoadPdfRenderer();
  if (!load.renderer) throw std::runtime_error(load.error);
  std::string pdf;
  if (const auto error = load.renderer->Render(planner_, pdf)) throw std::runtime_error(*error);
  if (reading == Reading::Objects) {
    Read(pdf);
  } else {
    WriteFile(path_, pdf);
  }
}

void RenderedPdf::Read(const std::string& pdf) {
  WriteFile(path_, pdf);
  const ProgramRun json =
      RunProgram({"qpdf", "--json=2", "--json-key=pages", "--json-key=outlines", "--json-key=qpdf", path_});
  if (json.exitCode != 0) throw std::runtime_error("qpdf --json failed: " + json.err);
  json_ = Json::parse(json.out);
  for (const Json& page : json_["pages"]) pageOfObject_[page["object"].get<std::string>()] = page["pageposfrom1"];
}

std::map<std::string, int> RenderedPdf::NamedPages() const {
  const Json& root = Object(json_["qpdf"][1]["trailer"]["value"]["/Root"].get<std::string>());
  const Json& names = Object(root["/Names"]["/Dests"].get<std::string>())["/Names"];
  std::map<std::string, int> pages;
  for (std::size_t i = 0; i + 1 < names.size(); i += 2) pages[Text(names[i])] = PageOf(names[i + 1]);
  return pages;
}

std::vector<ReadLink> RenderedPdf::Links(int page) const {
  std::vector<ReadLink> links;
  const Json& object = Object(json_["pages"][static_cast<std::size_t>(page - 1)]["object"].get<std::string>());
  if (!object.contains("/Annots")) return links;
  for (const Json& reference : object["/Annots"]) {
    const Json& link = Object(reference.get<std::string>());
    const Json& rect = link["/Rect"];
    links.push_back({rect[0].get<double>(), rect[1].get<double>(), rect[2].get<double>(), rect[3].get<double>(),
                     PageOf(link["/Dest"])});
  }
  return links;
}

std::string RenderedPdf::Label(int page) const {
  return Text(json_["pages"][static_cast<std::size_t>(page - 1)]["label"]["/P"]);
}

PlannerChoices Choices(int year, int startMonth) {
  PlannerChoices choices;
  choices.year = year;
  choices.startMonth = startMonth;
  choices.format = OutputFormat::Pdf;
  choices.weekNumbers = true;
  choices.datesColour = Rgb{0xFF, 0xD7, 0x00};
  return choices;
}

Json Bookmarks(const std::string& path) {
  const ProgramRun json = RunProgram({"qpdf", "--json=2", "--json-key=outlines", path});
  if (json.exitCode != 0) throw std::runtime_error("qpdf --json failed: " + json.err);
  return Json::parse(json.out)["outlines"];
}

std::string PageText(const std::string& path, int page) {
  const ProgramRun run =
      RunProgram({"pdftotext", "-enc", "UTF-8", "-f", std::to_string(page), "-l", std::to_string(page), path, "-"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run.out;
}

namespace {

double Attribute(const std::string& line, const std::string& name) {
  const std::size_t at = line.find(name + "=\"");
  return at == std::string::npos ? 0 : std::stod(line.substr(at + name.size() + 2));
}

// pdftotext's XHTML escapes these in words.
std::string Unescaped(std::string text) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : entities) {
    for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
      text.replace(at, std::string(entity).size(), plain);
  }
  return text;
}

}  // namespace

std::vector<Word> PageWords(const std::string& path, int page) {
  const ProgramRun run = RunProgram(
      {"pdftotext", "-bbox", "-enc", "UTF-8", "-f", std::to_string(page), "-l", std::to_string(page), path, "-"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::vector<Word> words;
  for (std::size_t start = 0; (start = run.out.find("<word ", start)) != std::string::npos;) {
    const std::size_t close = run.out.find('>', start);
    const std::size_t end = run.out.find("</word>", close);
    if (close == std::string::npos || end == std::string::npos) break;
    const std::string tag = run.out.substr(start, close - start);
    words.push_back({Unescaped(run.out.substr(close + 1, end - close - 1)), Attribute(tag, "xMin"),
                     Attribute(tag, "yMin"), Attribute(tag, "xMax"), Attribute(tag, "yMax")});
    start = end;
  }
  return words;
}

// Debian's pypdf is the system Python's.
std::map<std::string, std::string> TextFonts(const std::string& path, int page) {
  const ProgramRun run = RunProgram(
      {"/usr/bin/python3", std::string(MWV_SOURCE_DIR) + "/tests/pdf/text_fonts.py", path, std::to_string(page)});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::map<std::string, std::string> fonts;
  for (std::size_t start = 0, end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = run.out.substr(start, end - start);
    const std::size_t tab = line.find('\t');
    if (tab != std::string::npos) fonts[line.substr(tab + 1)] = line.substr(0, tab);
  }
  return fonts;
}

Raster RenderPage(const std::string& path, int page, int dpi, bool colour) {
  const TemporaryFolder folder;
  std::vector<std::string> arguments{"pdftoppm",           "-r", std::to_string(dpi),  "-f",
                                     std::to_string(page), "-l", std::to_string(page), "-singlefile"};
  if (!colour) arguments.emplace_back("-gray");
  arguments.push_back(path);
  arguments.push_back(folder.Path("page"));
  const ProgramRun run = RunProgram(arguments);
  if (run.exitCode != 0) throw std::runtime_error("pdftoppm failed: " + run.err);
  // A binary PGM (P5) or PPM (P6) of 8-bit samples.
  const std::string image = ReadFile(folder.Path(colour ? "page.ppm" : "page.pgm"));
  Raster raster;
  raster.channels = colour ? 3 : 1;
  raster.pixelsPerPoint = dpi / 72.0;
  std::size_t at = 2;
  int fields[3] = {};
  for (int& field : fields) {
    while (at < image.size() && std::isspace(static_cast<unsigned char>(image[at]))) ++at;
    const std::size_t start = at;
    while (at < image.size() && std::isdigit(static_cast<unsigned char>(image[at]))) ++at;
    field = std::stoi(image.substr(start, at - start));
  }
  raster.width = fields[0];
  raster.height = fields[1];
  const std::size_t size = static_cast<std::size_t>(raster.width) * static_cast<std::size_t>(raster.height) *
                           static_cast<std::size_t>(raster.channels);
  if (image.compare(0, 2, colour ? "P6" : "P5") != 0 || fields[2] != 255 || image.size() < at + 1 + size) {
    throw std::runtime_error("pdftoppm wrote no 8-bit image");
  }
  raster.bytes.resize(size);
  std::memcpy(raster.bytes.data(), image.data() + at + 1, size);
  return raster;
}

namespace {

std::u32string CodePoints(const std::string& text) {
  std::u32string points;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    char32_t point = static_cast<char32_t>(length == 1 ? byte : byte & (0x7F >> length));
    for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k) {
      point =
          point << 6 | static_cast<char32_t>(static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
    }
    points.push_back(point);
    i += static_cast<std::size_t>(length);
  }
  return points;
}

// pdftotext breaks lines where the page does and wraps right-to-left runs in
// direction marks; both are left out of the comparison.
std::u32string Readable(const std::string& text) {
  std::u32string points = CodePoints(text);
  std::erase_if(points, [](char32_t c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\f' || c == 0x200C || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
  });
  return points;
}

bool IsRightToLeft(char32_t c) { return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFEFF); }

}  // namespace

bool Shows(const std::string& page, const std::string& expected) {
  const std::u32string shown = Readable(page), wanted = Readable(expected);
  if (std::none_of(wanted.begin(), wanted.end(), IsRightToLeft)) return shown.find(wanted) != std::u32string::npos;
  std::map<char32_t, int> left;
  for (char32_t c : shown) ++left[c];
  for (char32_t c : wanted) {
    if (--left[c] < 0) return false;
  }
  return true;
}


}  // namespace mwv::testing_support
