#include "pdf_tokens.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace mwv::pdf {

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }
bool IsDelimiter(char c) {
  return IsSpace(c) || c == '/' || c == '<' || c == '>' || c == '[' || c == ']' || c == '(' || c == ')' || c == '%';
}

Cursor::Cursor(std::string_view text, std::size_t at) : text_(text), at_(std::min(at, text.size())) {}

void Cursor::Skip() {
  while (at_ < text_.size()) {
    if (IsSpace(text_[at_])) {
      ++at_;
    } else if (text_[at_] == '%') {
      while (at_ < text_.size() && text_[at_] != '\n' && text_[at_] != '\r') ++at_;
    } else {
      break;
    }
  }
}
bool Cursor::Word(std::string_view word) {
  Skip();
  if (text_.substr(at_, word.size()) != word) return false;
  const std::size_t end = at_ + word.size();
  if (end < text_.size() && !IsDelimiter(text_[end]) && !IsDelimiter(word.back())) return false;
  at_ = end;
  return true;
}
std::optional<long long> Cursor::Integer() {
  Skip();
  long long value = 0;
  const char* begin = text_.data() + at_;
  const auto [end, failure] = std::from_chars(begin, text_.data() + text_.size(), value);
  if (failure != std::errc() || value < 0) return std::nullopt;
  at_ += static_cast<std::size_t>(end - begin);
  return value;
}
std::optional<double> Cursor::Number() {
  Skip();
  std::size_t end = at_;
  while (end < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[end])) || text_[end] == '.' ||
                                text_[end] == '-' || text_[end] == '+'))
    ++end;
  if (end == at_) return std::nullopt;
  double value = 0;
  const auto [stop, failure] = std::from_chars(text_.data() + at_, text_.data() + end, value);
  if (failure != std::errc() || stop != text_.data() + end) return std::nullopt;
  at_ = end;
  return value;
}
std::optional<std::string_view> Cursor::Name() {
  Skip();
  if (at_ >= text_.size() || text_[at_] != '/') return std::nullopt;
  const std::size_t start = at_++;
  while (at_ < text_.size() && !IsDelimiter(text_[at_])) ++at_;
  return text_.substr(start, at_ - start);
}
std::optional<int> Cursor::Reference() {
  const std::optional<long long> number = Integer();
  const std::optional<long long> generation = Integer();
  if (!number || !generation || *number > 0x7FFFFFFF || !Word("R")) return std::nullopt;
  return static_cast<int>(*number);
}

std::size_t StringEnd(std::string_view text, std::size_t at) {
  int parens = 0;
  for (std::size_t i = at; i < text.size(); ++i) {
    if (text[i] == '\\')
      ++i;
    else if (text[i] == '(')
      ++parens;
    else if (text[i] == ')' && --parens == 0)
      return i;
  }
  return text.size();
}

std::optional<std::size_t> ValueOf(std::string_view dictionary, std::string_view key) {
  int depth = 0;
  for (std::size_t i = 0; i < dictionary.size(); ++i) {
    const char c = dictionary[i];
    if (c == '%') {
      while (i < dictionary.size() && dictionary[i] != '\n' && dictionary[i] != '\r') ++i;
    } else if (c == '(') {
      i = StringEnd(dictionary, i);
    } else if (c == '<' && dictionary.substr(i, 2) == "<<") {
      ++depth, ++i;
    } else if (c == '>' && dictionary.substr(i, 2) == ">>") {
      --depth, ++i;
    } else if (c == '<') {
      while (i < dictionary.size() && dictionary[i] != '>') ++i;
    } else if (c == '[') {
      ++depth;
    } else if (c == ']') {
      --depth;
    } else if (c == '/' && depth == 1 && dictionary.substr(i, key.size()) == key &&
               (i + key.size() == dictionary.size() || IsDelimiter(dictionary[i + key.size()]))) {
      return i + key.size();
    }
  }
  return std::nullopt;
}

std::optional<int> ReferenceAt(std::string_view dictionary, std::string_view key) {
  const std::optional<std::size_t> at = ValueOf(dictionary, key);
  if (!at) return std::nullopt;
  Cursor cursor(dictionary, *at);
  return cursor.Reference();
}

bool NameIs(std::string_view dictionary, std::string_view key, std::string_view name) {
  const std::optional<std::size_t> at = ValueOf(dictionary, key);
  if (!at) return false;
  Cursor cursor(dictionary, *at);
  return cursor.Word(name);
}

}  // namespace mwv::pdf
