#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar_names.h"
#include "module_name.h"

namespace mwv {

// The names of a language other than the built-in English, made by the
// names module (ICU). The views in Names() live as long as this object.
class LanguageNames {
 public:
  virtual ~LanguageNames() = default;
  virtual const CalendarNames& Names() const noexcept = 0;
};

// The same names with numbers in ASCII digits (--digits latin); `names` is kept alive.
std::shared_ptr<const LanguageNames> WithLatinDigits(std::shared_ptr<const LanguageNames> names);
// The same names with the planner's words of a catalogue; both are kept alive.
std::shared_ptr<const LanguageNames> WithPlannerWords(std::shared_ptr<const LanguageNames> names,
                                                      std::shared_ptr<const PlannerWords> words);

struct LanguageNamesResult {
  std::unique_ptr<const LanguageNames> names;  // set when the language has names
  std::string error;                           // otherwise: what is wrong, for the user
};

// A language the names module has names for.
struct LanguageOffered {
  std::string tag;      // BCP 47: "de", "sr-Latn"
  std::string name;     // in the language itself, as a list shows it: "Deutsch", "srpski (latinica)"
  std::string english;  // "German"; empty where there is none
  std::string desktop;  // in the desktop's language (ICU's default): "Allemand" on a French desktop
};

// A country's names, by which a list finds it: in English, in the desktop's
// language and in its own (the language ICU takes as the country's likeliest).
struct CountryNames {
  std::string code;                // ISO 3166: "DE"
  std::vector<std::string> names;  // "Germany", "Deutschland"; each once, none where ICU has none
};

struct LanguageList {
  std::vector<LanguageOffered> languages;  // sorted by name; empty on failure
  std::string error;                       // otherwise: what failed, for the user
};

// The built-in English names, as a list of languages shows them first.
LanguageOffered BuiltInEnglish();

// How a list shows a language: "Deutsch (de)".
std::string LanguageItemText(const LanguageOffered& language);

// The tag a language typed or picked in a list of `offered` stands for: a
// list item's text, a tag or a name, letter case aside, gives that
// language's tag; the built-in English (its tag, name or item, or nothing
// at all) gives the empty tag. Any other text is taken as a tag as typed
// ("pt-PT"), for LoadLanguageNames to judge. Blanks around it do not count.
std::string LanguageTagOfText(std::string_view text, std::span<const LanguageOffered> offered);

// What the names module offers; the loader hands out one for the process.
class LanguageNamesModule {
 public:
  // A BCP 47 tag ("de", "pt-BR"); any bytes.
  virtual LanguageNamesResult Load(std::string_view tag) const noexcept = 0;
  // Every language, without regional variants, whose names Load gives.
  virtual LanguageList Languages() const noexcept = 0;
  // The names of the countries of `codes`, code by code.
  virtual std::vector<CountryNames> Countries(std::span<const std::string> codes) const noexcept = 0;

 protected:
  ~LanguageNamesModule() = default;
};

// The module's name and interface, for MWV_MODULE and the loader.
inline constexpr ModuleName<LanguageNamesModule> kLanguageNamesModule{"names_icu"};

// The names of the language tagged `tag`, from the names module, which is
// opened on the first call. When the module or ICU is missing, the error says
// which package to install.
LanguageNamesResult LoadLanguageNames(std::string_view tag);

// The languages the names module offers, asked of it once (the module opened
// then) and kept for the process; a failure is asked again at the next call.
const LanguageList& OfferedLanguages();

// The names of the countries of `codes` (ISO 3166), from the names module;
// none when it cannot be opened.
std::vector<CountryNames> CountryNamesOf(std::span<const std::string> codes);

}  // namespace mwv
