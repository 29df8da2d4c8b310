// The holiday files' reader, fed a file's bytes: a country's file or the
// index. Each input is read as it is, then again with the header's length and
// checksum made to fit, so the fuzzer reaches the content behind them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "calendar.h"
#include "fuzz_input.h"
#include "holiday_data.h"
#include "holidays.h"
#include "utf8_text.h"

namespace {

void Exercise(const std::string& bytes) {
  const mwv::HolidayIndexParse index = mwv::ParseHolidayIndex(bytes);
  if (index.entries) {
    for (const mwv::HolidayIndexEntry& entry : *index.entries) {
      MWV_FUZZ_CHECK(mwv::IsHolidayCode(entry.code) && mwv::IsPlainText(entry.name), entry.code);
      MWV_FUZZ_CHECK(entry.firstYear <= entry.lastYear, entry.code);
    }
  } else {
    MWV_FUZZ_CHECK(!index.error.empty(), "index refused without a message");
  }

  const mwv::HolidayFileParse parse = mwv::HolidayFile::Parse(bytes);
  if (!parse.file) {
    MWV_FUZZ_CHECK(!parse.error.empty(), "file refused without a message");
    return;
  }
  const mwv::HolidayFile& file = *parse.file;
  // A few codes and years of each, the first and the last: enough to reach
  // every kind of year without a run that takes minutes.
  const std::size_t codes = std::min<std::size_t>(file.Codes().size(), 8);
  for (std::size_t code = 0; code < codes; ++code) {
    for (int step = 0; step < 24; ++step) {
      const int year = step < 12 ? file.FirstYear() + step : file.LastYear() - (step - 12);
      if (year < file.FirstYear() || year > file.LastYear()) continue;
      std::string error;
      const auto days = file.Year(code, year, error);
      if (!days) {
        MWV_FUZZ_CHECK(!error.empty(), "a year refused without a message");
        continue;
      }
      int previous = 0;
      for (const mwv::StoredHoliday& day : *days) {
        MWV_FUZZ_CHECK(day.dayOfYear >= previous && day.dayOfYear < (mwv::IsLeapYear(year) ? 366 : 365), "date");
        MWV_FUZZ_CHECK(day.nameSet < file.NameSetCount(), "name set");
        previous = day.dayOfYear;
        for (const char* language : {"", "de", "pt-BR", "zh-Hant-TW"}) {
          const std::string name = mwv::HolidayName(file, code, day, language);
          MWV_FUZZ_CHECK(!name.empty() && mwv::IsPlainText(name), name);
        }
      }
    }
  }
}

void PutU32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i) & 0xFFu);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  Exercise(bytes);
  if (size < mwv::kHolidayHeaderBytes) return 0;
  const std::string_view payload = std::string_view(bytes).substr(mwv::kHolidayHeaderBytes);
  const auto length = static_cast<std::uint32_t>(payload.size());
  const std::uint32_t crc = mwv::HolidayCrc32(payload);
  PutU32(bytes, 12, length);
  PutU32(bytes, 16, crc);
  Exercise(bytes);
  return 0;
}
