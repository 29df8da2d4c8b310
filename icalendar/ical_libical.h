// The libical calls the iCalendar reader makes, behind owners and small functions.
#pragma once

#include <libical/ical.h>

#include <cstdint>
#include <memory>
#include <string>

namespace mwv::ical {

struct ParserDeleter {
  void operator()(icalparser* parser) const { icalparser_free(parser); }
};
struct ComponentDeleter {
  void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using ParserPtr = std::unique_ptr<icalparser, ParserDeleter>;
using ComponentPtr = std::unique_ptr<icalcomponent, ComponentDeleter>;

// Hands libical one line; returns the component it completes, if any.
icalcomponent* AddLine(icalparser* parser, std::string line);

// libical's own words for what is wrong with one line, read by parsing the line alone.
std::string LibicalReason(const std::string& line);

// Whether a time libical read names a day and a time of day that exist.
bool IsValidTime(const icaltimetype& t);

// The zone named by a property's TZID, looked up in its calendar and then
// among libical's built-in zones; null when unknown.
icaltimezone* ZoneOf(icalproperty* property, icalcomponent* event);

std::int64_t DurationSeconds(const icaldurationtype& d);

// The text of an event's first property of a kind, or null.
const char* FirstText(icalcomponent* event, icalproperty_kind kind, const char* (*get)(const icalproperty*));

// Reads an event as a child of its calendar's time zones, then lets it go.
class AttachedEvent {
 public:
  AttachedEvent(icalcomponent* calendar, ComponentPtr event) : calendar_(calendar), event_(std::move(event)) {
    icalcomponent_add_component(calendar_, event_.get());
  }
  ~AttachedEvent() { icalcomponent_remove_component(calendar_, event_.get()); }
  AttachedEvent(const AttachedEvent&) = delete;
  AttachedEvent& operator=(const AttachedEvent&) = delete;
  icalcomponent* get() const { return event_.get(); }

 private:
  icalcomponent* calendar_;
  ComponentPtr event_;
};

}  // namespace mwv::ical
