#include "holidays.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <tuple>
#include <utility>

#include "ascii_text.h"
#include "calendar.h"
#include "install_prefix.h"
#include "utf8_text.h"

namespace mwv {
namespace {

constexpr std::string_view kIndexFile = "index.hol";
constexpr std::string_view kCodeForms = "a country (DE), a state (DE-BY) or a region (DE-BY-A)";

std::string Text(std::string_view view) { return std::string(view); }

struct FileBytes {
  std::string bytes;
  int error = 0;  // errno when the file could not be read
  bool tooLarge = false;
};

FileBytes ReadFile(const std::string& path) {
  FileBytes result;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    result.error = errno;
    return result;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    result.error = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
  } else if (static_cast<std::uint64_t>(status.st_size) > kMaxHolidayFileBytes) {
    result.tooLarge = true;
  } else {
    result.bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t got = 0;
    while (got < result.bytes.size()) {
      const ssize_t n = ::read(fd, result.bytes.data() + got, result.bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result.error = errno;
        break;
      }
      if (n == 0) break;  // shrank while read: the parse finds it cut short
      got += static_cast<std::size_t>(n);
    }
    result.bytes.resize(got);
  }
  ::close(fd);
  return result;
}

std::string Unreadable(const std::string& path, const FileBytes& read) {
  const std::string why = read.tooLarge ? "it is too large" : std::strerror(read.error);
  return "the holiday data file " + path + " cannot be read (" + why + "): " + ReinstallAdvice();
}

std::string Damaged(const std::string& path, const std::string& why) {
  return "the holiday data file " + path + " is damaged (" + why + "): " + ReinstallAdvice();
}

std::string UnknownCode(std::string_view code) { return "there are no holidays for the code " + Text(code); }

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = c == '_' ? '-' : AsciiLower(c);
  return lower;
}

// The file's languages to take a name in, best first, for a code and a
// language tag: the tag and its shorter forms, its language, English, the
// code's own languages, and names written without a language.
// The languages a holiday's name is looked for in, best first; the first
// `own` of them are the planner's language's own (none for English).
struct NameChain {
  std::vector<std::uint32_t> chain;
  std::size_t own = 0;
};

NameChain LanguageChain(const HolidayFile& file, std::size_t code, std::string_view language) {
  const std::string tag = language.empty() ? std::string("en") : Lower(language);
  const std::string country = Lower(file.Codes()[code].code.substr(0, 2));
  std::vector<std::string> tags;
  for (std::string shorter = tag; shorter.find('-') != std::string::npos;) {
    tags.push_back(shorter);
    shorter.erase(shorter.rfind('-'));
    // A singleton opens an extension, which means nothing without what follows.
    if (const std::size_t hyphen = shorter.rfind('-'); hyphen != std::string::npos && shorter.size() - hyphen == 2) {
      shorter.erase(hyphen);
    }
  }
  // A bare language is taken in the country's form where the data has one
  // ("de" in AT as "de-at"), and so is English.
  const bool bare = tag.find('-') == std::string::npos;
  if (bare) tags.push_back(tag + "-" + country);
  tags.push_back(tag.substr(0, tag.find('-')));
  const std::size_t ownTags = tag.substr(0, tag.find('-')) == "en" ? 0 : tags.size();
  tags.push_back("en-" + country);
  tags.push_back("en");
  std::vector<std::uint32_t> chain;
  const auto add = [&chain](std::uint32_t index) {
    if (std::find(chain.begin(), chain.end(), index) == chain.end()) chain.push_back(index);
  };
  std::size_t ownCount = 0;
  for (std::size_t i = 0; i < tags.size(); ++i) {
    if (const std::optional<std::uint32_t> index = file.FindLanguage(tags[i])) add(*index);
    if (i + 1 == ownTags) ownCount = chain.size();
  }
  for (const std::uint32_t own : file.Codes()[code].languages) add(own);
  if (const std::optional<std::uint32_t> none = file.FindLanguage("")) add(*none);
  return {chain, ownCount};
}

// The name of a set in the first language of the chain that has one, and that language.
std::pair<std::string_view, std::optional<std::uint32_t>> ChooseName(const HolidayFile& file, std::uint32_t nameSet,
                                                                     const std::vector<std::uint32_t>& chain) {
  for (const std::uint32_t language : chain) {
    if (const std::optional<std::string_view> name = file.Name(nameSet, language)) return {*name, language};
  }
  return {file.FirstName(nameSet), std::nullopt};
}

// `substituteWord`: the planner's own word for a substitute day, for a name
// in the planner's language whose data has none; empty: the data's alone.
std::string NameOf(const HolidayFile& file, const StoredHoliday& holiday, const NameChain& names,
                   std::string_view substituteWord = {}) {
  const std::vector<std::uint32_t>& chain = names.chain;
  const auto [name, language] = ChooseName(file, holiday.nameSet, chain);
  std::string text(name);
  const auto own = chain.begin() + static_cast<std::ptrdiff_t>(names.own);
  if (holiday.substitute && !substituteWord.empty() && language && std::find(chain.begin(), own, *language) != own &&
      std::none_of(chain.begin(), own, [&](std::uint32_t l) { return file.Name(file.SubstituteNameSet(), l); })) {
    text.append(" (").append(substituteWord).append(")");
  } else if (holiday.substitute) {
    // The word in the name's own language where there is one.
    std::vector<std::uint32_t> wordChain;
    if (language) wordChain.push_back(*language);
    wordChain.insert(wordChain.end(), chain.begin(), chain.end());
    text += " (" + Text(ChooseName(file, file.SubstituteNameSet(), wordChain).first) + ")";
  }
  return text;
}

std::string YearsMessage(std::string_view code, int first, int last, int asked) {
  return "the holidays of " + Text(code) + " cover the years " + std::to_string(first) + " to " + std::to_string(last) +
         ": " + std::to_string(asked) + " is outside them";
}

struct LoadedCountry {
  std::optional<HolidayFile> file;
  std::string path;
};

// What stopped a load, and the code it is about, by its place in the request.
struct Stop {
  HolidayProblem problem;
  std::string message;
  std::string code = {};
  std::size_t codeIndex = HolidayLoad::kNoCode;
};

HolidayLoad Stopped(Stop stop) {
  HolidayLoad load;
  load.problem = stop.problem;
  load.error = std::move(stop.message);
  load.code = std::move(stop.code);
  load.codeIndex = stop.codeIndex;
  return load;
}

// Stage 1: every code as the files spell it.
std::optional<Stop> CanonicalCodes(const std::vector<std::string>& typed, std::vector<std::string>& codes) {
  for (std::size_t i = 0; i < typed.size(); ++i) {
    std::optional<std::string> code = CanonicalHolidayCode(typed[i]);
    if (!code) {
      std::string message = Quoted(typed[i]);
      message.append(" is not a holiday code: a code is ").append(kCodeForms);
      return Stop{HolidayProblem::MalformedCode, std::move(message), ShownSafely(typed[i]), i};
    }
    codes.push_back(std::move(*code));
  }
  return std::nullopt;
}

// A code's place in its country's file.
struct Wanted {
  const HolidayFile* file;
  std::size_t code;
};

// Stage 2: each country's file once, in the order the codes name them, and
// each code found in it with the years asked for.
std::optional<Stop> OpenCodes(const std::string& folder, const HolidayRequest& request,
                              const std::vector<std::string>& codes,
                              std::map<std::string, LoadedCountry, std::less<>>& countries,
                              std::vector<Wanted>& wanted) {
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const std::string& code = codes[i];
    const std::string country = code.substr(0, 2);
    auto [place, isNew] = countries.try_emplace(country);
    LoadedCountry& loaded = place->second;
    if (isNew) {
      // The country part is two capital letters, checked in stage 1: it cannot name another path.
      loaded.path = folder + "/" + country + ".hol";
      const FileBytes read = ReadFile(loaded.path);
      if (read.error == ENOENT) {
        // No file: an unknown country, unless the index knows it.
        const HolidayCodeList list = HolidayCodes(folder);
        const bool listed = std::any_of(list.codes.begin(), list.codes.end(),
                                        [&country](const HolidayIndexEntry& entry) { return entry.code == country; });
        if (list.error.empty() && !listed) return Stop{HolidayProblem::UnknownCode, UnknownCode(code), code, i};
      }
      if (read.error != 0 || read.tooLarge) return Stop{HolidayProblem::DataUnreadable, Unreadable(loaded.path, read)};
      HolidayFileParse parse = HolidayFile::Parse(read.bytes);
      if (!parse.file) return Stop{HolidayProblem::DataUnreadable, Damaged(loaded.path, parse.error)};
      if (parse.file->Codes().front().code != country) {
        return Stop{HolidayProblem::DataUnreadable, Damaged(loaded.path, "it holds another country")};
      }
      loaded.file = std::move(parse.file);
    }
    const HolidayFile& file = *loaded.file;
    const std::optional<std::size_t> index = file.FindCode(code);
    if (!index) return Stop{HolidayProblem::UnknownCode, UnknownCode(code), code, i};
    const HolidayFileCode& facts = file.Codes()[*index];
    for (const int year : {request.firstYear, request.lastYear}) {
      if (year < facts.firstYear || year > facts.lastYear) {
        return Stop{HolidayProblem::YearOutOfRange, YearsMessage(code, facts.firstYear, facts.lastYear, year), code, i};
      }
    }
    wanted.push_back({&file, *index});
  }
  return std::nullopt;
}

// Stage 3: the holidays of every code found, of the types asked for, named
// in the request's language.
std::optional<Stop> CollectHolidays(const HolidayRequest& request, const std::vector<Wanted>& wanted,
                                    const std::map<std::string, LoadedCountry, std::less<>>& countries,
                                    std::vector<Holiday>& holidays) {
  for (const Wanted& one : wanted) {
    const NameChain chain = LanguageChain(*one.file, one.code, request.language);
    for (int year = request.firstYear; year <= request.lastYear; ++year) {
      std::string error;
      const std::optional<std::vector<StoredHoliday>> days = one.file->Year(one.code, year, error);
      if (!days) {
        return Stop{HolidayProblem::DataUnreadable,
                    Damaged(countries.find(one.file->Codes().front().code)->second.path, error)};
      }
      for (const StoredHoliday& day : *days) {
        if (!request.types.Has(day.type)) continue;
        const CivilDate date = CivilDate::Make(year, 1, 1).value_or(CivilDate{}).PlusDays(day.dayOfYear);
        holidays.push_back({date,
                            day.type,
                            day.substitute,
                            day.fromMinute,
                            NameOf(*one.file, day, chain, request.substituteWord),
                            {std::string(one.file->Codes()[one.code].code)}});
      }
    }
  }
  return std::nullopt;
}

// Stage 4: by date, codes and the data's order kept within a date; one of
// each name on a date, in the place of the first, as the most important type
// of them, part of the day only when each is, of the codes of all of them.
std::vector<Holiday> OncePerDateAndName(std::vector<Holiday> holidays) {
  const auto earlier = [](const Holiday& a, const Holiday& b) { return a.date < b.date; };
  std::stable_sort(holidays.begin(), holidays.end(), earlier);
  std::vector<Holiday> once;
  std::size_t dateStart = 0;
  for (Holiday& holiday : holidays) {
    if (!once.empty() && earlier(once.back(), holiday)) dateStart = once.size();
    const auto same = std::find_if(once.begin() + static_cast<std::ptrdiff_t>(dateStart), once.end(),
                                   [&holiday](const Holiday& kept) { return kept.name == holiday.name; });
    if (same == once.end()) {
      once.push_back(std::move(holiday));
    } else {
      same->type = std::min(same->type, holiday.type);
      same->fromMinute = std::min(same->fromMinute, holiday.fromMinute);
      if (std::find(same->codes.begin(), same->codes.end(), holiday.codes.front()) == same->codes.end())
        same->codes.push_back(holiday.codes.front());
    }
  }
  return once;
}

// Stage 5: where the codes are of several places, a holiday not of every one
// names those it is of.
void NameTheirCodes(const std::vector<std::string>& codes, std::vector<Holiday>& holidays) {
  std::vector<std::string> distinct;
  for (const std::string& code : codes)
    if (std::find(distinct.begin(), distinct.end(), code) == distinct.end()) distinct.push_back(code);
  for (Holiday& holiday : holidays) {
    if (holiday.codes.size() == distinct.size()) continue;
    std::sort(holiday.codes.begin(), holiday.codes.end(), [&distinct](const std::string& a, const std::string& b) {
      return std::find(distinct.begin(), distinct.end(), a) < std::find(distinct.begin(), distinct.end(), b);
    });
    holiday.name += " (";
    for (std::size_t i = 0; i < holiday.codes.size(); ++i) holiday.name += (i == 0 ? "" : ", ") + holiday.codes[i];
    holiday.name += ")";
  }
}

}  // namespace

std::string HolidayFolder() { return InstalledFolder("share/mwvcalgen/holidays"); }

std::optional<std::string> CanonicalHolidayCode(std::string_view text) {
  std::string code(text);
  for (char& c : code) c = AsciiUpper(c);
  if (!IsHolidayCode(code)) return std::nullopt;
  return code;
}

HolidayCodeList HolidayCodes(const std::string& folder) {
  const std::string path = folder + "/" + Text(kIndexFile);
  const FileBytes read = ReadFile(path);
  if (read.error != 0 || read.tooLarge) return {{}, Unreadable(path, read)};
  HolidayIndexParse parse = ParseHolidayIndex(read.bytes);
  if (!parse.entries) return {{}, Damaged(path, parse.error)};
  return {std::move(*parse.entries), {}};
}

std::string HolidayName(const HolidayFile& file, std::size_t code, const StoredHoliday& holiday,
                        std::string_view language) {
  return NameOf(file, holiday, LanguageChain(file, code, language));
}

HolidayLoad LoadHolidays(const std::string& folder, const HolidayRequest& request) {
  if (request.firstYear > request.lastYear) {
    return Stopped({HolidayProblem::YearOutOfRange, "the years " + std::to_string(request.firstYear) + " to " +
                                                        std::to_string(request.lastYear) + " are reversed"});
  }
  std::vector<std::string> codes;
  if (std::optional<Stop> stop = CanonicalCodes(request.codes, codes)) return Stopped(std::move(*stop));
  std::map<std::string, LoadedCountry, std::less<>> countries;
  std::vector<Wanted> wanted;
  if (std::optional<Stop> stop = OpenCodes(folder, request, codes, countries, wanted)) return Stopped(std::move(*stop));
  HolidayLoad load;
  if (std::optional<Stop> stop = CollectHolidays(request, wanted, countries, load.holidays)) {
    return Stopped(std::move(*stop));
  }
  load.holidays = OncePerDateAndName(std::move(load.holidays));
  NameTheirCodes(codes, load.holidays);
  return load;
}

}  // namespace mwv
