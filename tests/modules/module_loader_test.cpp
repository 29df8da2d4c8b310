#include "module_loader.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <string>

#include "disk_files.h"
#include "needed_libraries.h"

#include "test_module.h"

namespace mwv {
namespace {

namespace fs = std::filesystem;

using testing_support::ReadFile;
using testing_support::TemporaryFolder;
using testing_support::WriteFile;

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
                        "test answers need libexample9: sudo apt-get install libexample9 (libmwv_test_missing.so "
                        "is missing)"}),
    [](const testing::TestParamInfo<RefusalCase>& row) { return row.param.name; });

// The locale a test switches to, put back when it ends.
class LocaleFor {
 public:
  explicit LocaleFor(const char* name) : previous_(std::setlocale(LC_ALL, nullptr)) {
    switched_ = std::setlocale(LC_ALL, name) != nullptr;
  }
  ~LocaleFor() { std::setlocale(LC_ALL, previous_.c_str()); }
  bool Switched() const { return switched_; }

 private:
  std::string previous_;
  bool switched_ = false;
};

// glibc words the loader's messages in the user's language; the advice must
// not hang on their wording.
TEST(Loader, NamesTheMissingLibrarysPackageUnderAGermanLocale) {
  const LocaleFor german("de_DE.UTF-8");
  ASSERT_TRUE(german.Switched()) << "needs the de_DE.UTF-8 locale (Debian's locales-all)";
  ASSERT_EQ(::dlopen("libmwv_no_such_library.so", RTLD_LAZY), nullptr);
  const std::string translated = ::dlerror();
  ASSERT_EQ(translated.find("cannot open shared object file"), std::string::npos)
      << "the loader's message is still English, so this shows nothing (needs libc-l10n): " << translated;

  const ModuleLoad load = OpenModuleFile(MWV_TEST_MODULES, FactsOfModule("needs_library"));
  EXPECT_EQ(load.interface, nullptr);
  EXPECT_EQ(load.error,
            "test answers need libexample9: sudo apt-get install libexample9 (libmwv_test_missing.so is missing)");
}

TEST(NeededLibraries, AreReadFromTheModulesOwnFile) {
  const auto needed = NeededLibraries(std::string(MWV_TEST_MODULES) + "/needs_library.so");
  ASSERT_TRUE(needed);
  EXPECT_NE(std::find(needed->begin(), needed->end(), "libmwv_test_missing.so"), needed->end());
  EXPECT_EQ(FirstMissingLibrary(*needed), "libmwv_test_missing.so");
  const auto good = NeededLibraries(std::string(MWV_TEST_MODULES) + "/good.so");
  ASSERT_TRUE(good);
  EXPECT_NE(std::find(good->begin(), good->end(), "libstdc++.so.6"), good->end());
  EXPECT_EQ(FirstMissingLibrary(*good), std::nullopt);
}

// Every cut of a real module, and a file that is no ELF at all, is read
// without reading past its end (the sanitizer build watches), and a cut
// that loses the names gives nothing rather than a wrong list.
TEST(NeededLibraries, RefuseFilesThatAreNotWhole) {
  const TemporaryFolder home("cut_modules");
  const fs::path& folder = home.Root();
  const std::string whole = ReadFile(std::string(MWV_TEST_MODULES) + "/needs_library.so");
  const auto complete = NeededLibraries(std::string(MWV_TEST_MODULES) + "/needs_library.so");
  ASSERT_TRUE(complete);
  for (std::size_t length = 0; length < whole.size(); length += 1 + length / 3) {
    WriteFile(folder / "cut.so", std::string_view(whole).substr(0, length));
    const auto read = NeededLibraries((folder / "cut.so").string());
    if (read) {
      EXPECT_EQ(*read, *complete) << "cut at " << length;
    }
  }
  WriteFile(folder / "text.so", "not a shared object\n");
  EXPECT_EQ(NeededLibraries((folder / "text.so").string()), std::nullopt);
  EXPECT_EQ(NeededLibraries((folder / "absent.so").string()), std::nullopt);
}

TEST(Loader, GivesTheInterfaceOfAModuleOfThisBuild) {
  const auto load = OpenModuleFile(MWV_TEST_MODULES, kGoodModule, "test answers", "libexample9");
  ASSERT_NE(load.interface, nullptr) << load.error;
  EXPECT_EQ(load.interface->Answer(), 42);
}

// Anyone who may change the file could run code as the user.
TEST(Loader, RefusesAModuleEveryoneMayWrite) {
  const TemporaryFolder home("writable_modules");
  const fs::path& folder = home.Root();
  fs::copy_file(fs::path(MWV_TEST_MODULES) / "good.so", folder / "good.so", fs::copy_options::overwrite_existing);
  ASSERT_EQ(::chmod((folder / "good.so").c_str(), 0757), 0);
  const ModuleLoad load = OpenModuleFile(folder, FactsOfModule("good"));
  EXPECT_EQ(load.interface, nullptr);
  EXPECT_NE(load.error.find("which every user may change, so it is not loaded"), std::string::npos) << load.error;
  ASSERT_EQ(::chmod((folder / "good.so").c_str(), 0755), 0);
  EXPECT_NE(OpenModuleFile(folder, FactsOfModule("good")).interface, nullptr);
}

TEST(Loader, RefusesAFolderOfTheModulesName) {
  const TemporaryFolder home("folder_modules");
  const fs::path& folder = home.Root();
  fs::create_directories(folder / "good.so");
  const ModuleLoad load = OpenModuleFile(folder, FactsOfModule("good"));
  EXPECT_EQ(load.interface, nullptr);
  EXPECT_NE(load.error.find("good.so, which is not a file"), std::string::npos) << load.error;
}

class Linked final : public TestModule {
 public:
  int Answer() const override { return 3; }
};

// Tests and fuzz targets link module code in; it wins over any file.
TEST(Loader, UsesAModuleLinkedIntoTheProgram) {
  static const Linked linked;
  constexpr ModuleName<TestModule> kLinkedIn{"linked_in"};
  RegisterBuiltInModule(kLinkedIn, &linked);
  const auto load = LoadModule(kLinkedIn, "test answers", "libexample9");
  ASSERT_NE(load.interface, nullptr) << load.error;
  EXPECT_EQ(load.interface->Answer(), 3);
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
