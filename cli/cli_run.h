#pragma once

#include <ostream>
#include <string>

#include "cli_options.h"
#include "dates_loader.h"
#include "file_output.h"
#include "output_formats.h"
#include "planner_dates.h"
#include "writer_context.h"

namespace mwv::cli {

// What a run takes from the platform.
struct CliPlatform {
  FileSystem& files;
  OutputFile& standardOutput;
  const DatesFileReader& datesFiles;
  std::ostream& out;
  std::ostream& err;
  // Draws PDF pages; empty in a build without them.
  PdfRendererSource pdfRenderer = {};
  // Where the holiday files are; empty: HolidayFolder(), beside the program.
  std::string holidayFolder = {};
};

// Carries out parsed settings: prints the preview or the holiday codes, or
// reads the holidays and the dates files and writes the planner to the named
// file or to standard output.
// Returns the exit code; failures and warnings are reported on `err`.
int RunCli(const CliSettings& settings, const CliPlatform& platform);

}  // namespace mwv::cli
