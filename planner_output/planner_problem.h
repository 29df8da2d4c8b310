// What stops a planner, as a value with its facts. The core says what went
// wrong; each front end says what to do about it in its own words: the
// command line with its option names and hints, the window with its own.
#pragma once

#include <optional>
#include <string>

#include "holidays.h"
#include "pdf_rules.h"
#include "planner_refusal.h"

namespace mwv {

enum class ProblemKind {
  Options,    // an option the format reads that makes no planner: pdfRule
  Choices,    // choices RefusalOf refuses: refusal
  Language,   // a language with no names
  TimeZone,   // a zone the system does not know
  Holidays,   // a holiday code, its years or the holiday data: holidays
  DatesFile,  // a dates file that cannot be read, or a line of it: file, line
};

struct PlannerProblem {
  ProblemKind kind = ProblemKind::Options;
  // The core's words: what is wrong, naming the thing, and nothing of how a
  // front end mends it.
  std::string message;
  // What it is about as given: the page's name, the tag, the zone, the
  // holiday code (shown safely); empty when the problem is about no value.
  std::string value;
  std::string file;  // a dates file's path, as named
  int line = 0;      // its line, 0 for the whole file
  // The code of what went wrong, of the kind's own list.
  PdfRule pdfRule = PdfRule::None;
  std::optional<RefusalReason> refusal;
  HolidayProblem holidays = HolidayProblem::None;

  friend bool operator==(const PlannerProblem&, const PlannerProblem&) = default;
};

}  // namespace mwv
