#include "language_names.h"

#include <optional>
#include <utility>

#include "ascii_text.h"
#include "utf8_text.h"

#include "module_loader.h"
#include "module_packages.h"

namespace mwv {
namespace {

TypedModuleLoad<LanguageNamesModule> NamesModule() {
  return LoadModule(kLanguageNamesModule, "names in other languages", MWV_MODULE_PACKAGE_NAMES_ICU);
}

// A language's names with some of their parts replaced.
class AdjustedNames final : public LanguageNames {
 public:
  explicit AdjustedNames(std::shared_ptr<const LanguageNames> base, std::shared_ptr<const PlannerWords> words = nullptr)
      : base_(std::move(base)), words_(std::move(words)), names_(base_->Names()) {
    if (words_) names_.words = words_->View();
  }
  CalendarNames& Adjust() { return names_; }
  const CalendarNames& Names() const noexcept override { return names_; }

 private:
  std::shared_ptr<const LanguageNames> base_;  // own the texts names_ points into
  std::shared_ptr<const PlannerWords> words_;
  CalendarNames names_;
};

}  // namespace

std::shared_ptr<const LanguageNames> WithLatinDigits(std::shared_ptr<const LanguageNames> names) {
  if (!names) return names;
  auto adjusted = std::make_shared<AdjustedNames>(std::move(names));
  adjusted->Adjust().digits = kLatinDigits;
  return adjusted;
}

std::shared_ptr<const LanguageNames> WithPlannerWords(std::shared_ptr<const LanguageNames> names,
                                                      std::shared_ptr<const PlannerWords> words) {
  if (!names || !words) return names;
  return std::make_shared<const AdjustedNames>(std::move(names), std::move(words));
}

LanguageNamesResult LoadLanguageNames(std::string_view tag) {
  const auto module = NamesModule();
  if (module.interface == nullptr) return {nullptr, module.error};
  return module.interface->Load(tag);
}

LanguageOffered BuiltInEnglish() { return {"en", "English", "English", {}}; }

std::string LanguageItemText(const LanguageOffered& language) { return language.name + " (" + language.tag + ")"; }

std::string LanguageTagOfText(std::string_view text, std::span<const LanguageOffered> offered) {
  text = TrimBlanks(text);
  const LanguageOffered english = BuiltInEnglish();
  const auto tagOf = [&english](const LanguageOffered& language) {
    return EqualsIgnoringAsciiCase(language.tag, english.tag) ? std::string() : language.tag;
  };
  // Items first, then tags, then names: one language's name may be spelled
  // as another's tag.
  using Key = std::string (*)(const LanguageOffered&);
  constexpr Key keys[] = {[](const LanguageOffered& language) { return LanguageItemText(language); },
                          [](const LanguageOffered& language) { return language.tag; },
                          [](const LanguageOffered& language) { return language.name; }};
  for (const Key key : keys) {
    if (EqualsIgnoringAsciiCase(text, key(english))) return {};
    for (const LanguageOffered& language : offered) {
      if (EqualsIgnoringAsciiCase(text, key(language))) return tagOf(language);
    }
  }
  return std::string(text);
}

const LanguageList& OfferedLanguages() {
  static std::optional<LanguageList> offered;
  if (!offered || offered->languages.empty()) {
    const auto module = NamesModule();
    offered = module.interface == nullptr ? LanguageList{{}, module.error} : module.interface->Languages();
  }
  return *offered;
}

std::vector<CountryNames> CountryNamesOf(std::span<const std::string> codes) {
  const auto module = NamesModule();
  if (module.interface == nullptr) return {};
  return module.interface->Countries(codes);
}

}  // namespace mwv
