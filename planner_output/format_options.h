#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "planner_choices.h"

namespace mwv {

// The options beyond the window's own choices, by what they change.
enum class PlannerOption {
  Language,
  StartMonth,
  WeekNumbers,
  HighlightDays,
  Colour,
  DatesColour,
  DatesFiles,
  Holidays,
  HolidayTypes,
  TimeZone,
  Page,
  Paper,
  Pages,
  WeekStart,
  Hours,
  Slot,
  Clock,
  Notes,
  LeftHanded,
};

// Which formats an option changes the file of, one row per option: the
// options dialog offers a format the options its file uses, and the command
// line's help names the formats that ignore one.
struct PlannerOptionFacts {
  PlannerOption option{};
  std::string_view commandLine;  // "--week-numbers"
  unsigned usedBy = 0;           // a bit per OutputFormat
};

inline constexpr unsigned FormatsBits(std::initializer_list<OutputFormat> formats) {
  unsigned bits = 0;
  for (const OutputFormat format : formats) bits |= 1u << static_cast<unsigned>(format);
  return bits;
}

extern const std::array<PlannerOptionFacts, 19> kPlannerOptions;

// Whether `option` changes a file of `format`.
bool FormatUses(OutputFormat format, PlannerOption option);

// The row of the option the command line names so, if any.
std::optional<PlannerOption> PlannerOptionNamed(std::string_view commandLine);

// The command-line names of the formats that ignore `option`, joined by
// ", " ("txt, opml, org-datetree"); empty when every format uses it.
std::string FormatsIgnoring(PlannerOption option);

}  // namespace mwv
