// The one check made on the words before CLI11 reads them. CLI11 reads
// "--title=" as "--title" with no value and then takes the next argument as
// the value, whatever it is: "--title= --preview" would title the planner
// "--preview". So every option that takes a value is refused here when its
// value is empty, missing, or the next argument is one of the program's own
// options (a value spelled like one can follow '=').
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace mwv::cli {

// The message for the first option whose value is missing, or nothing when
// every value is present. `app` holds the declared options.
std::optional<std::string> MissingValue(const CLI::App& app, const std::vector<std::string>& arguments);

}  // namespace mwv::cli
