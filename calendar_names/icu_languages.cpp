#include "icu_languages.h"

#include <unicode/coll.h>
#include <unicode/locdspnm.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <string>

#include "icu_calendar_names.h"

namespace mwv {
namespace {

// Names in the language of `display`, capitalised as that language does at
// the start of a menu item ("Français", but "polski").
std::unique_ptr<icu::LocaleDisplayNames> NamesIn(const icu::Locale& display) {
  UDisplayContext contexts[] = {UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU, UDISPCTX_DIALECT_NAMES};
  return std::unique_ptr<icu::LocaleDisplayNames>(icu::LocaleDisplayNames::createInstance(display, contexts, 2));
}

std::string Utf8(const icu::UnicodeString& name) {
  std::string text;
  name.toUTF8String(text);
  return text;
}

std::string NameOf(const icu::LocaleDisplayNames* names, const icu::Locale& locale) {
  icu::UnicodeString name;
  if (names != nullptr) names->localeDisplayName(locale, name);
  return Utf8(name);
}

// The language's name in itself.
std::string OwnName(const icu::Locale& locale) { return NameOf(NamesIn(locale).get(), locale); }

}  // namespace

std::vector<LanguageOffered> IcuLanguages() {
  int32_t count = 0;
  const icu::Locale* available = icu::Locale::getAvailableLocales(count);
  std::vector<LanguageOffered> languages;
  const std::unique_ptr<icu::LocaleDisplayNames> english = NamesIn(icu::Locale::getEnglish());
  const std::unique_ptr<icu::LocaleDisplayNames> desktop = NamesIn(icu::Locale::getDefault());
  for (int32_t i = 0; i < count; ++i) {
    const icu::Locale& locale = available[i];
    if (*locale.getCountry() != '\0' || *locale.getVariant() != '\0') continue;
    UErrorCode status = U_ZERO_ERROR;
    const std::string tag = locale.toLanguageTag<std::string>(status);
    if (U_FAILURE(status) || !HasIcuCalendarNames(tag)) continue;
    std::string name = OwnName(locale);
    if (name.empty()) name = tag;
    languages.push_back({tag, std::move(name), NameOf(english.get(), locale), NameOf(desktop.get(), locale)});
  }
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
  std::stable_sort(languages.begin(), languages.end(), [&collator](const LanguageOffered& a, const LanguageOffered& b) {
    if (collator == nullptr) return a.name < b.name;
    UErrorCode compared = U_ZERO_ERROR;
    return collator->compareUTF8(a.name, b.name, compared) == UCOL_LESS;
  });
  return languages;
}

std::vector<CountryNames> IcuCountryNames(std::span<const std::string> codes) {
  const std::unique_ptr<icu::LocaleDisplayNames> english = NamesIn(icu::Locale::getEnglish());
  const std::unique_ptr<icu::LocaleDisplayNames> desktop = NamesIn(icu::Locale::getDefault());
  std::vector<CountryNames> countries;
  countries.reserve(codes.size());
  for (const std::string& code : codes) {
    CountryNames country{code, {}};
    const auto add = [&country, &code](const icu::LocaleDisplayNames* names) {
      icu::UnicodeString name;
      if (names != nullptr) names->regionDisplayName(code.c_str(), name);
      std::string text = Utf8(name);
      // ICU gives the code back where it has no name.
      if (text.empty() || text == code) return;
      if (std::find(country.names.begin(), country.names.end(), text) == country.names.end()) {
        country.names.push_back(std::move(text));
      }
    };
    add(english.get());
    add(desktop.get());
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale own("und", code.c_str());
    own.addLikelySubtags(status);
    if (U_SUCCESS(status)) add(NamesIn(own).get());
    countries.push_back(std::move(country));
  }
  return countries;
}

}  // namespace mwv
