#include "planner_sources.h"

namespace mwv {

EventTextLimits EventTextLimitsOf(const OutputFormatFacts& format) {
  return {format.kindOfFile, format.maxEventTextBytes, format.eventLengthReadOtherwise, format.textProblem};
}

}  // namespace mwv
