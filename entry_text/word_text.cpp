#include "word_text.h"

#include <initializer_list>
#include <utility>

#include "local_digits.h"

namespace mwv {
namespace {

using Value = std::pair<std::string_view, std::string>;

// Each placeholder of `word` that `values` names replaced by its value; a
// catalogue's words hold no other (planner_words checks them).
std::string Filled(std::string_view word, std::initializer_list<Value> values) {
  std::string text;
  text.reserve(word.size() + 8);
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] == '{') {
      const std::size_t close = word.find('}', i);
      if (close != std::string_view::npos) {
        const std::string_view name = word.substr(i, close - i + 1);
        for (const Value& value : values) {
          if (value.first == name) {
            text.append(value.second);
            i = close;
            break;
          }
        }
        if (i == close) continue;
      }
    }
    text.push_back(word[i]);
  }
  return text;
}

}  // namespace

std::string WordWithNumber(std::string_view word, long long n, const CalendarNames& names) {
  return Filled(word, {{"{n}", NumberText(n, names)}, {"{nn}", NumberText(n, names, 2)}});
}

std::string OutsideDayText(const CalendarNames& names, int weekday, int day, int month, int year) {
  return Filled(names.words.outsideDay, {{"{weekday}", std::string(names.shortWeekday[static_cast<std::size_t>(weekday)])},
                                         {"{day}", NumberText(day, names)},
                                         {"{month}", std::string(names.shortMonthInDate[static_cast<std::size_t>(month)])},
                                         {"{year}", NumberText(year, names)}});
}

std::string MoreText(long long n, const CalendarNames& names) {
  return WordWithNumber(names.words.More(n < 0 ? 0ULL : static_cast<unsigned long long>(n)), n, names);
}

}  // namespace mwv
