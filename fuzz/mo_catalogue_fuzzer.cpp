// A catalogue of the planner's words, fed as a .mo file's bytes: a damaged or
// crafted file must give a message, and the words it gives must fit their
// places whatever it holds; its plural rule must pick a form it has.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "mo_catalogue.h"
#include "planner_words.h"
#include "utf8_text.h"
#include "word_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<mwv::MoCatalogue> catalogue = mwv::MoCatalogue::Parse(bytes, error);
  if (!catalogue) {
    MWV_FUZZ_CHECK(!error.empty(), "catalogue refused without a message");
    return 0;
  }
  const auto words = mwv::PlannerWordsOf("fuzz", *catalogue);
  mwv::CalendarNames names = mwv::EnglishNames();
  names.words = words->View();
  for (const std::string_view word : {names.words.title, names.words.toDo, names.words.notes, names.words.notesTab,
                                      names.words.notesPage, names.words.notesIndex,
                                      names.words.notesIndexPage, names.words.week, names.words.outsideDay}) {
    MWV_FUZZ_CHECK(!word.empty() && mwv::IsPlainText(word), word);
  }
  for (const long long n : {0LL, 1LL, 2LL, 5LL, 11LL, 22LL, 101LL, 1000000LL}) {
    const std::string more = mwv::MoreText(n, names);
    MWV_FUZZ_CHECK(!more.empty() && mwv::IsPlainText(more), more);
  }
  MWV_FUZZ_CHECK(mwv::IsPlainText(mwv::OutsideDayText(names, 7, 31, 12, 2199)), names.words.outsideDay);
  return 0;
}
