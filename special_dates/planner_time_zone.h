#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace mwv {

class ZoneRules;       // zone_rules.h
struct ZoneRulesLoad;  // zone_rules.h

// The planner's zone as a calendar reader asks for it: the rules only when a
// time needs them. Abstract, so that a reader inside a module calls back into
// the program, whose loader opens the zone module.
class PlannerZoneRules {
 public:
  // The rules, the same each time, or nothing with the message in `error`.
  virtual const ZoneRules* Rules(std::string& error) const noexcept = 0;

 protected:
  ~PlannerZoneRules() = default;
};

// The zone a planner is kept in: a timed event written with a zone or in UTC
// goes on its date here. Its name, and its rules, read from the system's time
// zone data by the zone module (zone_rules.h) when they are first asked for,
// so a run that places no zoned time never loads them. Copies share the rules.
class PlannerTimeZone final : public PlannerZoneRules {
 public:
  // An IANA name such as Europe/Berlin, checked only for its shape here (no
  // blanks or control bytes); whether the system knows it is for Rules.
  // Nothing for a name of the wrong shape.
  static std::optional<PlannerTimeZone> Named(std::string_view name);
  // The system's own zone: TZ, else /etc/localtime; UTC when neither can be read.
  static PlannerTimeZone Local() { return PlannerTimeZone(""); }
  static PlannerTimeZone Utc() { return PlannerTimeZone("UTC"); }

  // Empty for Local().
  const std::string& Name() const { return name_; }
  bool IsLocal() const { return name_.empty(); }

  // Read by the zone module on the first call from this zone or any copy of
  // it; nothing, with why in `error`, for a zone the system does not know
  // (UnknownZone's message) or when the module cannot be opened.
  const ZoneRules* Rules(std::string& error) const noexcept override;
  // Rules read elsewhere (a lookup that tests fake), taken in place of the
  // zone module's by this zone and its copies.
  void SetRules(ZoneRulesLoad load);

 private:
  struct Read;  // the rules once read; zone_rules.cpp
  explicit PlannerTimeZone(std::string name);
  std::string name_;
  std::shared_ptr<Read> read_;
};

// The message for a zone name the system does not know.
std::string UnknownZone(std::string_view name);

}  // namespace mwv
