#include "module_entry.h"
#include "test_module.h"

namespace {
class Good final : public TestModule {
 public:
  int Answer() const override { return 42; }
};
const Good kGood;
}  // namespace

MWV_MODULE(kGoodModule, kGood)
