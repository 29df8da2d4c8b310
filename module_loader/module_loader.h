// module_loader/: the parts of the program that bring a heavy library (ICU,
// libical, ...) are shared-library modules, opened on first use, so a run
// that needs none of them loads none of them. The core declares each
// module's interface; the module returns it from one entry point.
//
// A new module: its interface in the core (an abstract class whose functions
// throw nothing), an entry file that implements it and ends with MWV_MODULE
// (module_entry.h), mwv_add_module() in its folder's CMakeLists.txt, its
// ModuleName beside the interface (module_name.h), and a front in the core
// that calls the typed LoadModule with that name.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "module_name.h"

namespace mwv {

// One module: its file is <folder>/<name>.so.
struct ModuleFacts {
  std::string_view name;            // "names_icu"
  std::string_view purpose;         // "names in other languages", to start a message with
  std::string_view libraryPackage;  // the Debian package of the library it brings, "libicu72"
};

struct ModuleLoad {
  const void* interface = nullptr;  // the module's interface object, when loaded
  std::string error;                // otherwise: what failed and what to install
};

// Where the running program's modules are: lib/mwvcalgen under its install
// prefix (/usr/lib/mwvcalgen), installed and in the build tree alike.
std::string ModuleFolder();

// Opens <folder>/<name>.so and checks that it was built with this program.
// Refuses a file that anyone may write to. The module stays loaded for the
// life of the process. Not cached: LoadModule is.
ModuleLoad OpenModuleFile(const std::string& folder, const ModuleFacts& wanted);

// The module's interface: one linked into this program (see
// RegisterBuiltInModule), else the file in ModuleFolder(), opened once; a
// failure is remembered too.
ModuleLoad LoadModule(const ModuleFacts& wanted);

// A module's interface, typed by its name.
// (OpenModuleFile and LoadModule for a ModuleName, below, are the one place
// that turns the loader's pointer back into the interface.)
template <class Interface>
struct TypedModuleLoad {
  const Interface* interface = nullptr;  // when loaded
  std::string error;                     // otherwise: what failed and what to install
};

template <class Interface>
TypedModuleLoad<Interface> OpenModuleFile(const std::string& folder, ModuleName<Interface> module,
                                          std::string_view purpose, std::string_view libraryPackage) {
  ModuleLoad load = OpenModuleFile(folder, ModuleFacts{module.name, purpose, libraryPackage});
  return {static_cast<const Interface*>(load.interface), std::move(load.error)};
}

template <class Interface>
TypedModuleLoad<Interface> LoadModule(ModuleName<Interface> module, std::string_view purpose,
                                      std::string_view libraryPackage) {
  ModuleLoad load = LoadModule(ModuleFacts{module.name, purpose, libraryPackage});
  return {static_cast<const Interface*>(load.interface), std::move(load.error)};
}

// Tests, benchmarks and fuzz targets link a module's code into themselves
// (so sanitizers and fuzzers see it) and register its interface here, at
// static initialisation; see module_entry.h.
bool RegisterBuiltInModule(std::string_view name, const void* interface);

template <class Interface>
bool RegisterBuiltInModule(ModuleName<Interface> module, const std::type_identity_t<Interface>* interface) {
  return RegisterBuiltInModule(module.name, static_cast<const void*>(interface));
}

}  // namespace mwv
