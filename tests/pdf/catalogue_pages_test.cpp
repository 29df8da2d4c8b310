// Every catalogue's words read back from its planner's pages by pdftotext:
// the title, the day pages' to-do list and notes, the notes tab, index and
// page, the week labels, in the language's digits, and none of the English
// words they stand for. What the pages must show is read from the .po
// source itself, apart from the program's own reader.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "external_program.h"
#include "planner_words.h"
#include "rendered_pdf.h"
#include "word_text.h"
#include "year_walk.h"

namespace mwv {
namespace {

using testing_support::NamesOf;
using testing_support::RenderedPdf;
using testing_support::RunProgram;
using testing_support::Shows;

std::vector<std::string> Catalogues() {
  std::vector<std::string> names;
  std::stringstream list(MWV_CATALOGUES);
  for (std::string name; std::getline(list, name, ',');) names.push_back(name);
  return names;
}

std::string Unquoted(const std::string& line) {
  const std::size_t open = line.find('"'), close = line.rfind('"');
  std::string text;
  for (std::size_t i = open + 1; i < close; ++i) {
    if (line[i] == '\\' && i + 1 < close) ++i;
    text.push_back(line[i]);
  }
  return text;
}

// A .po file's translations by "context\x04id" (the first form of a plural).
std::map<std::string, std::string> PoTranslations(const std::string& catalogue) {
  std::ifstream in(std::string(MWV_PO_DIR) + "/" + catalogue + ".po");
  std::map<std::string, std::string> translations;
  std::string context, id;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("msgctxt ", 0) == 0) context = Unquoted(line) + "\x04";
    if (line.rfind("msgid ", 0) == 0) id = Unquoted(line);
    if (line.rfind("msgstr ", 0) == 0 || line.rfind("msgstr[0] ", 0) == 0) {
      translations[context + id] = Unquoted(line);
      context.clear();
    }
  }
  return translations;
}

class CataloguePages : public testing::TestWithParam<std::string> {};

TEST_P(CataloguePages, ShowTheLanguagesWordsAndNoEnglishOnes) {
  const std::string& catalogue = GetParam();
  std::string tag = catalogue;
  for (char& c : tag) c = c == '_' ? '-' : c;
  const std::map<std::string, std::string> po = PoTranslations(catalogue);
  ASSERT_FALSE(po.empty()) << catalogue;

  const PlannerWordsLoad load = LoadPlannerWords(tag, MWV_LOCALE_BUILD);
  ASSERT_TRUE(load.words) << tag << ": " << load.warning;
  EXPECT_EQ(load.words->Catalogue(), catalogue);
  CalendarNames names = NamesOf(tag.c_str());
  names.words = load.words->View();
  PlannerChoices choices = testing_support::Choices(2027);
  choices.titleText = po.at("title\x04" "Diary");
  choices.pdf.notesPages = 1;
  const RenderedPdf pdf(choices, names, nullptr, RenderedPdf::Reading::FileOnly);
  const testing_support::ProgramRun text = RunProgram({"pdftotext", pdf.Path(), "-"});
  ASSERT_EQ(text.exitCode, 0) << text.err;

  const std::vector<std::string> shown{
      RootText(choices, names),
      po.at("To do"),
      po.at("Notes"),
      po.at("tab\x04Notes"),
      WordWithNumber(po.at("Notes {n}"), 1, names),
      po.at("Notes index"),
      WordWithNumber(po.at("W{nn}"), 10, names),
      WordWithNumber(po.at("W{nn}"), 52, names),
  };
  for (const std::string& expected : shown) EXPECT_TRUE(Shows(text.out, expected)) << tag << ": " << expected;
  for (const std::string english : {"To do", "Notes", "Diary", "W10"}) {
    const bool translatedTheSame = english == po.at("Notes") || english == po.at("tab\x04Notes");
    if (!translatedTheSame) {
      EXPECT_EQ(text.out.find(english), std::string::npos) << tag << ": " << english;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCatalogue, CataloguePages, testing::ValuesIn(Catalogues()),
                         [](const testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
}  // namespace mwv
