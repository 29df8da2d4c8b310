// The components of an iCalendar file: its nesting, checked for the whole
// file; each VCALENDAR's METHOD and time zones; and each VEVENT, parsed by
// libical on its own when it is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ical_content_lines.h"
#include "ical_libical.h"

namespace mwv::ical {

// What is wrong, and on which line of the file.
struct LineProblem {
  std::uint32_t line;
  std::string what;  // to follow "file, line N: "
};

// A VEVENT directly inside a VCALENDAR: its BEGIN and END lines.
struct EventBlock {
  std::size_t first;  // into the file's content lines
  std::size_t last;
  std::size_t calendar;     // which VCALENDAR of the file, from 0
  bool replacesOccurrence;  // it has a RECURRENCE-ID
};

struct ParsedComponent {
  ComponentPtr component;              // set when libical read it
  std::optional<LineProblem> problem;  // otherwise
};

class CalendarComponents {
 public:
  // Checks the nesting of the whole file, reads each calendar's own
  // properties and time zones, and notes where each event is. The lines must
  // outlive this object.
  std::optional<LineProblem> Scan(const ContentLines& lines);

  // In the order of the file.
  const std::vector<EventBlock>& Events() const { return events_; }
  // The calendar's METHOD, empty when it has none.
  const std::string& Method(std::size_t calendar) const { return methods_[calendar]; }
  // A calendar holding the time zones of one VCALENDAR of the file: each of
  // its events is read as a child of it, so that their TZIDs resolve.
  icalcomponent* Zones(std::size_t calendar) const { return zones_[calendar].get(); }

  // Parses one event on its own; the components inside it (alarms) are left out.
  ParsedComponent Parse(const EventBlock& block) const;

 private:
  struct Block {
    std::size_t first;
    std::size_t last;
  };
  // A VEVENT or a VTIMEZONE, which keeps its STANDARD and DAYLIGHT parts.
  ParsedComponent ParseBlock(Block block) const;

  const ContentLines* lines_ = nullptr;
  std::vector<EventBlock> events_;
  std::vector<ComponentPtr> zones_;
  std::vector<std::string> methods_;
};

}  // namespace mwv::ical
