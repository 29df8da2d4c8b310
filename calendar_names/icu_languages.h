#pragma once

#include <span>
#include <string>
#include <vector>

#include "language_names.h"

namespace mwv {

// Every language ICU has month and weekday names for (HasIcuCalendarNames), with its script where ICU keeps several
// ("sr-Latn") but no regional variants; each named in itself as a menu shows it, sorted by that name in the root
// collation, and named in English and in the language of ICU's default locale too.
std::vector<LanguageOffered> IcuLanguages();

// The countries of ISO 3166 codes named in English, in ICU's default locale's
// language and in the country's likeliest language.
std::vector<CountryNames> IcuCountryNames(std::span<const std::string> codes);

}  // namespace mwv
