#include "holiday_data.h"

#include <algorithm>
#include <array>
#include <utility>

#include "calendar.h"
#include "utf8_text.h"

namespace mwv {
namespace {

constexpr std::array<std::string_view, kHolidayTypeCount> kTypeNames{"public", "bank", "school", "optional",
                                                                     "observance"};

// The years a file may cover: the planner's, with room.
constexpr int kFirstPossibleYear = 1;
constexpr int kLastPossibleYear = 9999;

// Slicing by eight: table k gives the CRC of a byte followed by k zero bytes,
// so eight bytes take one step.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

CrcTables MakeCrcTables() {
  CrcTables tables{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    tables[0][n] = c;
  }
  for (std::size_t k = 1; k < tables.size(); ++k) {
    for (std::size_t n = 0; n < 256; ++n) {
      tables[k][n] = (tables[k - 1][n] >> 8) ^ tables[0][tables[k - 1][n] & 0xFFu];
    }
  }
  return tables;
}

std::uint32_t ReadU16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

std::uint32_t ReadU32(std::string_view bytes, std::size_t at) {
  return ReadU16(bytes, at) | ReadU16(bytes, at + 2) << 16;
}

// Reads a payload front to back; every read is checked, and the first failure
// is kept: later reads return zero and empty.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  bool AtEnd() const { return position_ == bytes_.size(); }

  void Fail(std::string what) {
    if (error_.empty()) error_ = std::move(what) + " at byte " + std::to_string(position_);
  }

  std::uint32_t Varint() {
    std::uint64_t value = 0;
    for (int shift = 0; Ok(); shift += 7) {
      if (position_ >= bytes_.size()) {
        Fail("the data ends early");
        break;
      }
      const auto byte = static_cast<unsigned char>(bytes_[position_++]);
      // The fifth byte holds the top four bits and ends the number.
      if (shift == 28 && byte > 0x0Fu) {
        Fail("a number is too large");
        break;
      }
      value |= static_cast<std::uint64_t>(byte & 0x7Fu) << shift;
      if ((byte & 0x80u) == 0) return static_cast<std::uint32_t>(value);
    }
    return 0;
  }

  // A number below `limit`.
  std::uint32_t Below(std::uint32_t limit, const char* what) {
    const std::uint32_t value = Varint();
    if (Ok() && value >= limit) Fail(std::string(what) + " is out of range");
    return Ok() ? value : 0;
  }

  std::uint8_t Byte() {
    if (!Ok()) return 0;
    if (position_ >= bytes_.size()) {
      Fail("the data ends early");
      return 0;
    }
    return static_cast<std::uint8_t>(bytes_[position_++]);
  }

  std::string_view Bytes(std::size_t length) {
    if (!Ok()) return {};
    if (length > bytes_.size() - position_) {
      Fail("the data ends early");
      return {};
    }
    const std::string_view taken = bytes_.substr(position_, length);
    position_ += length;
    return taken;
  }

  std::string_view Text() { return Bytes(Varint()); }

  // A count of items that each take at least one byte: no count larger than
  // what is left, so a damaged count cannot ask for a huge allocation.
  std::uint32_t Count() {
    const std::uint32_t count = Varint();
    if (Ok() && count > bytes_.size() - position_) Fail("a count is larger than the data");
    return Ok() ? count : 0;
  }

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
  std::string error_;
};

// The payload of a file of the kind, or the message for what is wrong.
std::optional<std::string_view> Payload(std::string_view bytes, HolidayFileKind kind, std::string& error) {
  if (bytes.size() < kHolidayHeaderBytes || bytes.substr(0, kHolidayFileMagic.size()) != kHolidayFileMagic) {
    error = "it is not a holiday data file";
    return std::nullopt;
  }
  if (ReadU16(bytes, 8) != kHolidayFormatVersion) {
    error = "it has format version " + std::to_string(ReadU16(bytes, 8)) + ", this program reads version " +
            std::to_string(kHolidayFormatVersion);
    return std::nullopt;
  }
  if (ReadU16(bytes, 10) != static_cast<std::uint32_t>(kind)) {
    error = kind == HolidayFileKind::Index ? "it is not the index of holiday codes" : "it is not a country's holidays";
    return std::nullopt;
  }
  const std::string_view payload = bytes.substr(kHolidayHeaderBytes);
  if (ReadU32(bytes, 12) != payload.size()) {
    error = payload.size() < ReadU32(bytes, 12) ? "it is cut short" : "it has bytes past its end";
    return std::nullopt;
  }
  if (HolidayCrc32(payload) != ReadU32(bytes, 16)) {
    error = "its checksum does not match";
    return std::nullopt;
  }
  return payload;
}

bool IsLanguageTag(std::string_view tag) {
  if (tag.size() > 35) return false;
  for (const char c : tag) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
  }
  return true;
}

bool IsCodePart(std::string_view part, bool country) {
  if (part.empty() || part.size() > 16 || (country && part.size() != 2)) return false;
  for (const char c : part) {
    if (!((c >= 'A' && c <= 'Z') || (!country && c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// The code without its last part, "" for a country.
std::string_view ParentCode(std::string_view code) {
  const std::size_t hyphen = code.rfind('-');
  return hyphen == std::string_view::npos ? std::string_view() : code.substr(0, hyphen);
}

bool IsName(std::string_view text) { return !text.empty() && IsPlainText(text); }

}  // namespace

std::string_view HolidayTypeName(HolidayType type) { return kTypeNames[static_cast<std::size_t>(type)]; }

std::optional<HolidayType> HolidayTypeFromName(std::string_view name) {
  for (std::size_t i = 0; i < kTypeNames.size(); ++i) {
    if (kTypeNames[i] == name) return static_cast<HolidayType>(i);
  }
  return std::nullopt;
}

std::uint32_t HolidayCrc32(std::string_view bytes) {
  static const CrcTables tables = MakeCrcTables();
  const auto at = [&bytes](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])); };
  std::uint32_t c = 0xFFFFFFFFu;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    const std::uint32_t low = c ^ (at(i) | at(i + 1) << 8 | at(i + 2) << 16 | at(i + 3) << 24);
    const std::uint32_t high = at(i + 4) | at(i + 5) << 8 | at(i + 6) << 16 | at(i + 7) << 24;
    c = tables[7][low & 0xFFu] ^ tables[6][low >> 8 & 0xFFu] ^ tables[5][low >> 16 & 0xFFu] ^ tables[4][low >> 24] ^
        tables[3][high & 0xFFu] ^ tables[2][high >> 8 & 0xFFu] ^ tables[1][high >> 16 & 0xFFu] ^ tables[0][high >> 24];
  }
  for (; i < bytes.size(); ++i) c = tables[0][(c ^ at(i)) & 0xFFu] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

bool IsHolidayCode(std::string_view text) {
  int parts = 0;
  for (std::size_t start = 0;;) {
    const std::size_t hyphen = text.find('-', start);
    const std::string_view part = text.substr(start, hyphen == std::string_view::npos ? text.npos : hyphen - start);
    if (!IsCodePart(part, parts == 0) || ++parts > 3) return false;
    if (hyphen == std::string_view::npos) return true;
    start = hyphen + 1;
  }
}

HolidayFileParse HolidayFile::Parse(std::string bytes) {
  HolidayFile file;
  file.bytes_ = std::make_unique<const std::string>(std::move(bytes));
  std::string error;
  const std::optional<std::string_view> payload = Payload(*file.bytes_, HolidayFileKind::Country, error);
  if (!payload) return {std::nullopt, error};
  Reader in(*payload);

  file.firstYear_ = static_cast<int>(in.Varint());
  file.lastYear_ = static_cast<int>(in.Varint());
  if (in.Ok() && (file.firstYear_ < kFirstPossibleYear || file.lastYear_ > kLastPossibleYear ||
                  file.firstYear_ > file.lastYear_)) {
    in.Fail("its years are out of range");
  }

  const std::uint32_t stringCount = in.Count();
  file.strings_.reserve(stringCount);
  for (std::uint32_t i = 0; i < stringCount && in.Ok(); ++i) file.strings_.push_back(in.Text());
  const auto stringCountNow = static_cast<std::uint32_t>(file.strings_.size());

  const std::uint32_t languageCount = in.Count();
  for (std::uint32_t i = 0; i < languageCount && in.Ok(); ++i) {
    const std::string_view tag =
        file.strings_.empty() ? std::string_view() : file.strings_[in.Below(stringCountNow, "a language")];
    if (in.Ok() && !IsLanguageTag(tag)) in.Fail("a language tag is malformed");
    file.languages_.push_back(tag);
  }
  const auto languageCountNow = static_cast<std::uint32_t>(file.languages_.size());

  const std::uint32_t setCount = in.Count();
  file.nameSetStarts_.reserve(setCount + std::size_t{1});
  file.nameSetStarts_.push_back(0);
  for (std::uint32_t i = 0; i < setCount && in.Ok(); ++i) {
    const std::uint32_t pairs = in.Count();
    if (in.Ok() && pairs == 0) in.Fail("a holiday has no name");
    std::uint32_t previous = 0;
    for (std::uint32_t k = 0; k < pairs && in.Ok(); ++k) {
      const std::uint32_t language = in.Below(languageCountNow, "a name's language");
      const std::uint32_t string = in.Below(stringCountNow, "a name");
      if (!in.Ok()) break;
      if (k > 0 && language <= previous) in.Fail("a holiday's names are out of order");
      if (!IsName(file.strings_[string])) in.Fail("a name is not plain text");
      previous = language;
      file.namePairs_.push_back({language, string});
    }
    file.nameSetStarts_.push_back(static_cast<std::uint32_t>(file.namePairs_.size()));
  }
  const auto setCountNow = static_cast<std::uint32_t>(file.nameSetStarts_.size() - 1);
  file.substituteNameSet_ = in.Below(setCountNow, "the substitute day's name");

  const std::uint32_t codeCount = in.Count();
  if (in.Ok() && codeCount == 0) in.Fail("it has no codes");
  const std::uint32_t yearSpan = in.Ok() ? static_cast<std::uint32_t>(file.lastYear_ - file.firstYear_) + 1 : 0;
  for (std::uint32_t i = 0; i < codeCount && in.Ok(); ++i) {
    HolidayFileCode code;
    code.code = file.strings_.empty() ? std::string_view() : file.strings_[in.Below(stringCountNow, "a code")];
    code.name = file.strings_.empty() ? std::string_view() : file.strings_[in.Below(stringCountNow, "a code's name")];
    const std::uint32_t parent = in.Below(i + 1, "a code's parent");
    const std::uint32_t languages = in.Count();
    for (std::uint32_t k = 0; k < languages && in.Ok(); ++k) {
      code.languages.push_back(in.Below(languageCountNow, "a code's language"));
    }
    const std::uint32_t first = in.Below(yearSpan, "a code's first year");
    const std::uint32_t last = in.Below(yearSpan, "a code's last year");
    code.years = in.Text();
    if (!in.Ok()) break;
    if (first > last) in.Fail("a code's years are reversed");
    code.firstYear = file.firstYear_ + static_cast<int>(first);
    code.lastYear = file.firstYear_ + static_cast<int>(last);
    // The first code is the country; each other is a state or region whose
    // parent is its code without the last part, so a chain is at most three long.
    if (!IsHolidayCode(code.code) || !IsName(code.name)) {
      in.Fail("a code or its name is malformed");
    } else if (i == 0 ? (parent != 0 || !ParentCode(code.code).empty())
                      : (parent == 0 || file.codes_[parent - 1].code != ParentCode(code.code))) {
      in.Fail("a code's parent does not match it");
    }
    if (parent != 0) code.parent = parent - 1;
    file.codes_.push_back(std::move(code));
  }
  if (in.Ok() && !in.AtEnd()) in.Fail("unknown data follows the codes");
  if (!in.Ok()) return {std::nullopt, in.Error()};
  return {std::move(file), {}};
}

std::optional<std::size_t> HolidayFile::FindCode(std::string_view code) const {
  for (std::size_t i = 0; i < codes_.size(); ++i) {
    if (codes_[i].code == code) return i;
  }
  return std::nullopt;
}

std::optional<std::uint32_t> HolidayFile::FindLanguage(std::string_view tag) const {
  for (std::size_t i = 0; i < languages_.size(); ++i) {
    if (languages_[i] == tag) return static_cast<std::uint32_t>(i);
  }
  return std::nullopt;
}

std::optional<std::string_view> HolidayFile::Name(std::uint32_t nameSet, std::uint32_t language) const {
  for (std::uint32_t i = nameSetStarts_[nameSet]; i < nameSetStarts_[nameSet + 1]; ++i) {
    if (namePairs_[i].language == language) return strings_[namePairs_[i].string];
  }
  return std::nullopt;
}

std::string_view HolidayFile::FirstName(std::uint32_t nameSet) const {
  return strings_[namePairs_[nameSetStarts_[nameSet]].string];
}

std::optional<std::vector<StoredHoliday>> HolidayFile::Year(std::size_t code, int year, std::string& error) const {
  if (code >= codes_.size() || year < firstYear_ || year > lastYear_) {
    error = "no such code or year in the file";
    return std::nullopt;
  }
  return YearOf(code, year, error);
}

std::optional<std::vector<StoredHoliday>> HolidayFile::YearOf(std::size_t code, int year, std::string& error) const {
  const HolidayFileCode& facts = codes_[code];
  std::optional<std::vector<StoredHoliday>> parentDays;
  if (facts.parent) {
    // Parents come before their children and are one part shorter, so this ends.
    parentDays = YearOf(*facts.parent, year, error);
    if (!parentDays) return std::nullopt;
  }

  Reader block(facts.years);
  std::string_view yearBytes;
  for (int y = firstYear_; y <= year && block.Ok(); ++y) yearBytes = block.Text();
  if (!block.Ok()) {
    error = std::string(facts.code) + "'s years: " + block.Error();
    return std::nullopt;
  }
  Reader in(yearBytes);
  const int daysInYear = IsLeapYear(year) ? 366 : 365;

  std::vector<StoredHoliday> days;
  if (parentDays) {
    const auto parentCount = static_cast<std::uint32_t>(parentDays->size());
    const std::uint32_t removed = in.Count();
    std::vector<bool> kept(parentCount, true);
    std::uint32_t next = 0;
    for (std::uint32_t i = 0; i < removed && in.Ok(); ++i) {
      const std::uint32_t gap = in.Varint();
      if (!in.Ok()) break;
      if (gap >= parentCount || next > parentCount - 1 - gap) {
        in.Fail("a day left out is not the parent's");
        break;
      }
      kept[next + gap] = false;
      next += gap + 1;
    }
    for (std::uint32_t i = 0; i < parentCount; ++i) {
      if (kept[i]) days.push_back((*parentDays)[i]);
    }
  }
  const std::size_t inherited = days.size();
  const std::uint32_t count = in.Count();
  int dayOfYear = 0;
  const auto setCount = static_cast<std::uint32_t>(NameSetCount());
  for (std::uint32_t i = 0; i < count && in.Ok(); ++i) {
    const std::uint32_t step = in.Varint();
    const std::uint8_t flags = in.Byte();
    const std::uint32_t from = (flags & 16u) != 0 ? in.Varint() : 0;
    const std::uint32_t nameSet = in.Below(setCount, "a holiday's name");
    if (!in.Ok()) break;
    if ((flags & 16u) != 0 && (from == 0 || from >= 24 * 60)) {
      in.Fail("a holiday's time of day is out of range");
      break;
    }
    if (step >= static_cast<std::uint32_t>(daysInYear - dayOfYear)) {
      in.Fail("a date is past the year's end");
      break;
    }
    if ((flags & 0xE0u) != 0 || (flags & 7u) >= kHolidayTypeCount) {
      in.Fail("a holiday's type is unknown");
      break;
    }
    dayOfYear += static_cast<int>(step);
    days.push_back(
        {dayOfYear, static_cast<HolidayType>(flags & 7u), (flags & 8u) != 0, nameSet, static_cast<int>(from)});
  }
  if (in.Ok() && !in.AtEnd()) in.Fail("unknown data follows the days");
  if (!in.Ok()) {
    error = std::string(facts.code) + " in " + std::to_string(year) + ": " + in.Error();
    return std::nullopt;
  }
  // The parent's days, then the code's own, by date; on one date the parent's first.
  std::inplace_merge(days.begin(), days.begin() + static_cast<std::ptrdiff_t>(inherited), days.end(),
                     [](const StoredHoliday& a, const StoredHoliday& b) { return a.dayOfYear < b.dayOfYear; });
  return days;
}

HolidayIndexParse ParseHolidayIndex(std::string_view bytes) {
  std::string error;
  const std::optional<std::string_view> payload = Payload(bytes, HolidayFileKind::Index, error);
  if (!payload) return {std::nullopt, error};
  Reader in(*payload);
  const auto first = static_cast<int>(in.Varint());
  const auto last = static_cast<int>(in.Varint());
  if (in.Ok() && (first < kFirstPossibleYear || last > kLastPossibleYear || first > last)) {
    in.Fail("its years are out of range");
  }
  const std::uint32_t span = in.Ok() ? static_cast<std::uint32_t>(last - first) + 1 : 0;
  std::vector<HolidayIndexEntry> entries;
  const std::uint32_t count = in.Count();
  for (std::uint32_t i = 0; i < count && in.Ok(); ++i) {
    const std::string_view code = in.Text();
    const std::string_view name = in.Text();
    const std::uint32_t from = in.Below(span, "a code's first year");
    const std::uint32_t to = in.Below(span, "a code's last year");
    if (!in.Ok()) break;
    if (!IsHolidayCode(code) || !IsName(name)) {
      in.Fail("a code or its name is malformed");
    } else if (from > to) {
      in.Fail("a code's years are reversed");
    } else if (!entries.empty() && entries.back().code >= code) {
      in.Fail("the codes are out of order");
    }
    entries.push_back(
        {std::string(code), std::string(name), first + static_cast<int>(from), first + static_cast<int>(to)});
  }
  if (in.Ok() && !in.AtEnd()) in.Fail("unknown data follows the codes");
  if (!in.Ok()) return {std::nullopt, in.Error()};
  return {std::move(entries), {}};
}

}  // namespace mwv
