// The window program's own options: --help and --version answered before any
// display is needed, Qt's options left to Qt, anything else refused.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "command_line.h"

namespace {

enum class Stage { BeforeApplication, AfterApplication };

struct CommandLineCase {
  std::string name;
  Stage stage;
  QStringList arguments;  // after the program name
  std::optional<int> exitCode;
  QString output;  // standard output contains it
  QString error;   // standard error contains it
};

void PrintTo(const CommandLineCase& c, std::ostream* out) { *out << c.name; }

class WindowCommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(WindowCommandLineTest, Reads) {
  const CommandLineCase& c = GetParam();
  const QStringList arguments = QStringList{"/usr/bin/mwvcalgen"} + c.arguments;
  const WindowCommandLine outcome =
      c.stage == Stage::BeforeApplication ? ReadInformationOptions(arguments) : ReadWindowOptions(arguments);
  EXPECT_EQ(outcome.exitCode, c.exitCode);
  EXPECT_TRUE(outcome.standardOutput.contains(c.output)) << outcome.standardOutput.toStdString();
  EXPECT_TRUE(outcome.standardError.contains(c.error)) << outcome.standardError.toStdString();
  if (c.output.isEmpty()) {
    EXPECT_TRUE(outcome.standardOutput.isEmpty()) << outcome.standardOutput.toStdString();
  }
  if (c.error.isEmpty()) {
    EXPECT_TRUE(outcome.standardError.isEmpty()) << outcome.standardError.toStdString();
  }
}

const QString kVersionLine = QString("mwvcalgen %1\n").arg(MWV_VERSION);
constexpr auto kBefore = Stage::BeforeApplication;
constexpr auto kAfter = Stage::AfterApplication;

INSTANTIATE_TEST_SUITE_P(
    Arguments, WindowCommandLineTest,
    ::testing::Values(
        CommandLineCase{"help", kBefore, {"--help"}, 0, "Usage: mwvcalgen [options]", ""},
        CommandLineCase{"help_lists_version", kBefore, {"-h"}, 0, "-v, --version", ""},
        CommandLineCase{"version", kBefore, {"--version"}, 0, kVersionLine, ""},
        CommandLineCase{"version_among_qt_options", kBefore, {"-platform", "offscreen", "-v"}, 0, kVersionLine, ""},
        // Read letter by letter these would hold -v or -h.
        CommandLineCase{"qt_reverse_is_no_version", kBefore, {"-reverse"}, std::nullopt, "", ""},
        CommandLineCase{"qt_stylesheet_is_no_help", kBefore, {"-stylesheet", "dark.qss"}, std::nullopt, "", ""},
        CommandLineCase{"unknown_left_for_later", kBefore, {"--bogus"}, std::nullopt, "", ""},
        CommandLineCase{"nothing_opens_the_window", kAfter, {}, std::nullopt, "", ""},
        CommandLineCase{"unknown_option_refused",
                        kAfter,
                        {"--bogus"},
                        kWindowExitBadOption,
                        "",
                        "mwvcalgen: Unknown option 'bogus'"},
        CommandLineCase{
            "file_name_refused", kAfter, {"planner.txt"}, kWindowExitBadOption, "", "'planner.txt' is not an option"}),
    [](const ::testing::TestParamInfo<CommandLineCase>& param) { return param.param.name; });

}  // namespace
