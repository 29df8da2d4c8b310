// A module as another build of the program would have made it.
#include "test_module.h"

namespace {
class Foreign final : public TestModule {
 public:
  int Answer() const override { return 7; }
};
const Foreign kForeign;
}  // namespace

extern "C" __attribute__((visibility("default"))) const char* mwv_module_build_id() {
  return "mwvcalgen 0.9.0 000000000000000000000000";
}
extern "C" __attribute__((visibility("default"))) const void* mwv_module_interface() {
  return static_cast<const TestModule*>(&kForeign);
}
