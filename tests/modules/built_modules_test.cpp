// The build's own modules open from the build tree, as the programs open them,
// and each gives a working interface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "icalendar_reader.h"
#include "language_names.h"
#include "module_loader.h"
#include "pdf_planner.h"
#include "special_dates.h"

namespace mwv {
namespace {

const void* Open(std::string_view name) {
  const ModuleLoad load = OpenModuleFile(MWV_BUILD_MODULES, {name, "the test", "none"});
  EXPECT_EQ(load.error, "");
  return load.interface;
}

TEST(BuiltModules, NamesGiveAnotherLanguage) {
  const auto* module = static_cast<const LanguageNamesModule*>(Open(kLanguageNamesModule));
  ASSERT_NE(module, nullptr);
  const LanguageNamesResult german = module->Load("de");
  ASSERT_NE(german.names, nullptr) << german.error;
  EXPECT_EQ(german.names->Names().monthAlone[3], "März");
  EXPECT_NE(module->Load("xx").error, "");
}

TEST(BuiltModules, ICalendarReadsAnEventInThePlannersZone) {
  const auto* module = static_cast<const ICalendarReader*>(Open(kICalendarModule));
  ASSERT_NE(module, nullptr);
  const PlannerTimeZone kiritimati = *PlannerTimeZone::Named("Pacific/Kiritimati");  // UTC+14
  EXPECT_TRUE(module->KnowsZone(kiritimati));
  EXPECT_FALSE(module->KnowsZone(*PlannerTimeZone::Named("Europe/Atlantis")));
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
  ASSERT_EQ(dates.On(2027, 8, 6).size(), 1u) << "20:00 UTC is the next day in the planner's zone";
  EXPECT_EQ(dates.On(2027, 8, 6)[0]->text, "Harvest party");
  EXPECT_TRUE(warnings.empty());
}

TEST(BuiltModules, PdfMakesARenderer) {
  const auto* module = static_cast<const PdfRendererModule*>(Open(kPdfRendererModule));
  ASSERT_NE(module, nullptr);
  const PdfRendererLoad load = module->Make();
  EXPECT_NE(load.renderer, nullptr) << load.error;
}

}  // namespace
}  // namespace mwv
