// Build tool: writes the bash completion script of mwvcalgen-cli to the file
// named by its one argument.
#include <exception>
#include <fstream>
#include <iostream>

#include "bash_completion.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_bash_completion FILE\n";
    return 2;
  }
  try {
    const std::string script = mwv::cli::BashCompletionScript();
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
