#pragma once

// Writes small holiday files in the format holiday_data.h describes, so the
// reader's rules can be shown on a few days each, apart from the real data.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "holiday_data.h"

namespace mwv::testing_support {

struct BuiltDay {
  int dayOfYear;
  HolidayType type;
  bool substitute;
  // language tag -> name; "" for a name without a language
  std::vector<std::pair<std::string, std::string>> names;
  std::optional<std::uint32_t> fromMinute = {};  // written as it is, in range or not
};

struct BuiltYear {
  std::vector<std::uint32_t> removed;  // indexes into the parent's year
  std::vector<BuiltDay> days;
};

struct BuiltCode {
  std::string code;
  std::string name;
  int parent = -1;
  std::vector<std::string> languages;
  int firstYear;
  int lastYear;
  std::map<int, BuiltYear> years;  // years not given have no days
};

class HolidayFileBuilder {
 public:
  HolidayFileBuilder(int firstYear, int lastYear) : firstYear_(firstYear), lastYear_(lastYear) {}

  HolidayFileBuilder& Substitute(std::vector<std::pair<std::string, std::string>> names) {
    substitute_ = std::move(names);
    return *this;
  }
  HolidayFileBuilder& Code(BuiltCode code) {
    codes_.push_back(std::move(code));
    return *this;
  }

  std::string Build() {
    // Strings, languages and name sets first, as the reader wants them before the codes.
    const std::uint32_t substituteSet = NameSet(substitute_);
    for (BuiltCode& code : codes_) {
      String(code.code);
      String(code.name);
      for (const std::string& language : code.languages) Language(language);
      for (auto& [year, built] : code.years) {
        for (const BuiltDay& day : built.days) NameSet(day.names);
      }
    }
    std::string out;
    Varint(out, static_cast<std::uint32_t>(firstYear_));
    Varint(out, static_cast<std::uint32_t>(lastYear_));
    Varint(out, static_cast<std::uint32_t>(strings_.size()));
    for (const std::string& text : strings_) Text(out, text);
    Varint(out, static_cast<std::uint32_t>(languages_.size()));
    for (const std::string& tag : languages_) Varint(out, strings_index_.at(tag));
    Varint(out, static_cast<std::uint32_t>(sets_.size()));
    for (const auto& set : sets_) {
      Varint(out, static_cast<std::uint32_t>(set.size()));
      for (const auto& [language, string] : set) {
        Varint(out, language);
        Varint(out, string);
      }
    }
    Varint(out, substituteSet);
    Varint(out, static_cast<std::uint32_t>(codes_.size()));
    for (const BuiltCode& code : codes_) {
      Varint(out, strings_index_.at(code.code));
      Varint(out, strings_index_.at(code.name));
      Varint(out, static_cast<std::uint32_t>(code.parent + 1));
      Varint(out, static_cast<std::uint32_t>(code.languages.size()));
      for (const std::string& language : code.languages) Varint(out, languages_index_.at(language));
      Varint(out, static_cast<std::uint32_t>(code.firstYear - firstYear_));
      Varint(out, static_cast<std::uint32_t>(code.lastYear - firstYear_));
      std::string block;
      for (int year = firstYear_; year <= lastYear_; ++year) {
        std::string bytes;
        const auto found = code.years.find(year);
        const BuiltYear empty;
        const BuiltYear& built = found == code.years.end() ? empty : found->second;
        if (code.parent >= 0) {
          Varint(bytes, static_cast<std::uint32_t>(built.removed.size()));
          std::uint32_t next = 0;
          for (const std::uint32_t index : built.removed) {
            Varint(bytes, index - next);
            next = index + 1;
          }
        }
        Varint(bytes, static_cast<std::uint32_t>(built.days.size()));
        int previous = 0;
        for (const BuiltDay& day : built.days) {
          Varint(bytes, static_cast<std::uint32_t>(day.dayOfYear - previous));
          previous = day.dayOfYear;
          bytes.push_back(static_cast<char>(static_cast<unsigned>(day.type) | (day.substitute ? 8u : 0u) |
                                            (day.fromMinute ? 16u : 0u)));
          if (day.fromMinute) Varint(bytes, *day.fromMinute);
          Varint(bytes, NameSet(day.names));
        }
        Text(block, bytes);
      }
      Text(out, block);
    }
    return WithHeader(HolidayFileKind::Country, out);
  }

  static std::string WithHeader(HolidayFileKind kind, const std::string& payload) {
    std::string file(kHolidayFileMagic);
    const auto u16 = [&file](std::uint32_t value) {
      file.push_back(static_cast<char>(value & 0xFFu));
      file.push_back(static_cast<char>(value >> 8 & 0xFFu));
    };
    u16(kHolidayFormatVersion);
    u16(static_cast<std::uint32_t>(kind));
    const auto size = static_cast<std::uint32_t>(payload.size());
    u16(size & 0xFFFFu);
    u16(size >> 16);
    const std::uint32_t crc = HolidayCrc32(payload);
    u16(crc & 0xFFFFu);
    u16(crc >> 16);
    return file + payload;
  }

  static void Varint(std::string& out, std::uint32_t value) {
    do {
      const auto low = static_cast<unsigned char>(value & 0x7Fu);
      value >>= 7;
      out.push_back(static_cast<char>(value != 0 ? low | 0x80u : low));
    } while (value != 0);
  }

  static void Text(std::string& out, const std::string& text) {
    Varint(out, static_cast<std::uint32_t>(text.size()));
    out += text;
  }

 private:
  std::uint32_t String(const std::string& text) {
    const auto [place, isNew] = strings_index_.try_emplace(text, static_cast<std::uint32_t>(strings_.size()));
    if (isNew) strings_.push_back(text);
    return place->second;
  }
  std::uint32_t Language(const std::string& tag) {
    String(tag);
    const auto [place, isNew] = languages_index_.try_emplace(tag, static_cast<std::uint32_t>(languages_.size()));
    if (isNew) languages_.push_back(tag);
    return place->second;
  }
  std::uint32_t NameSet(const std::vector<std::pair<std::string, std::string>>& names) {
    std::map<std::uint32_t, std::uint32_t> set;
    for (const auto& [tag, text] : names) set[Language(tag)] = String(text);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs(set.begin(), set.end());
    const auto [place, isNew] = sets_index_.try_emplace(pairs, static_cast<std::uint32_t>(sets_.size()));
    if (isNew) sets_.push_back(pairs);
    return place->second;
  }

  int firstYear_;
  int lastYear_;
  std::vector<std::pair<std::string, std::string>> substitute_{{"en", "substitute day"}};
  std::vector<BuiltCode> codes_;
  std::vector<std::string> strings_;
  std::map<std::string, std::uint32_t> strings_index_;
  std::vector<std::string> languages_;
  std::map<std::string, std::uint32_t> languages_index_;
  std::vector<std::vector<std::pair<std::uint32_t, std::uint32_t>>> sets_;
  std::map<std::vector<std::pair<std::uint32_t, std::uint32_t>>, std::uint32_t> sets_index_;
};

}  // namespace mwv::testing_support
