#include "ical_libical.h"

#include "calendar.h"

namespace mwv::ical {

icalcomponent* AddLine(icalparser* parser, std::string line) { return icalparser_add_line(parser, line.data()); }

std::string LibicalReason(const std::string& line) {
  ParserPtr parser(icalparser_new());
  AddLine(parser.get(), "BEGIN:VCALENDAR");
  AddLine(parser.get(), line);
  ComponentPtr root(AddLine(parser.get(), "END:VCALENDAR"));
  if (root) {
    if (icalproperty* error = icalcomponent_get_first_property(root.get(), ICAL_XLICERROR_PROPERTY)) {
      if (const char* reason = icalproperty_get_xlicerror(error)) return reason;
    }
  }
  return "cannot read this line";
}

bool IsValidTime(const icaltimetype& t) {
  if (!CivilDate::Exists(t.year, t.month, t.day)) return false;
  return t.is_date ||
         (t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 60);
}

icaltimezone* ZoneOf(icalproperty* property, icalcomponent* event) {
  icalparameter* tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
  if (tzid == nullptr || icalparameter_get_tzid(tzid) == nullptr) return nullptr;
  const char* name = icalparameter_get_tzid(tzid);
  for (icalcomponent* c = icalcomponent_get_parent(event); c != nullptr; c = icalcomponent_get_parent(c)) {
    if (icaltimezone* zone = icalcomponent_get_timezone(c, name)) return zone;
  }
  return icaltimezone_get_builtin_timezone(name);
}

std::int64_t DurationSeconds(const icaldurationtype& d) {
  const std::int64_t seconds = ((static_cast<std::int64_t>(d.weeks) * 7 + d.days) * 24 + d.hours) * 3600 +
                               static_cast<std::int64_t>(d.minutes) * 60 + d.seconds;
  return d.is_neg ? -seconds : seconds;
}

const char* FirstText(icalcomponent* event, icalproperty_kind kind, const char* (*get)(const icalproperty*)) {
  icalproperty* property = icalcomponent_get_first_property(event, kind);
  return property == nullptr ? nullptr : get(property);
}

}  // namespace mwv::ical
