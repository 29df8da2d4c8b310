// The one file a module includes to offer its interface. In the module's
// shared library MWV_MODULE defines the two C entry points the loader looks
// up; built with MWV_BUILTIN_MODULE (linked into a test or fuzz target) it
// registers the interface with the loader instead.
#pragma once

#include "module_build_id.h"
#include "module_loader.h"

#define MWV_MODULE_CONCAT_(a, b) a##b
#define MWV_MODULE_CONCAT(a, b) MWV_MODULE_CONCAT_(a, b)

#ifdef MWV_BUILTIN_MODULE
#define MWV_MODULE(name, Interface, object)                                         \
  namespace {                                                                       \
  [[maybe_unused]] const bool MWV_MODULE_CONCAT(mwvModuleRegistered, __LINE__) =    \
      ::mwv::RegisterBuiltInModule(name, static_cast<const Interface*>(&(object))); \
  }
#else
// The identity is a plain C string so that a module of any other build can
// be asked for it safely; the interface is only touched once it matches.
#define MWV_MODULE(name, Interface, object)                                                                           \
  extern "C" __attribute__((visibility("default"))) const char* mwv_module_build_id() { return MWV_MODULE_BUILD_ID; } \
  extern "C" __attribute__((visibility("default"))) const void* mwv_module_interface() {                              \
    return static_cast<const Interface*>(&(object));                                                                  \
  }
#endif
