#include "planner_words.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "mo_catalogue.h"

namespace mwv {

std::string_view PlannerWordsView::More(unsigned long long n) const {
  const int form = plural != nullptr ? plural->FormOf(n) : (n != 1 ? 1 : 0);
  return more[static_cast<std::size_t>(form)];
}

namespace {

// Each word: its field, the context and text a catalogue files it under, and
// the placeholders it may hold. The marks are for xgettext
// (scripts/update-translations.sh), the comments for translators.
struct WordEntry {
  std::string_view PlannerWordsView::*field;
  std::string_view context;
  std::string_view id;
  std::string_view placeholders;  // each "{name}" allowed, in a row
};
#define MWV_WORD(text) "", text
#define MWV_WORD_IN(context, text) context, text
#define MWV_WORDS(singular, plural) singular "\0" plural

constexpr WordEntry kWords[] = {
    // TRANSLATORS: the title of a planner, before its year ("Diary 2027"): the word
    // printed on the cover of a paper diary or planner.
    {&PlannerWordsView::title, MWV_WORD_IN("title", "Diary"), ""},
    // TRANSLATORS: the heading of a day page's list of check boxes.
    {&PlannerWordsView::toDo, MWV_WORD("To do"), ""},
    // TRANSLATORS: the heading of a day page's writing area.
    {&PlannerWordsView::notes, MWV_WORD("Notes"), ""},
    // TRANSLATORS: the heading and bookmark of the page listing the notes pages.
    {&PlannerWordsView::notesIndex, MWV_WORD("Notes index"), ""},
    // TRANSLATORS: the same for its second page and on; {n} is the page's number.
    {&PlannerWordsView::notesIndexPage, MWV_WORD("Notes index {n}"), "{n}"},
    // TRANSLATORS: the tab at the page's edge that opens the notes index; a
    // short form where the word is long.
    {&PlannerWordsView::notesTab, MWV_WORD_IN("tab", "Notes"), ""},
    // TRANSLATORS: a notes page's heading and its line in the index; {n} is its number.
    {&PlannerWordsView::notesPage, MWV_WORD("Notes {n}"), "{n}"},
    // TRANSLATORS: a week as a planner labels it, "W31" in English; {n} is
    // its number, {nn} the same with at least two digits (W05).
    {&PlannerWordsView::week, MWV_WORD("W{nn}"), "{n}{nn}"},
    // TRANSLATORS: the date of a greyed day outside the planner, in short
    // names: "Mon 30 Aug 2027". Put the four parts in your language's order.
    {&PlannerWordsView::outsideDay, MWV_WORD("{weekday} {day} {month} {year}"), "{weekday}{day}{month}{year}"},
    // TRANSLATORS: after a holiday's name, in brackets, for a day off given in
    // place of a holiday that fell on a rest day.
    {&PlannerWordsView::substituteDay, MWV_WORD("substitute day"), ""},
};
// TRANSLATORS: what a crowded day leaves out, "+5" in English: {n} is the
// number of its special dates not shown.
constexpr std::string_view kMoreId{MWV_WORDS("+{n}", "+{n}"), 9};

constexpr std::size_t kLongestWord = 200;

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    std::uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = code << 6 | (next & 0x3F);
    }
    constexpr std::uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kShortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    if (code >= 0x80 && code <= 0x9F) return false;  // C1 controls, as the core's plain text has none
    i += length;
  }
  return true;
}

// Whether a translation can stand for its word: UTF-8 with no control
// characters (C0, DEL or C1), not empty, and braces only around the placeholders it may hold.
bool Fits(std::string_view text, std::string_view placeholders) {
  if (text.empty() || text.size() > kLongestWord || !IsUtf8(text)) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(text[i]);
    if (byte < 0x20 || byte == 0x7F || text[i] == '}') return false;
    if (text[i] != '{') continue;
    const std::size_t close = text.find('}', i);
    if (close == std::string_view::npos) return false;
    if (placeholders.find(text.substr(i, close - i + 1)) == std::string_view::npos) return false;
    i = close;
  }
  return true;
}

std::string Key(std::string_view context, std::string_view id) {
  std::string key;
  if (!context.empty()) key.append(context).push_back('\x04');
  key.append(id);
  return key;
}

bool IsAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Languages written in more than one script, with the script their
// catalogue is in: a tag in another script is never given it.
struct LanguageScript {
  std::string_view language;
  std::string_view script;
};
constexpr LanguageScript kCatalogueScripts[] = {{"sr", "Latn"}, {"sr", "Cyrl"}, {"pa", "Guru"}, {"ms", "Latn"},
                                               {"uz", "Latn"}, {"az", "Latn"}, {"bs", "Latn"}, {"mn", "Cyrl"},
                                               {"kk", "Cyrl"}, {"ku", "Latn"}, {"sd", "Arab"}, {"ks", "Arab"}};
// Serbian's catalogue is Cyrillic, its Latin one sr@latin, as gettext names them.
std::string_view DefaultScript(std::string_view language) {
  if (language == "sr") return "Cyrl";
  for (const LanguageScript& entry : kCatalogueScripts) {
    if (entry.language == language) return entry.script;
  }
  return {};
}

std::string ScriptModifier(std::string_view script) {
  if (script == "Latn") return "latin";
  if (script == "Cyrl") return "cyrillic";
  std::string modifier;
  for (const char c : script) modifier.push_back(Lower(c));
  return modifier;
}

struct FileRead {
  std::optional<std::string> bytes;  // none: no such file
  std::string error;                 // a file there that cannot be read
};

FileRead ReadCatalogueFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {std::nullopt, {}};
  FileRead read;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    read.error = "it is not a file";
  } else if (static_cast<std::uint64_t>(status.st_size) > kLargestCatalogue) {
    read.error = "it is larger than a catalogue of words can be";
  } else {
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    if (got == bytes.size()) {
      read.bytes = std::move(bytes);
    } else {
      read.error = "it could not be read";
    }
  }
  ::close(fd);
  return read;
}

}  // namespace

struct PlannerWordsLoader {
  static std::shared_ptr<const PlannerWords> Make(std::string catalogueName, const MoCatalogue& catalogue) {
    std::shared_ptr<PlannerWords> words(new PlannerWords());
    words->catalogue_ = std::move(catalogueName);
    // Every text first, so the views point into a vector that no longer grows.
    words->texts_.reserve(std::size(kWords) + 6);
    std::vector<std::pair<std::string_view PlannerWordsView::*, std::size_t>> found;
    for (const WordEntry& word : kWords) {
      const std::optional<std::string_view> text = catalogue.Find(Key(word.context, word.id));
      if (!text || !Fits(*text, word.placeholders)) continue;
      found.emplace_back(word.field, words->texts_.size());
      words->texts_.emplace_back(*text);
    }
    std::vector<std::size_t> moreForms;
    const std::optional<std::string_view> header = catalogue.HeaderField("Plural-Forms");
    const std::optional<PluralForms> plural = header ? PluralForms::Parse(*header) : std::nullopt;
    if (const std::optional<std::string_view> more = catalogue.Find(kMoreId); more && plural) {
      // One form for each the rule names, or none of them.
      std::vector<std::string_view> forms;
      for (std::size_t start = 0;;) {
        const std::size_t end = more->find('\0', start);
        forms.push_back(more->substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
      }
      const bool fit = static_cast<int>(forms.size()) == plural->Count() &&
                       std::all_of(forms.begin(), forms.end(), [](std::string_view form) { return Fits(form, "{n}"); });
      if (fit) {
        for (const std::string_view form : forms) {
          moreForms.push_back(words->texts_.size());
          words->texts_.emplace_back(form);
        }
        words->plural_ = *plural;
      }
    }
    for (const auto& [field, index] : found) words->view_.*field = words->texts_[index];
    words->view_.catalogue = words->catalogue_;
    if (!moreForms.empty()) {
      for (std::size_t form = 0; form < moreForms.size(); ++form) words->view_.more[form] = words->texts_[moreForms[form]];
      words->view_.plural = &words->plural_;
    }
    return words;
  }
};

std::shared_ptr<const PlannerWords> PlannerWordsOf(std::string catalogueName, const MoCatalogue& catalogue) {
  return PlannerWordsLoader::Make(std::move(catalogueName), catalogue);
}

std::vector<std::string> CatalogueNamesOf(std::string_view tag) {
  std::vector<std::string_view> subtags;
  for (std::size_t start = 0; start <= tag.size();) {
    std::size_t end = tag.find_first_of("-_", start);
    if (end == std::string_view::npos) end = tag.size();
    subtags.push_back(tag.substr(start, end - start));
    start = end + 1;
  }
  if (subtags.empty() || subtags[0].size() < 2 || subtags[0].size() > 3 ||
      !std::all_of(subtags[0].begin(), subtags[0].end(), IsAsciiAlpha)) {
    return {};
  }
  std::string language;
  for (const char c : subtags[0]) language.push_back(Lower(c));
  // The old codes ICU takes as the new ones.
  if (language == "iw") language = "he";
  if (language == "in") language = "id";
  if (language == "no") language = "nb";
  std::string script, region;
  std::size_t next = 1;
  if (next < subtags.size() && subtags[next].size() == 4 &&
      std::all_of(subtags[next].begin(), subtags[next].end(), IsAsciiAlpha)) {
    script.push_back(Upper(subtags[next][0]));
    for (std::size_t i = 1; i < 4; ++i) script.push_back(Lower(subtags[next][i]));
    ++next;
  }
  if (next < subtags.size() &&
      ((subtags[next].size() == 2 && std::all_of(subtags[next].begin(), subtags[next].end(), IsAsciiAlpha)) ||
       (subtags[next].size() == 3 && std::all_of(subtags[next].begin(), subtags[next].end(), IsAsciiDigit)))) {
    for (const char c : subtags[next]) region.push_back(Upper(c));
  }

  std::vector<std::string> names;
  if (language == "zh") {
    const bool traditionalRegion = region == "TW" || region == "HK" || region == "MO";
    const bool traditional = script == "Hant" || (script.empty() && traditionalRegion);
    // A region's own catalogue only where it is written in the same script.
    if (!region.empty() && traditionalRegion == traditional && region != (traditional ? "TW" : "CN")) {
      names.push_back("zh_" + region);
    }
    names.push_back(traditional ? "zh_TW" : "zh_CN");
    return names;
  }
  const std::string_view expected = DefaultScript(language);
  if (!script.empty() && !expected.empty() && script != expected) {
    const std::string modifier = "@" + ScriptModifier(script);
    if (!region.empty()) names.push_back(language + "_" + region + modifier);
    names.push_back(language + modifier);
    return names;
  }
  if (!region.empty()) names.push_back(language + "_" + region);
  names.push_back(language);
  return names;
}

PlannerWordsLoad LoadPlannerWords(std::string_view tag, const std::string& folder) {
  for (const std::string& name : CatalogueNamesOf(tag)) {
    const std::string path = folder + "/" + name + "/LC_MESSAGES/" + std::string(kWordsDomain) + ".mo";
    const FileRead read = ReadCatalogueFile(path);
    if (!read.bytes) {
      if (!read.error.empty()) return {nullptr, "the catalogue " + path + " was left out: " + read.error};
      continue;
    }
    std::string error;
    const std::optional<MoCatalogue> catalogue = MoCatalogue::Parse(*read.bytes, error);
    if (!catalogue) return {nullptr, "the catalogue " + path + " was left out: " + error};
    return {PlannerWordsOf(name, *catalogue), {}};
  }
  return {};
}

std::string WordsFolder() {
  std::vector<char> buffer(4096);
  for (;;) {
    const ssize_t got = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (got < 0) return {};
    if (static_cast<std::size_t>(got) < buffer.size()) {
      std::string_view exe(buffer.data(), static_cast<std::size_t>(got));
      for (int i = 0; i < 2; ++i) {
        const std::size_t slash = exe.rfind('/');
        exe = slash == std::string_view::npos ? std::string_view() : exe.substr(0, slash);
      }
      return std::string(exe) + "/share/locale";
    }
    buffer.resize(buffer.size() * 2);
  }
}

std::vector<std::string> CataloguesIn(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.empty() || name[0] == '.') continue;
    struct stat status {};
    const std::string path = folder + "/" + name + "/LC_MESSAGES/" + std::string(kWordsDomain) + ".mo";
    if (::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) names.push_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace mwv
