// Expanding an event's repeat rules into the starts a planner span can show.
#pragma once

#include <libical/ical.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace mwv::ical {

// Wall-clock seconds in the zone of the event's start: the span's first
// second and the first second after it.
struct SpanSeconds {
  std::int64_t begins;
  std::int64_t ends;
};

// Walks repeat rules for one file, within its share of processor time.
class RuleExpander {
 public:
  explicit RuleExpander(double ruleSeconds) : ruleSeconds_(ruleSeconds) {}

  // Adds the starts of `rule` that may reach the span, as wall-clock seconds
  // in the zone of `start`, to `starts`. Returns what is wrong with the rule,
  // to follow "the event \"...\"" in a message.
  std::optional<std::string> AddStarts(icalrecurrencetype rule, const icaltimetype& start, std::int64_t length,
                                       SpanSeconds span, std::vector<std::int64_t>& starts);

 private:
  double ruleSeconds_;
  std::clock_t ruleClocks_ = 0;  // processor time spent in libical's rule expansion so far
};

}  // namespace mwv::ical
