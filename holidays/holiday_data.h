// holidays/: the public holidays of a country, a state or a region, from files
// made at release time out of the npm package date-holidays
// (holidays/generator/). This file reads their bytes; holidays.h is the front.
//
// Every file: a 20-byte header, "MWVHOLI" 0x1A, then little-endian u16 format
// version (2), u16 kind (1 country, 2 index), u32 payload length, u32 CRC-32
// (the zlib one) of the payload; then the payload. Its numbers are unsigned
// LEB128 varints (at most 32 bits), its texts a varint length and UTF-8.
//
// A country's payload: the file's first and last year; the strings; the
// languages (each a string: a lower-case BCP 47 tag, "" for a name written
// without a language); the name sets (each a count and that many pairs of
// language and string, languages ascending); the name set of the substitute
// day's word; the codes, the country first (each: its code, its name, its
// parent as index + 1 or 0, its languages, its first and last reliable year as
// offsets from the file's first, and a block of every year of the file, each
// year its byte length and its days). A year of the country: a count of days,
// each a varint of days since the previous one (since 1 January for the
// first), a byte of type (bits 0-2), substitute flag (bit 3) and part-day flag
// (bit 4), for a part-day holiday a varint of the minute of its date it
// begins at (1 to 1439, as an eve from 14:00), and a varint name set. A year of a state or region: its parent's days it
// does not keep, as a count and indexes into the parent's year (the first as is, then each as the gap after the one
// before), then its own days as a country's.
//
// The index's payload: the first and last year, then a count of codes, each
// its code, its name and its first and last year as offsets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mwv {

// In the order date-holidays ranks them when two fall together: public first.
enum class HolidayType : std::uint8_t { Public, Bank, School, Optional, Observance };
inline constexpr int kHolidayTypeCount = 5;

// "public", "bank", "school", "optional", "observance".
std::string_view HolidayTypeName(HolidayType type);
std::optional<HolidayType> HolidayTypeFromName(std::string_view name);

inline constexpr std::string_view kHolidayFileMagic = "MWVHOLI\x1A";
inline constexpr std::uint16_t kHolidayFormatVersion = 2;
inline constexpr std::size_t kHolidayHeaderBytes = 20;
// A country's file is tens of kilobytes; anything far larger is not one.
inline constexpr std::size_t kMaxHolidayFileBytes = 2u << 20;

enum class HolidayFileKind : std::uint16_t { Country = 1, Index = 2 };

// The zlib CRC-32, as the header holds it.
std::uint32_t HolidayCrc32(std::string_view bytes);

// One day of a holiday as a file holds it.
struct StoredHoliday {
  int dayOfYear = 0;  // 0 = 1 January
  HolidayType type = HolidayType::Public;
  bool substitute = false;  // a day off in place of one that fell on a rest day
  std::uint32_t nameSet = 0;
  int fromMinute = 0;  // 1..1439: it begins at that minute of its day; 0: the whole day
};

struct HolidayFileCode {
  std::string_view code;  // "DE-BY"
  std::string_view name;  // "Bayern"
  std::optional<std::size_t> parent;
  std::vector<std::uint32_t> languages;  // its own languages, most used first
  int firstYear = 0;                     // the years its holidays are reliable in
  int lastYear = 0;
  std::string_view years;  // the block of every year of the file
};

struct HolidayFileParse;

// A country's file, checked: its header, checksum, strings, languages, name
// sets and codes. The days of a year are checked when they are read. Holds the
// file's bytes.
class HolidayFile {
 public:
  static HolidayFileParse Parse(std::string bytes);

  int FirstYear() const { return firstYear_; }
  int LastYear() const { return lastYear_; }
  const std::vector<HolidayFileCode>& Codes() const { return codes_; }
  std::optional<std::size_t> FindCode(std::string_view code) const;

  // The days of a code in a year of the file, ordered by date: its parent's
  // that it keeps, then its own. Nothing with the message in `error` when
  // the year's bytes are damaged.
  std::optional<std::vector<StoredHoliday>> Year(std::size_t code, int year, std::string& error) const;

  std::size_t LanguageCount() const { return languages_.size(); }
  std::string_view Language(std::uint32_t language) const { return languages_[language]; }
  std::optional<std::uint32_t> FindLanguage(std::string_view tag) const;
  std::size_t NameSetCount() const { return nameSetStarts_.size() - 1; }
  // A name in a language, or nothing when the set has none in it.
  std::optional<std::string_view> Name(std::uint32_t nameSet, std::uint32_t language) const;
  // The set's first name, which every set has.
  std::string_view FirstName(std::uint32_t nameSet) const;
  std::uint32_t SubstituteNameSet() const { return substituteNameSet_; }

 private:
  HolidayFile() = default;
  std::optional<std::vector<StoredHoliday>> YearOf(std::size_t code, int year, std::string& error) const;

  struct NamePair {
    std::uint32_t language;
    std::uint32_t string;
  };
  std::unique_ptr<const std::string> bytes_;  // on the heap, so the views into it survive a move
  int firstYear_ = 0;
  int lastYear_ = 0;
  std::vector<std::string_view> strings_;
  std::vector<std::string_view> languages_;
  std::vector<NamePair> namePairs_;
  std::vector<std::uint32_t> nameSetStarts_;  // into namePairs_, one past the last set too
  std::uint32_t substituteNameSet_ = 0;
  std::vector<HolidayFileCode> codes_;
};

struct HolidayFileParse {
  std::optional<HolidayFile> file;
  std::string error;  // what is wrong with the bytes, when not parsed
};

struct HolidayIndexEntry {
  std::string code;
  std::string name;  // English where the data has it, else the country's own
  int firstYear = 0;
  int lastYear = 0;
};

struct HolidayIndexParse {
  std::optional<std::vector<HolidayIndexEntry>> entries;  // in the index's order, by code
  std::string error;
};

HolidayIndexParse ParseHolidayIndex(std::string_view bytes);

// Whether text is a code as the files spell it: a country of two capital
// letters, then up to two parts of capitals and digits, each after a hyphen.
bool IsHolidayCode(std::string_view text);

}  // namespace mwv
