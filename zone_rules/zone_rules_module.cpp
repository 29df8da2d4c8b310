// The zone module: the ZoneRulesModule interface over Abseil's time zones.
#include <absl/time/time.h>

#include <new>

#include "module_entry.h"
#include "zone_rules.h"

namespace mwv {
namespace {

class AbseilZoneRules final : public ZoneRules {
 public:
  explicit AbseilZoneRules(absl::TimeZone zone) : zone_(zone) {}

  std::int64_t WallSeconds(std::int64_t unixSeconds) const override {
    const absl::CivilSecond wall = absl::ToCivilSecond(absl::FromUnixSeconds(unixSeconds), zone_);
    return wall - absl::CivilSecond(1970, 1, 1, 0, 0, 0);
  }

 private:
  absl::TimeZone zone_;
};

class AbseilZoneModule final : public ZoneRulesModule {
 public:
  std::unique_ptr<const ZoneRules> Of(const PlannerTimeZone& zone) const override {
    // No exception may cross into the program.
    try {
      if (zone.IsLocal()) return std::make_unique<const AbseilZoneRules>(absl::LocalTimeZone());
      absl::TimeZone rules;
      if (!absl::LoadTimeZone(zone.Name(), &rules)) return nullptr;
      return std::make_unique<const AbseilZoneRules>(rules);
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
  }
};

const AbseilZoneModule kModule;

}  // namespace
}  // namespace mwv

MWV_MODULE(mwv::kZoneRulesModule, mwv::ZoneRulesModule, mwv::kModule)
