#pragma once

// The interface of the loader tests' own modules.
class TestModule {
 public:
  virtual int Answer() const = 0;

 protected:
  ~TestModule() = default;
};
