#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "civil_date.h"
#include "day_events.h"
#include "planner_choices.h"
#include "record_buffer.h"

namespace mwv {

// Where a node sits in the planner's tree: the title at the root, months
// below it, days below their month and special dates below their day.
enum class Depth { Title, Month, Day, Event };

// The number of levels between the root and a node at `depth`.
constexpr int LevelOf(Depth depth) { return static_cast<int>(depth); }

// A month as the year walk hands it to a writer.
struct MonthNode {
  std::string_view heading;
  int year;    // the month's own year
  int month;   // 1..12
  bool first;  // the planner's first month
};

// A day as the year walk hands it to a writer.
struct DayNode {
  std::string_view entry;
  CivilDate date;
  int weekday;  // 1 = Monday .. 7 = Sunday
  bool firstOfMonth;
  // The colour of a highlighted day; a format without colours ignores it.
  std::optional<Rgb> highlight;
};

// A special date, written as a child of the day before it.
using EventNode = DayEvent;

// The operations through which the year walk writes a planner, one record
// (or one small batch) each; every output format implements them.
class OutlineWriter {
 public:
  virtual ~OutlineWriter() = default;
  virtual void WriteTitleNode(std::string_view rootText) = 0;
  virtual void WriteMonthNode(const MonthNode& month) = 0;
  virtual void WriteDayNode(const DayNode& day) = 0;
  virtual void WriteEventNode(const EventNode& event) = 0;
  virtual void WriteOutlineEnd() = 0;
  // What kept the writer from handing over its whole output, if anything: the
  // file is then left uncommitted.
  virtual std::optional<std::string> Failure() const { return std::nullopt; }
};

}  // namespace mwv
