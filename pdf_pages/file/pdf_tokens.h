// Reading PDF syntax in cairo's own output: white space, names, numbers,
// references and the keys of a dictionary. Every read is bounds-checked.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace mwv::pdf {

bool IsSpace(char c);
bool IsDelimiter(char c);

// A cursor over cairo's bytes that never reads past their end.
class Cursor {
 public:
  Cursor(std::string_view text, std::size_t at);
  std::size_t At() const { return at_; }
  // Skips white space and comments.
  void Skip();
  // The word next, which it then steps over; false, staying put, otherwise.
  bool Word(std::string_view word);
  // A whole number of zero or more.
  std::optional<long long> Integer();
  std::optional<double> Number();
  // "/Name": its text with the slash.
  std::optional<std::string_view> Name();
  // "N G R": the object number.
  std::optional<int> Reference();

 private:
  std::string_view text_;
  std::size_t at_;
};

// Where the string literal that starts at `at` ("(") ends: at its closing
// ")", or at the text's end when it does not close.
std::size_t StringEnd(std::string_view text, std::size_t at);

// Where a key's value starts in a flat dictionary text, skipping nested
// dictionaries, arrays and strings so that only the top level matches.
std::optional<std::size_t> ValueOf(std::string_view dictionary, std::string_view key);

// The object a key refers to ("/Pages 3 0 R"), or nothing.
std::optional<int> ReferenceAt(std::string_view dictionary, std::string_view key);

// Whether a key's value is the name given ("/Type /Page").
bool NameIs(std::string_view dictionary, std::string_view key, std::string_view name);

}  // namespace mwv::pdf
