#include "bash_completion.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "cli_options.h"

namespace mwv::cli {
namespace {

// Any year does: only the help's wording depends on it.
constexpr int kAnyYear = 2000;
// A value list longer than a month's days helps nobody at a prompt.
constexpr std::size_t kLongestNumberList = 31;

// What Tab offers after one option.
struct OptionWords {
  std::vector<std::string> names;  // "-o", "--output"
  bool takesValue = false;
  bool files = false;                  // file names
  std::vector<std::string> values;     // whole values
  std::vector<std::string> listItems;  // values that may also be joined by commas
};

// Whether the parser itself takes the value for the option given alone, so
// the script offers nothing the program would refuse. The PDF format and a
// holiday code come first, as the options only they read are refused without
// them.
bool Accepts(const CLI::Option& option, const std::string& value) {
  std::vector<std::string> arguments{"--format=pdf", "--holidays=DE"};
  if (option.get_lnames().empty()) {
    arguments.insert(arguments.end(), {"-" + option.get_snames().front(), value});
  } else {
    arguments.push_back("--" + option.get_lnames().front() + "=" + value);
  }
  return ParseCliOptions(arguments, kAnyYear).settings.has_value();
}

// CLI11 writes a value's placeholder in capitals (FILE, TEXT, N, FROM-TO);
// anything else in the type name is a value itself.
bool IsPlaceholder(std::string_view piece) {
  return !piece.empty() && piece.front() >= 'A' && piece.front() <= 'Z' &&
         std::all_of(piece.begin(), piece.end(),
                     [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'; });
}

std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t stop = text.find(at, start);
    pieces.push_back(text.substr(start, stop - start));
    if (stop == std::string::npos) return pieces;
    start = stop + 1;
  }
}

// Words go into the script between single quotes and are split at spaces.
void RefuseUnsafe(const std::string& word) {
  const bool plain = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '+';
  });
  if (!plain) throw std::invalid_argument("'" + word + "' cannot be offered by the completion script as it is");
}

OptionWords WordsOf(const CLI::Option& option, const std::vector<std::string>& holidayCodes) {
  OptionWords words;
  for (const std::string& name : option.get_snames()) words.names.push_back("-" + name);
  for (const std::string& name : option.get_lnames()) words.names.push_back("--" + name);
  words.takesValue = option.get_items_expected_max() > 0;
  if (!words.takesValue) return words;

  bool onlyPlaceholders = true;
  for (const std::string& piece : Split(option.get_type_name(), '|')) {
    if (piece == "FILE") words.files = true;
    if (IsPlaceholder(piece)) continue;
    onlyPlaceholders = false;
    if (Accepts(option, piece)) words.values.push_back(piece);
  }
  // Codes are data, not declared: the ones the installed data has.
  if (option.check_lname("holidays")) {
    for (const std::string& code : holidayCodes) {
      if (Accepts(option, code)) words.values.push_back(code);
    }
  }
  // A number whose few allowed values can be listed, such as a month; an
  // option that also takes a word is free text.
  if (onlyPlaceholders && !words.files && !Accepts(option, "x")) {
    std::vector<std::string> numbers;
    for (int number = 0; number <= 99; ++number) {
      if (Accepts(option, std::to_string(number))) numbers.push_back(std::to_string(number));
    }
    if (numbers.size() <= kLongestNumberList) words.values = numbers;
  }
  for (const std::string& value : words.values) {
    if (Accepts(option, value + "," + value)) words.listItems.push_back(value);
  }
  return words;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) {
    RefuseUnsafe(word);
    if (!joined.empty()) joined += ' ';
    joined += word;
  }
  return joined;
}

std::string CaseLabel(const OptionWords& words) {
  std::string label;
  for (const std::string& name : words.names) {
    RefuseUnsafe(name);
    if (!label.empty()) label += '|';
    label += name;
  }
  return label;
}

std::string CaseBranch(const OptionWords& words) {
  std::string branch = "        " + CaseLabel(words) + ")\n";
  if (words.files) {
    branch += "            compopt -o filenames 2>/dev/null\n";
    branch += "            mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")\n";
  }
  if (!words.listItems.empty()) {
    branch += "            if [[ $cur == *,* ]]; then\n";
    branch += "                mapfile -t COMPREPLY < <(compgen -P \"${cur%,*},\" -W '" + Joined(words.listItems) +
              "' -- \"${cur##*,}\")\n";
    branch += "                return\n";
    branch += "            fi\n";
  }
  if (!words.values.empty()) {
    branch += "            mapfile -t -O \"${#COMPREPLY[@]}\" COMPREPLY < <(compgen -W '" + Joined(words.values) +
              "' -- \"$cur\")\n";
  }
  branch += "            return ;;\n";
  return branch;
}

}  // namespace

std::string BashCompletionScript(const std::vector<std::string>& holidayCodes) {
  std::vector<OptionWords> options;
  DescribeOptions(kAnyYear, [&options, &holidayCodes](const CLI::App& app) {
    for (const CLI::Option* option : app.get_options()) {
      if (option->nonpositional()) options.push_back(WordsOf(*option, holidayCodes));
    }
  });

  std::vector<std::string> names;
  std::string branches;
  for (const OptionWords& words : options) {
    names.insert(names.end(), words.names.begin(), words.names.end());
    if (words.takesValue) branches += CaseBranch(words);
  }

  return "# bash completion for mwvcalgen-cli"
         R"(
# Written by the build from the options the program declares; do not edit.

_mwvcalgen_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev= option split=
    (( COMP_CWORD > 0 )) && prev=${COMP_WORDS[COMP_CWORD-1]}
    COMPREPLY=()
    # bash breaks "--layout=d" into "--layout", "=" and "d".
    if [[ $cur == = ]]; then
        option=$prev cur= split=1
    elif [[ $prev == = ]] && (( COMP_CWORD > 1 )); then
        option=${COMP_WORDS[COMP_CWORD-2]} split=1
    else
        option=$prev
    fi

    case $option in
)" + branches +
         R"(    esac
    [[ $split ]] && return

    mapfile -t COMPREPLY < <(compgen -W ')" +
         Joined(names) + R"(' -- "$cur")
} &&
    complete -F _mwvcalgen_cli mwvcalgen-cli
)";
}

}  // namespace mwv::cli
