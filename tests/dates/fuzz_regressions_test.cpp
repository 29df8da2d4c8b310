// Every input the fuzzers found (special_dates/fuzz/regressions) and every
// seed, read again by each build, sanitizers included.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "icalendar_file.h"
#include "plain_list.h"
#include "utf8_text.h"

namespace mwv {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FilesUnder(const std::string& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().filename() != ".keep") files.push_back(entry.path());
  }
  return files;
}

// As the fuzzers do: the first byte picks the first month of a 2027 span.
void ReadAsTheFuzzerDoes(const fs::path& path, bool iCalendar) {
  std::ifstream in(path, std::ios::binary);
  const std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (data.empty()) return;
  SpecialDatesBuilder builder(PlannerSpan{2027, 1 + static_cast<unsigned char>(data[0]) % 12});
  const std::uint32_t file = builder.AddFile(path.filename().string());
  const std::string_view text = std::string_view(data).substr(1);
  const auto error = iCalendar ? ReadICalendar(text, file, builder) : ReadPlainList(text, file, builder);
  if (error) {
    EXPECT_EQ(error->find('\n'), std::string::npos) << path;
    return;
  }
  const SpecialDates dates = std::move(builder).Build();
  for (int day = 0; day < SpanDayCount(dates.Span()); ++day) {
    bool timedSeen = false;
    for (const SpecialEvent* event : dates.On(day)) {
      EXPECT_FALSE(event->text.empty()) << path;
      EXPECT_FALSE(FirstMalformedUtf8(event->text)) << path;
      EXPECT_FALSE(FirstControlCharacter(event->text)) << path;
      EXPECT_FALSE(event->allDay && timedSeen) << path;
      timedSeen = timedSeen || !event->allDay;
    }
  }
}

TEST(FuzzRegressions, PlainListInputsReadSafely) {
  for (const char* folder : {"regressions/plain_list", "corpus/plain_list"}) {
    for (const fs::path& path : FilesUnder(std::string(MWV_DATES_FUZZ) + "/" + folder)) ReadAsTheFuzzerDoes(path, false);
  }
}

TEST(FuzzRegressions, ICalendarInputsReadSafely) {
  for (const char* folder : {"regressions/icalendar", "corpus/icalendar"}) {
    for (const fs::path& path : FilesUnder(std::string(MWV_DATES_FUZZ) + "/" + folder)) ReadAsTheFuzzerDoes(path, true);
  }
}

}  // namespace
}  // namespace mwv
