#pragma once

#include "module_name.h"

// The interface of the loader tests' own modules.
class TestModule {
 public:
  virtual int Answer() const = 0;

 protected:
  ~TestModule() = default;
};

inline constexpr mwv::ModuleName<TestModule> kGoodModule{"good"};
inline constexpr mwv::ModuleName<TestModule> kNeedsLibraryModule{"needs_library"};
