#include "module_loader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "test_module.h"

namespace mwv {
namespace {

namespace fs = std::filesystem;

ModuleFacts FactsOfModule(std::string_view name) { return {name, "test answers", "libexample9"}; }

struct RefusalCase {
  std::string name;    // of the test
  std::string module;  // file name without .so
  std::string wanted;  // in the message
};

class RefusedModules : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedModules, GiveNoInterfaceAndSayWhatToDo) {
  const RefusalCase& c = GetParam();
  const ModuleLoad load = OpenModuleFile(MWV_TEST_MODULES, FactsOfModule(c.module));
  EXPECT_EQ(load.interface, nullptr);
  EXPECT_NE(load.error.find(c.wanted), std::string::npos) << load.error;
  EXPECT_EQ(load.error.rfind("test answers need ", 0), 0u) << load.error;
}

INSTANTIATE_TEST_SUITE_P(
    Loader, RefusedModules,
    testing::Values(RefusalCase{"AbsentFile", "absent",
                                "absent.so, which cannot be read (No such file or directory): reinstall "
                                "the mwvcalgen package: sudo apt-get install --reinstall mwvcalgen"},
                    RefusalCase{"OtherBuild", "foreign", "foreign.so, which comes from another build of the program"},
                    RefusalCase{"NoEntryPoints", "plain", "plain.so, which is not a module of this program"},
                    // The message names the library's package, not the program's.
                    RefusalCase{
                        "LibraryMissing", "needs_library",
                        "test answers need libexample9: sudo apt-get install libexample9 (libmwv_test_missing.so: "
                        "cannot open shared object file"}),
    [](const testing::TestParamInfo<RefusalCase>& row) { return row.param.name; });

TEST(Loader, GivesTheInterfaceOfAModuleOfThisBuild) {
  const ModuleLoad load = OpenModuleFile(MWV_TEST_MODULES, FactsOfModule("good"));
  ASSERT_NE(load.interface, nullptr) << load.error;
  EXPECT_EQ(static_cast<const TestModule*>(load.interface)->Answer(), 42);
}

// Anyone who may change the file could run code as the user.
TEST(Loader, RefusesAModuleEveryoneMayWrite) {
  const fs::path folder = fs::path(testing::TempDir()) / "writable_modules";
  fs::create_directories(folder);
  fs::copy_file(fs::path(MWV_TEST_MODULES) / "good.so", folder / "good.so", fs::copy_options::overwrite_existing);
  ASSERT_EQ(::chmod((folder / "good.so").c_str(), 0757), 0);
  const ModuleLoad load = OpenModuleFile(folder, FactsOfModule("good"));
  EXPECT_EQ(load.interface, nullptr);
  EXPECT_NE(load.error.find("which every user may change, so it is not loaded"), std::string::npos) << load.error;
  ASSERT_EQ(::chmod((folder / "good.so").c_str(), 0755), 0);
  EXPECT_NE(OpenModuleFile(folder, FactsOfModule("good")).interface, nullptr);
  fs::remove_all(folder);
}

TEST(Loader, RefusesAFolderOfTheModulesName) {
  const fs::path folder = fs::path(testing::TempDir()) / "folder_modules";
  fs::create_directories(folder / "good.so");
  const ModuleLoad load = OpenModuleFile(folder, FactsOfModule("good"));
  EXPECT_EQ(load.interface, nullptr);
  EXPECT_NE(load.error.find("good.so, which is not a file"), std::string::npos) << load.error;
  fs::remove_all(folder);
}

class Linked final : public TestModule {
 public:
  int Answer() const override { return 3; }
};

// Tests and fuzz targets link module code in; it wins over any file.
TEST(Loader, UsesAModuleLinkedIntoTheProgram) {
  static const Linked linked;
  RegisterBuiltInModule("linked_in", static_cast<const TestModule*>(&linked));
  const ModuleLoad load = LoadModule(FactsOfModule("linked_in"));
  ASSERT_NE(load.interface, nullptr) << load.error;
  EXPECT_EQ(static_cast<const TestModule*>(load.interface)->Answer(), 3);
}

// This test program has no lib/mwvcalgen beside it.
TEST(Loader, LooksBesideTheProgramAndRemembersAFailure) {
  const ModuleLoad first = LoadModule(FactsOfModule("not_installed"));
  EXPECT_EQ(first.interface, nullptr);
  EXPECT_NE(first.error.find(ModuleFolder() + "/not_installed.so, which cannot be read"), std::string::npos)
      << first.error;
  EXPECT_EQ(LoadModule(FactsOfModule("not_installed")).error, first.error);
}

}  // namespace
}  // namespace mwv
