#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mwv {

// The folder of the system's time zone data, which the zone module reads
// too: TZDIR, else /usr/share/zoneinfo.
std::string SystemZoneFolder();

// Every zone and link name in the folder's tzdata.zi ("Europe/Berlin",
// "US/Eastern"), sorted and each once; empty when the file cannot be read.
std::vector<std::string> ZoneNamesIn(const std::string& zoneFolder);

// The name of the zone PlannerTimeZone::Local() stands for, as far as it can
// be told: TZ (without a leading ':', and relative to the zone folder when it
// names a file there), else where /etc/localtime points inside a zoneinfo
// folder. Empty when neither says.
std::string SystemZoneName(const std::string& zoneFolder);

// The same from the given TZ value and /etc/localtime's link target; either
// may be empty.
std::string ZoneNameOf(std::string_view tz, std::string_view localtimeTarget, std::string_view zoneFolder);

}  // namespace mwv
