#include <unistd.h>

#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "cli_options.h"
#include "cli_run.h"
#include "default_year.h"
#include "file_output.h"
#include "pdf_planner.h"

int main(int argc, char** argv) {
  // The date separator comes from the user's locale.
  std::setlocale(LC_ALL, "");

  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const mwv::cli::CliParse parse =
      mwv::cli::ParseCliOptions(arguments, mwv::DefaultPlannerYear(mwv::SystemToday().Today()));
  std::cout << parse.standardOutput << std::flush;
  std::cerr << parse.standardError;
  if (!parse.settings) return parse.exitCode;

  mwv::PosixFileSystem files;
  mwv::DescriptorSink standardOutput(STDOUT_FILENO, "standard output");
  const mwv::PosixDatesFileReader datesFiles;
  return mwv::cli::RunCli(*parse.settings,
                          {files, standardOutput, datesFiles, std::cout, std::cerr, mwv::LoadPdfRenderer});
}
