#include "missing_values.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <string_view>

namespace mwv::cli {
namespace {

// A word as CLI11 reads a long option: "--name", or "--name=value" split at
// the first '='. Whether the name is declared is for the caller to ask.
struct LongWord {
  std::string_view name;
  std::optional<std::string_view> value;  // after '=', when there is one
};

std::optional<LongWord> ReadLongWord(std::string_view word) {
  if (word.size() <= 2 || !word.starts_with("--")) return std::nullopt;
  word.remove_prefix(2);
  const std::size_t equals = word.find('=');
  if (equals == std::string_view::npos) return LongWord{word, std::nullopt};
  return LongWord{word.substr(0, equals), word.substr(equals + 1)};
}

// The declared option of that long name or short letter, if any.
const CLI::Option* OptionNamed(const CLI::App& app, std::string_view name, bool isLong) {
  for (const CLI::Option* option : app.get_options()) {
    const std::vector<std::string>& names = isLong ? option->get_lnames() : option->get_snames();
    if (std::find(names.begin(), names.end(), name) != names.end()) return option;
  }
  return nullptr;
}

bool TakesValue(const CLI::Option& option) { return option.get_items_expected_max() > 0; }

// Whether a word is one of this program's own options as it would be written:
// a declared long name, alone or with "=value"; a declared short letter, alone,
// with its value joined or among flags; or "--". Any other word, such as
// "- dash", "-5 °C" or "-", can be a value.
bool IsOwnOption(const CLI::App& app, std::string_view word) {
  if (word == "--") return true;
  if (const std::optional<LongWord> long_ = ReadLongWord(word)) return OptionNamed(app, long_->name, true) != nullptr;
  if (word.size() < 2 || word[0] != '-' || word[1] == '-') return false;
  return OptionNamed(app, word.substr(1, 1), false) != nullptr;
}

std::string ValueMessage(const CLI::Option& option, std::string_view problem) {
  const std::string name = option.get_name();  // the long name where there is one
  std::string message = name + ": " + std::string(problem) + "; give " + name + " " + option.get_type_name();
  if (name == "--title") message += ", or --no-title for the year alone";
  return message;
}

// The option in `word` that takes the next argument as its value, if any: a
// long option written without '=', or the last of a cluster of short options
// (flags, then one that takes a value) with nothing joined to it.
const CLI::Option* TakesNextArgument(const CLI::App& app, std::string_view word) {
  if (const std::optional<LongWord> long_ = ReadLongWord(word)) {
    const CLI::Option* option = OptionNamed(app, long_->name, true);
    return option != nullptr && TakesValue(*option) && !long_->value ? option : nullptr;
  }
  if (word.size() < 2 || word[0] != '-' || word[1] == '-') return nullptr;
  for (std::size_t letter = 1; letter < word.size(); ++letter) {
    const CLI::Option* option = OptionNamed(app, word.substr(letter, 1), false);
    if (option == nullptr) return nullptr;
    if (TakesValue(*option)) return letter + 1 == word.size() ? option : nullptr;
  }
  return nullptr;
}

}  // namespace

std::optional<std::string> MissingValue(const CLI::App& app, const std::vector<std::string>& arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--") break;
    if (const std::optional<LongWord> long_ = ReadLongWord(argument); long_ && long_->value && long_->value->empty()) {
      const CLI::Option* option = OptionNamed(app, long_->name, true);
      if (option != nullptr && TakesValue(*option)) return ValueMessage(*option, "the value after '=' is empty");
    }
    const CLI::Option* option = TakesNextArgument(app, argument);
    if (option == nullptr) continue;
    if (i + 1 == arguments.size()) return ValueMessage(*option, "the value is missing");
    const std::string& next = arguments[i + 1];
    if (next.empty()) return ValueMessage(*option, "the value is empty");
    if (IsOwnOption(app, next)) {
      const std::string joined =
          option->get_lnames().empty() ? option->get_name() + next : option->get_name() + "=" + next;
      return ValueMessage(
          *option, "the value is missing (" + next + " reads as an option; write " + joined + " if it is the value)");
    }
    ++i;
  }
  return std::nullopt;
}

}  // namespace mwv::cli
