// The names module: the LanguageNamesModule interface over ICU.
#include "icu_calendar_names.h"
#include "icu_languages.h"
#include "language_names.h"
#include "module_entry.h"

namespace mwv {
namespace {

class IcuLanguageNames final : public LanguageNames {
 public:
  explicit IcuLanguageNames(IcuCalendarNames names) : names_(std::move(names)) {}
  const CalendarNames& Names() const noexcept override { return names_.Names(); }

 private:
  IcuCalendarNames names_;
};

class IcuNamesModule final : public LanguageNamesModule {
 public:
  LanguageNamesResult Load(std::string_view tag) const noexcept override {
    // No exception may leave the module.
    try {
      IcuNamesResult loaded = LoadIcuCalendarNames(tag);
      if (!loaded.names) return {nullptr, std::move(loaded.error)};
      return {std::make_unique<const IcuLanguageNames>(std::move(*loaded.names)), {}};
    } catch (...) {
      return {nullptr, ModuleFailure("names", "making the names of the language")};
    }
  }

  LanguageList Languages() const noexcept override {
    try {
      return {IcuLanguages(), {}};
    } catch (...) {
      return {{}, ModuleFailure("names", "listing the languages")};
    }
  }

  std::vector<CountryNames> Countries(std::span<const std::string> codes) const noexcept override {
    try {
      return IcuCountryNames(codes);
    } catch (...) {
      return {};
    }
  }
};

const IcuNamesModule kModule;

}  // namespace
}  // namespace mwv

MWV_MODULE(mwv::kLanguageNamesModule, mwv::kModule)
