// The zone module: the ZoneRulesModule interface over Abseil's time zones.
#include <absl/time/time.h>

#include "module_entry.h"
#include "zone_rules.h"

namespace mwv {
namespace {

class AbseilZoneRules final : public ZoneRules {
 public:
  explicit AbseilZoneRules(absl::TimeZone zone) : zone_(zone) {}

  std::int64_t WallSeconds(std::int64_t unixSeconds) const noexcept override {
    const absl::CivilSecond wall = absl::ToCivilSecond(absl::FromUnixSeconds(unixSeconds), zone_);
    return wall - absl::CivilSecond(1970, 1, 1, 0, 0, 0);
  }

 private:
  absl::TimeZone zone_;
};

class AbseilZoneModule final : public ZoneRulesModule {
 public:
  ZoneRulesLoad Of(const PlannerTimeZone& zone) const noexcept override {
    // No exception may leave the module.
    try {
      if (zone.IsLocal()) return {std::make_unique<const AbseilZoneRules>(absl::LocalTimeZone()), {}};
      absl::TimeZone rules;
      if (!absl::LoadTimeZone(zone.Name(), &rules)) return {};
      return {std::make_unique<const AbseilZoneRules>(rules), {}};
    } catch (...) {
      return {nullptr, ModuleFailure("time zone", "reading the rules of the time zone")};
    }
  }
};

const AbseilZoneModule kModule;

}  // namespace
}  // namespace mwv

MWV_MODULE(mwv::kZoneRulesModule, mwv::kModule)
