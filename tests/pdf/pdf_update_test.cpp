// The incremental update on cairo's file: reading cairo's layout, refusing any
// other, and the update itself read back by qpdf.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "drawn_file.h"
#include "external_program.h"
#include "incremental_update.h"
#include "text_encoding.h"

namespace mwv::pdf {
namespace {

using testing_support::RunProgram;
using Json = nlohmann::json;

// A file laid out as cairo writes it: objects, a classic table, a trailer.
struct CairoShapedFile {
  std::string header = "%PDF-1.5\n";
  std::map<int, std::string> objects{
      {1, "<< /Type /Pages /Kids [ 2 0 R 3 0 R ] /Count 2 >>"},
      {2,
       "<< /Type /Page % 1\n   /Parent 1 0 R\n   /MediaBox [ 0 0 200 300 ]\n   /Contents 7 0 R\n"
       "   /Resources 4 0 R\n>>"},
      {3,
       "<< /Type /Page % 2\n   /Parent 1 0 R\n   /MediaBox [ 0 0 200 400.5 ]\n   /Contents 7 0 R\n"
       "   /Resources 4 0 R\n>>"},
      {4, "<<\n   /ExtGState << /a0 << /CA 1 >> >>\n   /XObject << /x8 8 0 R /x8 8 0 R >>\n>>"},
      {5, "<< /Type /Catalog\n   /Pages 1 0 R\n>>"},
      {6, "<< /Producer (cairo (1.16))\n>>"},
      {7, "<< /Length 16 >>\nstream\n0 0 m 10 10 l S\nendstream"},
      {8, "<< /Type /XObject /Subtype /Form /BBox [ 0 0 10 10 ] /Length 0 >>\nstream\n\nendstream"},
  };
  std::string trailerKeys;
  int size = 9;

  std::string Bytes(std::size_t* xref = nullptr) const {
    std::string out = header;
    std::vector<std::size_t> offsets;
    for (const auto& [number, body] : objects) {
      offsets.push_back(out.size());
      out += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
    }
    const std::size_t table = out.size();
    if (xref) *xref = table;
    out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    char entry[32];
    for (const std::size_t offset : offsets) {
      std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
      out += entry;
    }
    out += "trailer\n<< /Size " + std::to_string(size) + "\n   /Root 5 0 R\n   /Info 6 0 R\n" + trailerKeys +
           ">>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n";
    return out;
  }
};

void Replace(std::string& text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

TEST(DrawnFile, ReadsPagesInTreeOrderWithHeightsAndResources) {
  std::size_t xref = 0;
  const std::string bytes = CairoShapedFile().Bytes(&xref);
  std::string error;
  const std::optional<DrawnFile> file = ReadDrawnFile(bytes, error);
  ASSERT_TRUE(file) << error;
  EXPECT_EQ(file->size, 9);
  EXPECT_EQ(file->xrefOffset, xref);
  EXPECT_EQ(file->minorVersion, 5);
  EXPECT_EQ(file->catalog.number, 5);
  EXPECT_EQ(file->pageTree, 1);
  EXPECT_EQ(file->info, 6);
  ASSERT_EQ(file->pages.size(), 2u);
  EXPECT_EQ(file->pages[0].number, 2);
  EXPECT_EQ(file->pages[1].number, 3);
  EXPECT_DOUBLE_EQ(file->pages[0].height, 300);
  EXPECT_DOUBLE_EQ(file->pages[1].height, 400.5);
  EXPECT_EQ(file->pages[1].resources.number, 4);
  EXPECT_EQ(file->pages[0].dictionary.substr(0, 18), "<< /Type /Page % 1");
  EXPECT_EQ(file->catalog.dictionary.back(), '>');
}

TEST(DrawnFile, RefusesWhatCairoDoesNotWrite) {
  struct Case {
    const char* name;
    std::function<void(CairoShapedFile&)> change;
    std::function<void(std::string&)> damage;
    const char* reason;
  };
  const std::vector<Case> cases{
      {"no header", [](CairoShapedFile& f) { f.header = "PDF\n"; }, nullptr, "no PDF header"},
      {"startxref past the end", nullptr, [](std::string& b) { Replace(b, "startxref\n", "startxref\n9"); },
       "points outside"},
      {"startxref at no table", nullptr,
       [](std::string& b) { b.replace(b.rfind("startxref"), std::string::npos, "startxref\n0\n%%EOF\n"); },
       "does not point at a table"},
      {"table cut short", nullptr, [](std::string& b) { Replace(b, "xref\n0 9", "xref\n0 99"); }, "cut table"},
      {"damaged entry", nullptr, [](std::string& b) { Replace(b, " 00000 n \n", " 00000 x \n"); },
       "damaged table entry"},
      {"size unlike the table", [](CairoShapedFile& f) { f.size = 12; }, nullptr, "/Size"},
      {"an earlier update", [](CairoShapedFile& f) { f.trailerKeys = "   /Prev 9\n"; }, nullptr, "an update"},
      {"object not where the table says", nullptr, [](std::string& b) { Replace(b, "\n5 0 obj", "\n6 0 obj"); },
       "object 5 is not where"},
      {"catalog not a dictionary", [](CairoShapedFile& f) { f.objects[5] = "[ 1 0 R ]"; }, nullptr,
       "object 5 is not a dictionary"},
      {"catalog without pages", [](CairoShapedFile& f) { f.objects[5] = "<< /Type /Catalog >>"; }, nullptr,
       "without /Pages"},
      {"kids not references", [](CairoShapedFile& f) { f.objects[1] = "<< /Type /Pages /Kids [ 2 0 R (x) ] >>"; },
       nullptr, "other than references"},
      {"kid outside the table", [](CairoShapedFile& f) { f.objects[1] = "<< /Type /Pages /Kids [ 40 0 R ] >>"; },
       nullptr, "object 40 is not in the table"},
      {"nested page tree", [](CairoShapedFile& f) { f.objects[2] = "<< /Type /Pages /Kids [ 3 0 R ] >>"; }, nullptr,
       "more than one level"},
      {"page without media box", [](CairoShapedFile& f) { f.objects[3] = "<< /Type /Page /Parent 1 0 R >>"; }, nullptr,
       "without its /MediaBox"},
      {"media box of three numbers",
       [](CairoShapedFile& f) { f.objects[3] = "<< /Type /Page /MediaBox [ 0 0 10 ] >>"; }, nullptr, "four numbers"},
  };
  for (const Case& c : cases) {
    CairoShapedFile file;
    if (c.change) c.change(file);
    std::string bytes = file.Bytes();
    if (c.damage) c.damage(bytes);
    std::string error;
    EXPECT_FALSE(ReadDrawnFile(bytes, error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
}

TEST(DrawnFile, RefusesEveryCutShortFileWithoutReadingPastIt) {
  const std::string bytes = CairoShapedFile().Bytes();
  for (std::size_t length = 0; length + 1 < bytes.size(); ++length) {
    // A copy of its own, so a sanitizer sees any read past the end.
    const std::string cut = bytes.substr(0, length);
    std::string error;
    EXPECT_FALSE(ReadDrawnFile(cut, error)) << length;
  }
}

TEST(TextString, WritesAsciiLiterallyAndTheRestAsUtf16) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"2027-08-06", "(2027-08-06)"},
      {"a (b) \\c", "(a \\(b\\) \\\\c)"},
      {"", "()"},
      {"\xC3\xA9t\xC3\xA9", "<FEFF00E9007400E9>"},
      {"\xD7\xA9", "<FEFF05E9>"},
      {"\xF0\x9F\x93\x85", "<FEFFD83DDCC5>"},  // outside the basic plane: a surrogate pair
      {"tab\there", "<FEFF00740061006200090068006500720065>"},
      // One U+FFFD for each byte that starts no character, as the other formats write.
      {"\xE6\x97", "<FEFFFFFDFFFD>"},               // cut short
      {"\xC0\xAF", "<FEFFFFFDFFFD>"},               // overlong
      {"\xED\xA0\x80!", "<FEFFFFFDFFFDFFFD0021>"},  // a surrogate's own code
  };
  for (const auto& [utf8, expected] : cases) EXPECT_EQ(TextString(utf8), expected) << utf8;
}

TEST(RepeatedResourceNames, AreDroppedAndEverythingElseKept) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
      {"<< /XObject << /x8 8 0 R /x8 8 0 R /x9 9 0 R >> >>", "<< /XObject << /x8 8 0 R /x9 9 0 R >> >>"},
      {"<< /Font << /f-0 6 0 R >> /Pattern << /p1 10 0 R /p1 10 0 R >> >>",
       "<< /Font << /f-0 6 0 R >> /Pattern << /p1 10 0 R >> >>"},
      {"<< /XObject << /x8 8 0 R /x9 9 0 R >> >>", std::nullopt},
      {"<< /ExtGState << /a0 << /CA 1 >> /a0 << /CA 1 >> >> >>", std::nullopt},
      {"<< /ProcSet [ /PDF ] >>", std::nullopt},
  };
  for (const auto& [resources, expected] : cases) EXPECT_EQ(WithoutRepeatedNames(resources), expected) << resources;
}

TEST(IncrementalUpdate, QpdfReadsTheReplacedAndAddedObjectsCleanly) {
  const std::string drawn = CairoShapedFile().Bytes();
  std::string error;
  const std::optional<DrawnFile> file = ReadDrawnFile(drawn, error);
  ASSERT_TRUE(file) << error;

  IncrementalUpdate update(file->size);
  // More objects than one object stream holds.
  std::string annots = " /Annots [";
  for (int i = 0; i < 150; ++i) {
    const int annot = update.Reserve();
    annots += ' ' + std::to_string(annot) + " 0 R";
    update.Set(annot, "<< /Type /Annot /Subtype /Link /Rect [0 0 30 30] /Dest [3 0 R /Fit] >>");
  }
  const std::string& page = file->pages[0].dictionary;
  update.Set(2, page.substr(0, page.size() - 2) + annots + " ] >>");
  update.Set(4, *WithoutRepeatedNames(file->pages[0].resources.dictionary));
  const int info = update.Reserve();
  update.Set(info, "<< /Title " + TextString("\xD7\xA9 year") + " >>");
  std::string pdf = drawn;
  ASSERT_EQ(update.AppendTo(pdf, file->xrefOffset, file->catalog.number, info), std::nullopt);
  EXPECT_EQ(pdf.substr(0, drawn.size()), drawn) << "the update must only append";

  testing_support::TemporaryFolder folder;
  const std::string path = folder.Path("updated.pdf");
  testing_support::WriteFile(path, pdf);
  const auto check = RunProgram({"qpdf", "--check", path});
  EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
  EXPECT_EQ(check.err, "");
  const auto json = RunProgram({"qpdf", "--json=2", "--json-key=qpdf", path});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const Json objects = Json::parse(json.out)["qpdf"][1];
  const Json& firstPage = objects["obj:2 0 R"]["value"];
  ASSERT_EQ(firstPage["/Annots"].size(), 150u);
  EXPECT_EQ(objects["obj:" + firstPage["/Annots"][149].get<std::string>()]["value"]["/Dest"][0], "3 0 R");
  EXPECT_EQ(objects["obj:4 0 R"]["value"]["/XObject"].size(), 1u);
  EXPECT_EQ(objects["trailer"]["value"]["/Root"], "5 0 R");
  EXPECT_EQ(objects["obj:" + objects["trailer"]["value"]["/Info"].get<std::string>()]["value"]["/Title"],
            "u:\xD7\xA9 year");
}

TEST(IncrementalUpdate, RefusesAnObjectWrittenTwice) {
  std::string pdf = CairoShapedFile().Bytes();
  IncrementalUpdate update(9);
  update.Set(5, "<< /Type /Catalog /Pages 1 0 R >>");
  update.Set(5, "<< /Type /Catalog /Pages 1 0 R >>");
  const std::optional<std::string> failure = update.AppendTo(pdf, 0, 5, 6);
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->find("object 5 written twice"), std::string::npos);
}

}  // namespace
}  // namespace mwv::pdf
