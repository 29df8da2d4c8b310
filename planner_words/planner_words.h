#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mo_catalogue.h"
#include "plural_forms.h"

namespace mwv {

// The planner's own words: what it prints that is not a date name from ICU.
// The built-in English is written here and needs no catalogue; another
// language's come from its gettext catalogue (po/), read by LoadPlannerWords.
// A word with a number or a date in it holds placeholders: {n} (a number),
// {nn} (two digits at least), {weekday}, {day}, {month}, {year}.
struct PlannerWordsView {
  std::string_view title = "Diary";      // the default title
  std::string_view toDo = "To do";       // a day page's list
  std::string_view notes = "Notes";      // a day page's notes
  std::string_view notesTab = "Notes";   // the tab to the notes index
  std::string_view notesPage = "Notes {n}";  // a notes page and its line in the index
  std::string_view notesIndex = "Notes index";           // the notes index's heading and bookmark
  std::string_view notesIndexPage = "Notes index {n}";  // its pages after the first
  std::string_view week = "W{nn}";           // a week on the pages
  std::string_view outsideDay = "{weekday} {day} {month} {year}";  // a greyed day outside the planner
  std::string_view substituteDay = "substitute day";  // a day off in place of a holiday on a rest day
  // "+{n}": what a crowded day leaves out, in each plural form.
  std::array<std::string_view, 6> more{"+{n}", "+{n}", "+{n}", "+{n}", "+{n}", "+{n}"};
  const PluralForms* plural = nullptr;  // none: English's one and other
  std::string_view catalogue;           // the catalogue's name; empty: the built-in English

  // The form of `more` for n.
  std::string_view More(unsigned long long n) const;
};

// The words of one catalogue, owned here; View() stays valid for its life.
class PlannerWords {
 public:
  PlannerWords(const PlannerWords&) = delete;
  PlannerWords& operator=(const PlannerWords&) = delete;

  const PlannerWordsView& View() const { return view_; }
  // The catalogue's name ("de", "pt_BR", "zh_TW").
  const std::string& Catalogue() const { return catalogue_; }

 private:
  PlannerWords() = default;
  friend struct PlannerWordsLoader;

  std::string catalogue_;
  std::vector<std::string> texts_;
  PluralForms plural_;
  PlannerWordsView view_;
};

struct PlannerWordsLoad {
  std::shared_ptr<const PlannerWords> words;  // none: the language has no catalogue; English words
  std::string warning;                        // a catalogue that could not be used, and why
};

// The gettext domain: share/locale/<catalogue>/LC_MESSAGES/mwvcalgen.mo.
inline constexpr std::string_view kWordsDomain = "mwvcalgen";

// The catalogues a BCP 47 tag may use, best first: "pt-BR" pt_BR then pt;
// "de-AT-u-nu-latn" de_AT then de; "zh-Hant", "zh-TW", "zh-HK" zh_TW and
// "zh", "zh-Hans", "zh-CN" zh_CN, each never the other script; "sr-Latn"
// only sr@latin. Only ASCII letters, digits and one '_' or '@' are in a
// name, so none leads out of the catalogue folder; a tag that is not one gives none.
std::vector<std::string> CatalogueNamesOf(std::string_view tag);

// The words for `tag` from the first of its catalogues in `folder` (a
// share/locale); a word a catalogue lacks, or holds in a form that does not
// fit it (an unknown placeholder, a control character, not UTF-8), is English.
PlannerWordsLoad LoadPlannerWords(std::string_view tag, const std::string& folder);

// The words a catalogue read already holds, named `catalogueName`; as LoadPlannerWords takes them.
std::shared_ptr<const PlannerWords> PlannerWordsOf(std::string catalogueName, const MoCatalogue& catalogue);

// share/locale beside the program: installed, or in the build tree, which
// mirrors it.
std::string WordsFolder();

// The catalogues `folder` has, sorted ("ar", "de", ..., "zh_TW").
std::vector<std::string> CataloguesIn(const std::string& folder);

}  // namespace mwv
