#include "module_entry.h"
#include "test_module.h"

extern "C" int mwv_test_missing_library();

namespace {
class NeedsLibrary final : public TestModule {
 public:
  int Answer() const override { return mwv_test_missing_library(); }
};
const NeedsLibrary kNeedsLibrary;
}  // namespace

MWV_MODULE(kNeedsLibraryModule, kNeedsLibrary)
