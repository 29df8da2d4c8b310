#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "calendar_names.h"

namespace mwv {

// The names of a language other than the built-in English, made by the
// names module (ICU). The views in Names() live as long as this object.
class LanguageNames {
 public:
  virtual ~LanguageNames() = default;
  virtual const CalendarNames& Names() const noexcept = 0;
};

struct LanguageNamesResult {
  std::unique_ptr<const LanguageNames> names;  // set when the language has names
  std::string error;                           // otherwise: what is wrong, for the user
};

// What the names module offers; the loader hands out one for the process.
class LanguageNamesModule {
 public:
  // A BCP 47 tag ("de", "pt-BR"); any bytes.
  virtual LanguageNamesResult Load(std::string_view tag) const noexcept = 0;

 protected:
  ~LanguageNamesModule() = default;
};

// The module's file name, for MWV_MODULE and the loader.
inline constexpr std::string_view kLanguageNamesModule = "names_icu";

// The names of the language tagged `tag`, from the names module, which is
// opened on the first call. When the module or ICU is missing, the error says
// which package to install.
LanguageNamesResult LoadLanguageNames(std::string_view tag);

}  // namespace mwv
