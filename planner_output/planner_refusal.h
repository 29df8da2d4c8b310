#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "planner_choices.h"

namespace mwv {

inline constexpr std::string_view kNoCalendarStyle = "Set a calendar style first";
inline constexpr std::string_view kNoMonthStyle = "Set a month style first";

// Why choices cannot be written, in the order they are checked.
enum class RefusalReason {
  NoDateLayout,  // the two checks, shown as a plain message
  NoMonthFormat,
  StartMonthOutOfRange,  // the rest are errors
  YearOutOfRange,
  TitleHasControlCharacter,  // or is not well-formed UTF-8
  TitleTooLong,
  TitleUnfitForFormat,  // the chosen format cannot hold the text as typed
};

struct Refusal {
  RefusalReason reason;
  std::string message;
  // One of the two checks of the choices rather than a fault in a value.
  bool IsCheck() const { return reason == RefusalReason::NoDateLayout || reason == RefusalReason::NoMonthFormat; }
};

// Why these choices cannot be written, or nothing when they can.
std::optional<Refusal> RefusalOf(const PlannerChoices& choices);

}  // namespace mwv
