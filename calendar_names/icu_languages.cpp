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

// The language's name in itself, capitalised as the language does at the
// start of a menu item ("Français", but "polski").
std::string OwnName(const icu::Locale& locale) {
  UDisplayContext contexts[] = {UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU, UDISPCTX_DIALECT_NAMES};
  const std::unique_ptr<icu::LocaleDisplayNames> names(icu::LocaleDisplayNames::createInstance(locale, contexts, 2));
  icu::UnicodeString name;
  if (names != nullptr) names->localeDisplayName(locale, name);
  std::string text;
  name.toUTF8String(text);
  return text;
}

}  // namespace

std::vector<LanguageOffered> IcuLanguages() {
  int32_t count = 0;
  const icu::Locale* available = icu::Locale::getAvailableLocales(count);
  std::vector<LanguageOffered> languages;
  std::vector<icu::UnicodeString> sortKeys;
  for (int32_t i = 0; i < count; ++i) {
    const icu::Locale& locale = available[i];
    if (*locale.getCountry() != '\0' || *locale.getVariant() != '\0') continue;
    UErrorCode status = U_ZERO_ERROR;
    const std::string tag = locale.toLanguageTag<std::string>(status);
    if (U_FAILURE(status) || !HasIcuCalendarNames(tag)) continue;
    std::string name = OwnName(locale);
    if (name.empty()) name = tag;
    languages.push_back({tag, std::move(name)});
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

}  // namespace mwv
