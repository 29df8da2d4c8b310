// Build tool: writes the bash completion script of mwvcalgen-cli to the file
// named by its first argument, offering the holiday codes of the data in the
// folder named by its second.
#include <exception>
#include <fstream>
#include <iostream>

#include "bash_completion.h"
#include "holidays.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: write_bash_completion FILE HOLIDAY-FOLDER\n";
    return 2;
  }
  try {
    const mwv::HolidayCodeList list = mwv::HolidayCodes(argv[2]);
    if (!list.error.empty()) {
      std::cerr << "write_bash_completion: " << list.error << "\n";
      return 1;
    }
    std::vector<std::string> codes;
    for (const mwv::HolidayIndexEntry& entry : list.codes) codes.push_back(entry.code);
    const std::string script = mwv::cli::BashCompletionScript(codes);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << script;
    out.close();
    if (!out) {
      std::cerr << "write_bash_completion: could not write " << argv[1] << "\n";
      return 1;
    }
  } catch (const std::exception& error) {
    std::cerr << "write_bash_completion: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
