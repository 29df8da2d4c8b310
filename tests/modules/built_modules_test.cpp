// The build's own modules open from the build tree, as the programs open them,
// and each gives a working interface.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "icalendar_reader.h"
#include "language_names.h"
#include "module_loader.h"
#include "pdf_planner.h"
#include "special_dates.h"
#include "zone_rules.h"

namespace mwv {
namespace {

template <class Interface>
const Interface* Open(ModuleName<Interface> module) {
  const auto load = OpenModuleFile(MWV_BUILD_MODULES, module, "the test", "none");
  EXPECT_EQ(load.error, "");
  return load.interface;
}

TEST(BuiltModules, NamesGiveAnotherLanguage) {
  const auto* module = Open(kLanguageNamesModule);
  ASSERT_NE(module, nullptr);
  const LanguageNamesResult german = module->Load("de");
  ASSERT_NE(german.names, nullptr) << german.error;
  EXPECT_EQ(german.names->Names().monthAlone[3], "März");
  EXPECT_NE(module->Load("xx").error, "");
}

TEST(BuiltModules, ZoneRulesKnowTheSystemsZones) {
  const auto* module = Open(kZoneRulesModule);
  ASSERT_NE(module, nullptr);
  const ZoneRulesLoad kiritimati = module->Of(*PlannerTimeZone::Named("Pacific/Kiritimati"));
  ASSERT_NE(kiritimati.rules, nullptr) << kiritimati.error;
  const std::int64_t newYear2027 = 1'798'761'600;  // 2027-01-01 00:00 UTC
  EXPECT_EQ(kiritimati.rules->WallSeconds(newYear2027) - newYear2027, 14 * 3600);
  // An unknown zone is no failure of the module: the front names the zone.
  const ZoneRulesLoad atlantis = module->Of(*PlannerTimeZone::Named("Europe/Atlantis"));
  EXPECT_EQ(atlantis.rules, nullptr);
  EXPECT_EQ(atlantis.error, "");
}

// The planner's zone from the zone module in the build tree, as the program
// hands it to the iCalendar module.
class BuiltZoneRules final : public PlannerZoneRules {
 public:
  explicit BuiltZoneRules(const PlannerTimeZone& zone) {
    if (const auto* module = Open(kZoneRulesModule)) rules_ = module->Of(zone).rules;
  }
  const ZoneRules* Rules(std::string& error) const noexcept override {
    if (!rules_) error = "no zone module";
    return rules_.get();
  }

 private:
  std::unique_ptr<const ZoneRules> rules_;
};

TEST(BuiltModules, ICalendarReadsAnEventInThePlannersZone) {
  const auto* module = Open(kICalendarModule);
  ASSERT_NE(module, nullptr);
  BuiltZoneRules kiritimati(*PlannerTimeZone::Named("Pacific/Kiritimati"));  // UTC+14
  SpecialDatesBuilder builder(PlannerSpan{2027, 1});
  const std::uint32_t file = builder.AddFile("party.ics");
  std::vector<std::string> warnings;
  const std::optional<std::string> error = module->Read(
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VEVENT\r\nUID:1@test\r\n"
      "DTSTAMP:20270101T000000Z\r\nDTSTART:20270805T200000Z\r\nSUMMARY:Harvest party\r\nEND:VEVENT\r\n"
      "END:VCALENDAR\r\n",
      file, builder, kiritimati, warnings);
  ASSERT_FALSE(error) << *error;
  const SpecialDates dates = std::move(builder).Build();
  ASSERT_EQ(dates.On(CivilDate{2027, 8, 6}).size(), 1u) << "20:00 UTC is the next day in the planner's zone";
  EXPECT_EQ(dates.On(CivilDate{2027, 8, 6})[0].event->text, "Harvest party");
  EXPECT_TRUE(warnings.empty());
}

TEST(BuiltModules, PdfMakesARenderer) {
  const auto* module = Open(kPdfRendererModule);
  ASSERT_NE(module, nullptr);
  const PdfRendererLoad load = module->Make();
  EXPECT_NE(load.renderer, nullptr) << load.error;
}

}  // namespace
}  // namespace mwv
