#include "language_names.h"

#include "module_loader.h"
#include "module_packages.h"

namespace mwv {

LanguageNamesResult LoadLanguageNames(std::string_view tag) {
  const ModuleLoad module = LoadModule({kLanguageNamesModule, "names in other languages", MWV_MODULE_PACKAGE_NAMES_ICU});
  if (module.interface == nullptr) return {nullptr, module.error};
  return static_cast<const LanguageNamesModule*>(module.interface)->Load(tag);
}

}  // namespace mwv
