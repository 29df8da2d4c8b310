#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace mwv {

// The zone a planner is kept in: a timed event written with a zone or in UTC
// goes on its date here. Only the name: the zone's rules are read from the
// system's time zone data by the zone module (zone_rules.h), so a run that
// places no zoned time never loads them.
class PlannerTimeZone {
 public:
  // An IANA name such as Europe/Berlin, checked only for its shape here (no
  // blanks or control bytes); whether the system knows it is for CheckZone
  // (icalendar_reader.h). Nothing for a name of the wrong shape.
  static std::optional<PlannerTimeZone> Named(std::string_view name);
  // The system's own zone: TZ, else /etc/localtime; UTC when neither can be read.
  static PlannerTimeZone Local() { return PlannerTimeZone(""); }
  static PlannerTimeZone Utc() { return PlannerTimeZone("UTC"); }

  // Empty for Local().
  const std::string& Name() const { return name_; }
  bool IsLocal() const { return name_.empty(); }

 private:
  explicit PlannerTimeZone(std::string name) : name_(std::move(name)) {}
  std::string name_;
};

// The message for a zone name the system does not know.
std::string UnknownZone(std::string_view name);

}  // namespace mwv
