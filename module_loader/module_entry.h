// The one file a module includes to offer its interface. In the module's
// shared library MWV_MODULE defines the two C entry points the loader looks
// up; built with MWV_BUILTIN_MODULE (linked into a test or fuzz target) it
// registers the interface with the loader instead.
#pragma once

#include <exception>
#include <new>
#include <string>
#include <string_view>

#include "module_build_id.h"
#include "module_loader.h"

namespace mwv {

// What an entry point says of the exception that reached its catch (...):
// the module, what it was doing ("reading the file") and the exception's own
// words, for an error value. Call it only inside a catch block. Empty when even the message
// cannot be made.
inline std::string ModuleFailure(std::string_view module, std::string_view task) noexcept {
  try {
    std::string what = "an exception of unknown type";
    try {
      throw;
    } catch (const std::bad_alloc&) {
      return "the " + std::string(module) + " module ran out of memory while " + std::string(task);
    } catch (const std::exception& exception) {
      what = exception.what();
    } catch (...) {
    }
    return "the " + std::string(module) + " module failed while " + std::string(task) + ": " + what;
  } catch (...) {
    return {};
  }
}

}  // namespace mwv

#define MWV_MODULE_CONCAT_(a, b) a##b
#define MWV_MODULE_CONCAT(a, b) MWV_MODULE_CONCAT_(a, b)

// MWV_MODULE(module, object): `module` is the module's ModuleName constant,
// `object` the interface it offers, of the type that name carries.
#ifdef MWV_BUILTIN_MODULE
#define MWV_MODULE(module, object)                                                                               \
  namespace {                                                                                                    \
  [[maybe_unused]] const bool MWV_MODULE_CONCAT(mwvModuleRegistered, __LINE__) =                                 \
      ::mwv::RegisterBuiltInModule(module, static_cast<const ::mwv::InterfaceOf<decltype(module)>*>(&(object))); \
  }
#else
// The identity is a plain C string so that a module of any other build can
// be asked for it safely; the interface is only touched once it matches.
#define MWV_MODULE(module, object)                                                                                    \
  extern "C" __attribute__((visibility("default"))) const char* mwv_module_build_id() { return MWV_MODULE_BUILD_ID; } \
  extern "C" __attribute__((visibility("default"))) const void* mwv_module_interface() {                              \
    return static_cast<const ::mwv::InterfaceOf<decltype(module)>*>(&(object));                                       \
  }
#endif
