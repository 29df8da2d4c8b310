// The planner's zone as one value: its name, and its rules read once for it
// and every copy, from the zone module or from whoever read them first.
#include "planner_time_zone.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "zone_rules.h"

namespace mwv {
namespace {

// Wall-clock time a fixed number of hours from UTC, whatever the zone's name.
class FixedOffsetRules final : public ZoneRules {
 public:
  explicit FixedOffsetRules(int hours) : hours_(hours) {}
  std::int64_t WallSeconds(std::int64_t unixSeconds) const noexcept override { return unixSeconds + hours_ * 3600; }

 private:
  int hours_;
};

TEST(PlannerTimeZone, CopiesShareTheRulesReadOnce) {
  PlannerTimeZone berlin = *PlannerTimeZone::Named("Europe/Berlin");
  PlannerTimeZone copy = berlin;
  std::string error;
  const ZoneRules* rules = copy.Rules(error);
  ASSERT_NE(rules, nullptr) << error;
  EXPECT_EQ(berlin.Rules(error), rules) << "read for the copy, not again for the zone it was copied from";
  EXPECT_EQ(copy.Rules(error), rules);
  // 2027-07-01 12:00 UTC is 14:00 in Berlin's summer.
  EXPECT_EQ(rules->WallSeconds(1814443200) - 1814443200, 2 * 3600);
  EXPECT_EQ(berlin.Name(), "Europe/Berlin");
}

TEST(PlannerTimeZone, RulesReadElsewhereStandForTheModulesInEveryCopy) {
  PlannerTimeZone zone = *PlannerTimeZone::Named("Europe/Berlin");
  PlannerTimeZone before = zone;
  zone.SetRules({std::make_unique<FixedOffsetRules>(-12), {}});
  PlannerTimeZone after = zone;
  std::string error;
  for (PlannerTimeZone* each : {&zone, &before, &after}) {
    const ZoneRules* rules = each->Rules(error);
    ASSERT_NE(rules, nullptr) << error;
    EXPECT_EQ(rules->WallSeconds(0), -12 * 3600);
  }
}

TEST(PlannerTimeZone, AZoneTheSystemDoesNotKnowHasNoRulesAndSaysSo) {
  PlannerTimeZone atlantis = *PlannerTimeZone::Named("Europe/Atlantis");
  std::string error;
  EXPECT_EQ(atlantis.Rules(error), nullptr);
  EXPECT_EQ(error, UnknownZone("Europe/Atlantis"));
  // A lookup that found nothing and said nothing says the same.
  PlannerTimeZone mars = *PlannerTimeZone::Named("Mars/Olympus_Mons");
  mars.SetRules({});
  error.clear();
  EXPECT_EQ(mars.Rules(error), nullptr);
  EXPECT_EQ(error, UnknownZone("Mars/Olympus_Mons"));
}

}  // namespace
}  // namespace mwv
