// The public holidays a planner shows: read from the holiday files in one
// folder (holiday_data.h), for one or more codes, years, types and a language.
// A run reads the one file of each country it names, nothing else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "civil_date.h"
#include "holiday_data.h"

namespace mwv {

// Where the holiday files are: share/mwvcalgen/holidays under the install
// prefix (/usr/share/mwvcalgen/holidays), installed and in the build tree alike.
std::string HolidayFolder();

// A set of holiday types.
class HolidayTypes {
 public:
  constexpr HolidayTypes() = default;
  // Public and bank holidays: the days off.
  static constexpr HolidayTypes DaysOff() { return HolidayTypes().With(HolidayType::Public).With(HolidayType::Bank); }
  static constexpr HolidayTypes All() {
    HolidayTypes all;
    for (int type = 0; type < kHolidayTypeCount; ++type) all = all.With(static_cast<HolidayType>(type));
    return all;
  }
  constexpr HolidayTypes With(HolidayType type) const {
    HolidayTypes more = *this;
    more.bits_ = static_cast<std::uint8_t>(bits_ | Bit(type));
    return more;
  }
  constexpr void Add(HolidayType type) { *this = With(type); }
  constexpr bool Has(HolidayType type) const { return (bits_ & Bit(type)) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr bool operator==(const HolidayTypes&) const = default;

 private:
  static constexpr std::uint8_t Bit(HolidayType type) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(type));
  }
  std::uint8_t bits_ = 0;
};

// The code as the files spell it ("de-by" -> "DE-BY"), or nothing when the
// text is not a code: a country of two letters, then up to two parts of
// letters and digits, each after a hyphen, in either case.
std::optional<std::string> CanonicalHolidayCode(std::string_view text);

struct HolidayCodeList {
  std::vector<HolidayIndexEntry> codes;  // every code with its name and years, by code
  std::string error;                     // when the index cannot be read: names the file and the package
};

// Every code there are holidays for, for `--holidays list`.
HolidayCodeList HolidayCodes(const std::string& folder);

struct HolidayRequest {
  std::vector<std::string> codes;  // as typed: "DE-BY", "at"; each adds its holidays
  int firstYear = 0;               // the years wanted, first..last
  int lastYear = 0;
  HolidayTypes types = HolidayTypes::DaysOff();
  std::string language;  // a BCP 47 tag, "pt-BR"; empty for English
  // The planner's word for a substitute day, for names in its language that
  // the data has no such word for; empty: the data's words alone.
  std::string substituteWord;
};

struct Holiday {
  CivilDate date;
  HolidayType type = HolidayType::Public;
  bool substitute = false;  // in place of a holiday on a rest day; its name says so
  int fromMinute = 0;       // 1..1439: from that minute of its day on, as an eve from 14:00; 0: the whole day
  std::string name;
  std::vector<std::string> codes = {};  // the codes of the request it is of, in the request's order
};

enum class HolidayProblem : std::uint8_t {
  None,
  MalformedCode,   // not a code at all
  UnknownCode,     // a code no file has
  YearOutOfRange,  // a year the data does not cover reliably
  DataUnreadable,  // a file missing, unreadable or damaged
};

// Whether the problem is in what the user asked for (an exit of 2), not in
// the installation (1).
constexpr bool IsRequestProblem(HolidayProblem problem) {
  return problem == HolidayProblem::MalformedCode || problem == HolidayProblem::UnknownCode ||
         problem == HolidayProblem::YearOutOfRange;
}

struct HolidayLoad {
  static constexpr std::size_t kNoCode = static_cast<std::size_t>(-1);
  std::vector<Holiday> holidays;  // by date; within a date by code, then in the data's order
  HolidayProblem problem = HolidayProblem::None;
  // What went wrong, naming the code, the years or the file; how to find a
  // code is for the front end to say.
  std::string error;
  std::string code;  // the code a malformed, unknown or out-of-years code problem is about, shown safely
  std::size_t codeIndex = kNoCode;  // that code's place in the request's codes
};

// The holidays of every code of the request in its years, of its types, named
// in its language, in four stages: the codes made canonical, each country's
// file opened once and each code found in it, the holidays collected, and
// one of each name on a date kept: a code holds its parents' holidays and its own; a holiday
// two codes share on a date under the same name appears once, as the more
// important type of the two, part of the day only when both are. Of codes of
// several places, a holiday that is not of every one names those it is of
// after its name: "Nationalfeiertag (AT)". Names: the language's (the whole tag, then
// shorter; the country's form of the language, as "de-at" for "de" in AT),
// else English, else the code's own languages.
HolidayLoad LoadHolidays(const std::string& folder, const HolidayRequest& request);

// The name of a holiday from a file's name set in the request's language, as
// LoadHolidays gives it; `code` is the file's code index. For the tests and
// the fuzz target.
std::string HolidayName(const HolidayFile& file, std::size_t code, const StoredHoliday& holiday,
                        std::string_view language);

}  // namespace mwv
