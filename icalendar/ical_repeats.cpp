#include "ical_repeats.h"

#include <algorithm>
#include <memory>

#include "ical_libical.h"
#include "ical_time.h"
#include "icalendar_file.h"

namespace mwv::ical {
namespace {

// Seconds of one step of a rule's frequency as libical walks it.
std::int64_t StepSeconds(icalrecurrencetype_frequency frequency) {
  switch (frequency) {
    case ICAL_SECONDLY_RECURRENCE:
      return 1;
    case ICAL_MINUTELY_RECURRENCE:
      return 60;
    case ICAL_HOURLY_RECURRENCE:
      return 3600;
    case ICAL_MONTHLY_RECURRENCE:
      return 28 * kDay;
    case ICAL_YEARLY_RECURRENCE:
      return 365 * kDay;
    default:
      return kDay;
  }
}

struct IteratorDeleter {
  void operator()(icalrecur_iterator* iterator) const { icalrecur_iterator_free(iterator); }
};

// Counts the processor time of one rule's expansion when it ends.
struct Timed {
  std::clock_t& total;
  std::clock_t began = std::clock();
  ~Timed() { total += std::clock() - began; }
  std::clock_t Now() const { return total + std::clock() - began; }
};

}  // namespace

std::optional<std::string> RuleExpander::AddStarts(icalrecurrencetype rule, const icaltimetype& start,
                                                   std::int64_t length, SpanSeconds span,
                                                   std::vector<std::int64_t>& starts) {
  if (rule.freq == ICAL_NO_RECURRENCE) return std::nullopt;
  const std::int64_t startLocal = LocalSeconds(start);

  // The walk: from DTSTART when COUNT needs every earlier date, else from
  // just before the span (an occurrence that starts earlier may reach into
  // it); never past the span, nor past UNTIL.
  std::int64_t walkFrom = startLocal;
  if (rule.count == 0) walkFrom = std::max(startLocal, span.begins - length - kDay);
  std::int64_t walkTo = span.ends + kDay;
  if (!icaltime_is_null_time(rule.until) && IsValidTime(rule.until)) {
    const std::int64_t until = LocalSeconds(InZoneOf(rule.until, start)) + (rule.until.is_date ? kDay - 1 : 0);
    walkTo = std::min(walkTo, until);
  }
  if (walkTo < walkFrom) return std::nullopt;
  // The steps the walk takes: one per INTERVAL periods of FREQ, up to COUNT
  // when every step is a date; a rule whose BY parts skip steps is counted
  // again as it walks.
  const std::int64_t step = StepSeconds(rule.freq) * std::max<std::int64_t>(1, rule.interval);
  const std::int64_t steps = (walkTo - walkFrom) / step;
  const auto tooFinely = [&] {
    return "repeats too finely to list its dates up to the planner's last day (FREQ=" +
           std::string(icalrecur_freq_to_string(rule.freq)) +
           "); expected a coarser FREQ, a later DTSTART or an earlier UNTIL";
  };
  if ((rule.count > 0 ? std::min<std::int64_t>(steps, rule.count) : steps) > kMaxRuleSteps) return tooFinely();
  rule.until = TimeFromLocal(walkTo, start);

  const Timed timed{ruleClocks_};
  const auto overBudget = [&] { return static_cast<double>(timed.Now()) / CLOCKS_PER_SEC > ruleSeconds_; };
  const auto budgetSpent = [&] {
    return "is one repeat rule too many: this file's rules took more than " +
           std::to_string(static_cast<int>(ruleSeconds_)) +
           " seconds to expand; expected rules that have dates (libical looks for a rule's first date "
           "up to the year 20000)";
  };

  std::unique_ptr<icalrecur_iterator, IteratorDeleter> iterator(icalrecur_iterator_new(rule, start));
  if (overBudget()) return budgetSpent();
  if (!iterator) return std::nullopt;  // libical finds no date for this rule
  if (walkFrom > startLocal && !icalrecur_iterator_set_start(iterator.get(), TimeFromLocal(walkFrom, start))) {
    return overBudget() ? std::optional(budgetSpent()) : std::nullopt;  // no date before what libical counts
  }
  if (overBudget()) return budgetSpent();
  std::int64_t count = 0;
  for (icaltimetype t = icalrecur_iterator_next(iterator.get()); !icaltime_is_null_time(t);
       t = icalrecur_iterator_next(iterator.get())) {
    if (count % 4096 == 0 && overBudget()) return budgetSpent();
    if (++count > kMaxRuleOccurrences) {
      return "repeats more than " + std::to_string(kMaxRuleOccurrences) +
             " times before the planner's last day; expected a later DTSTART or a smaller COUNT";
    }
    const std::int64_t local = LocalSeconds(t);
    if (local > walkTo) break;
    if ((local - walkFrom) / step > kMaxRuleSteps) return tooFinely();
    if (local + std::max(length, kDay) >= span.begins) starts.push_back(local);
  }
  // The last call may have searched long for a date that never came: this rule spent the time.
  if (overBudget()) return budgetSpent();
  return std::nullopt;
}

}  // namespace mwv::ical
