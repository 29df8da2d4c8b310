#pragma once

#include <vector>

#include "language_names.h"

namespace mwv {

// Every language ICU has month and weekday names for (HasIcuCalendarNames), with its script where ICU keeps several
// ("sr-Latn") but no regional variants; each named in itself as a menu shows it, sorted by that name in the root
// collation.
std::vector<LanguageOffered> IcuLanguages();

}  // namespace mwv
