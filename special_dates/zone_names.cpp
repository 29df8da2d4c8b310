#include "zone_names.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "text_lines.h"

namespace mwv {
namespace {

constexpr std::string_view kZoneinfo = "zoneinfo/";

// The second word of a "Z name ..." zone line, the third of a "L target
// name" link line; empty for any other line.
std::string_view NameOnLine(std::string_view line) {
  const auto word = [&line]() {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return std::string_view();
    line.remove_prefix(start);
    const std::size_t end = line.find_first_of(" \t");
    const std::string_view taken = line.substr(0, end);
    line.remove_prefix(taken.size());
    return taken;
  };
  const std::string_view kind = word();
  if (kind == "Z") return word();
  if (kind == "L") {
    word();
    return word();
  }
  return {};
}

}  // namespace

std::string SystemZoneFolder() {
  const char* folder = std::getenv("TZDIR");
  return folder != nullptr && *folder != '\0' ? folder : "/usr/share/zoneinfo";
}

std::vector<std::string> ZoneNamesIn(const std::string& zoneFolder) {
  std::ifstream file(zoneFolder + "/tzdata.zi", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::string> names;
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::string_view name = NameOnLine(TakeLine(rest));
    if (!name.empty()) names.emplace_back(name);
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::string ZoneNameOf(std::string_view tz, std::string_view localtimeTarget, std::string_view zoneFolder) {
  if (!tz.empty()) {
    if (tz.front() == ':') tz.remove_prefix(1);
    std::string folder(zoneFolder);
    if (!folder.ends_with('/')) folder += '/';
    if (tz.starts_with(folder)) tz.remove_prefix(folder.size());
    return std::string(tz);
  }
  const std::size_t inside = localtimeTarget.rfind(kZoneinfo);
  if (inside == std::string_view::npos) return {};
  return std::string(localtimeTarget.substr(inside + kZoneinfo.size()));
}

std::string SystemZoneName(const std::string& zoneFolder) {
  const char* tz = std::getenv("TZ");
  std::string target(4096, '\0');
  const ssize_t length = ::readlink("/etc/localtime", target.data(), target.size());
  target.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
  return ZoneNameOf(tz != nullptr ? tz : "", target, zoneFolder);
}

}  // namespace mwv
