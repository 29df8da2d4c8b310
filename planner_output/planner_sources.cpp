#include "planner_sources.h"

namespace mwv {

EventTextLimits EventTextLimitsOf(const OutputFormatFacts& format) {
  return {format.kindOfFile, format.maxEventTextBytes, format.eventLengthReadOtherwise, format.textProblem};
}

std::optional<std::string> ReadZoneRules(PlannerTimeZone& zone) {
  std::string error;
  if (zone.Rules(error) != nullptr) return std::nullopt;
  return error;
}

}  // namespace mwv
