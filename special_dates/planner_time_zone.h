#pragma once

#include <absl/time/time.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mwv {

// The zone a planner is kept in: a timed event written with a zone or in UTC
// goes on its date here. Read from the system's time zone data.
class PlannerTimeZone {
 public:
  // An IANA name such as Europe/Berlin; nothing when the system does not know it.
  static std::optional<PlannerTimeZone> Named(std::string_view name);
  // The system's own zone: TZ, else /etc/localtime; UTC when neither can be read.
  static PlannerTimeZone Local();
  static PlannerTimeZone Utc();

  // Wall-clock seconds here, counted from 1970-01-01 00:00, at the instant unixSeconds.
  std::int64_t WallSeconds(std::int64_t unixSeconds) const;
  std::string Name() const { return zone_.name(); }

 private:
  explicit PlannerTimeZone(absl::TimeZone zone) : zone_(zone) {}
  absl::TimeZone zone_;
};

}  // namespace mwv
