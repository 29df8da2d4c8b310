#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "dates_loader.h"
#include "special_dates.h"

namespace mwv::testing_support {

// Files held in memory; an unknown name fails as a missing file would.
class MemoryFiles final : public DatesFileReader {
 public:
  MemoryFiles& Add(std::string name, std::string text) {
    files_[std::move(name)] = std::move(text);
    return *this;
  }
  FileText Read(const std::string& path) const override {
    const auto found = files_.find(path);
    if (found == files_.end())
      return FileText{{}, "Cannot read the dates file " + path + ": No such file or directory"};
    return FileText{found->second, {}};
  }

 private:
  std::map<std::string, std::string> files_;
};

inline std::string DateName(int year, int month, int day) {
  char name[16];
  std::snprintf(name, sizeof name, "%04d-%02d-%02d", year, month, day);
  return name;
}
inline std::string DateName(CivilDate date) { return DateName(date.Year(), date.Month(), date.Day()); }

// Every day of the span that has events: "2027-10-25 Half term | Choir".
inline std::vector<std::string> Listing(const SpecialDates& dates) {
  std::vector<std::string> lines;
  const PlannerSpan span = dates.Span();
  for (int day = 0; day < SpanDayCount(span); ++day) {
    const auto events = dates.On(day);
    if (events.empty()) continue;
    std::string line = DateName(span.First().PlusDays(day)) + " ";
    for (std::size_t i = 0; i < events.size(); ++i) line += (i == 0 ? "" : " | ") + events[i].event->text;
    lines.push_back(line);
  }
  return lines;
}

inline std::vector<std::string> TextsOn(const SpecialDates& dates, CivilDate date) {
  std::vector<std::string> texts;
  for (const DayOccurrence& occurrence : dates.On(date)) texts.push_back(occurrence.event->text);
  return texts;
}

}  // namespace mwv::testing_support
